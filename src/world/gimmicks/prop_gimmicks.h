#pragma once

// Small comic behaviours that props and animals carry.

#include <functional>

#include "framework/update_from_ex.h"
#include "packages/tween/tween.h"

namespace vandrel {

class Animator;
class AudioSource;
class ParticleSystem;
class RigidBody;

/// A cow that becomes a joint of beef.
class BeBeef : public Component {
 public:
  Ref<Object> cow;
  Ref<Object> beef;

  /// The beef stays where it is when it leaves the cow.
  void LetsBeBeef();
};

/// A dog with many arms, two of which punch at a time, at random, with a bark.
class DogArm : public Component {
 public:
  Ref<AudioSource> Wan;
  Refs<Object> Arms;
  float interval = 1;
  int pCount = 0;

 private:
  void OnStart() override;
  Routine Punch();
};

/// A prop gun that goes off by itself, kicking back.
class WeaponAttack : public Component {
 public:
  Ref<ParticleSystem> fireParticle;
  Ref<AudioSource> fireSFX;
  Ref<RigidBody> bodyRig;
  /// The recoil force, backward along the world's z.
  float powerReat = 0;
  /// Makes the tween that each shot plays again.
  std::function<Tween()> tweenAnimation;

 private:
  void OnStart() override;
  Routine Shoot();
  Tween kick;
};

/// Bowls that fly back to where they stood when P is pressed.
class BowlController : public Component {
 public:
  Refs<Object> BowlObjs;
  std::vector<Vec3> BowlPositions;
  float returnTime = 1;

  void ReturnBowls();

 private:
  void OnStart() override;
  void OnFrame() override;
  std::vector<Tween> flights;
};

/// Gives its rigid body one push as it starts.
class AddForceScript : public Component {
 public:
  Vec3 force;

 private:
  void OnStart() override;
};

/// Keeps its object from pitching.
class BodyFix : public UpdateFromEx {
 public:
  void LateUpdateMe() override;
};

}  // namespace vandrel
