#pragma once

#include "framework/update_from_ex.h"

namespace vandrel {

class AudioSource;
class Kestova;
class ParticleSystem;
class TrailRenderer;

/// Measures how fast the player moves, in real time. Above a threshold it streaks the view, and turns the human form's
/// run into a dash that bowls things over.
class SpeedEffect : public UpdateFromEx {
 public:
  /// The hit box's velocity.
  Vec3 speed;
  float requireSpeed = 1.5f;
  Ref<Object> camEffect;
  Ref<ParticleSystem> humanRocket;
  Ref<Object> attackBox;
  Ref<Kestova> humanTPE;
  /// A loop that always plays; a dash only turns it up.
  Ref<AudioSource> drum_Call;
  Ref<TrailRenderer> trail_R, trail_L;
  /// How long the drum goes on after a dash.
  float stopCallTime_Original = 0.3f;
  float maxVolume = 1;
  float posCheckInterval = 0.1f;

  Vec3 DeerSpeed() const { return speed; }

  void UpdateMe() override;

 private:
  void OnStart() override;
  void Measure();
  void Drum(bool dashing);

  Ref<Object> vHitBoxTransform;
  Vec3 latestPos;
  float posCheckTime = 0.1f;
  float stopCallTime = 0;
  // One fast frame sets these until the next sample.
  bool ef_cam = false;
  bool ef_rocket = false;
  bool atBox = false;
};

}  // namespace vandrel
