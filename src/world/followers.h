#pragma once

#include "framework/update_from_ex.h"

namespace vandrel {

class ParticleSystem;

/// Keeps the projector on its object at a fixed offset from its parent, and stops it turning with it.
class ProjectorsDirection : public UpdateFromEx {
 public:
  LayerMask ignoreLayers;

  void UpdateMe() override { object.SetPositionAndRotation(object.Parent()->Position() + buffer, r); }

 private:
  void OnStart() override;

  Quat r;
  Vec3 buffer;
};

/// Keeps level with `t` along the world's x axis.
class FollowX : public Component {
 public:
  Ref<Object> t;

 private:
  void OnFrame() override;
};

/// Catches up with its target whenever that is more than `distance` away.
class FlyFollower : public Component {
 public:
  Ref<Object> target;
  float speed = 100;
  float distance = 2;

 private:
  void OnPhysicsStep() override;
};

/// Trails its target.
class SmoothTracker : public UpdateFromEx {
 public:
  Ref<Object> m_target;
  float m_speed = 5;
  float m_attenuation = 0.5f;

  void UpdateMe() override;

 private:
  Vec3 m_velocity;
};

/// Puts its object's animator in flight.
class Fly : public Component {
  void OnStart() override;
};

/// Throws sparks wherever a flying body scrapes along something.
class FlyEffect : public UpdateFromEx {
 public:
  Ref<ParticleSystem> particle;

 private:
  void OnStart() override;
  void OnDestroy() override;
  void OnCollisionStay(const Collision& collision) override;
  void OnCollisionExit(const Collision& collision) override;
};

/// Mirrors its object half of the time.
class RandomMirror : public Component {
  void OnStart() override;
};

}  // namespace vandrel
