#pragma once

#include "engine/core/component.h"

namespace vandrel {

class Animator;
class AudioSource;
class ParticleSystem;

/// A cow that flies on jets of milk.
class CowFly : public Component {
 public:
  Ref<Animator> animator_cow;
  Refs<ParticleSystem> particles;
  /// It follows the flight and the gait of the mount's animator, which is on its own object.
  bool IsRiding = true;
  Ref<AudioSource> moo;

  void MilkStart();
  void MilkFinish();
  void Moo();

 private:
  void OnStart() override;
  void OnFrame() override;

  Ref<Animator> animator_dragon;
};

}  // namespace vandrel
