/*
 * Samples the hit box's movement and switches the dash's visuals, attack box and sound by it. Each
 * frame Measure runs first and may clear the flags, then a fast frame sets them again, and the
 * results go to the scene objects and to Drum.
 */
#include "world/speed_effect.h"

#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/render/line_renderer.h"
#include "packages/tween/tweens.h"
#include "player/human/kestova.h"
#include "player/human/v_human.h"
#include "player/v_hitbox.h"
#include "player/vandrel_manager.h"
#include "world/era_manager.h"

namespace vandrel {

void SpeedEffect::OnStart() {
  vHitBoxTransform = VandrelManager::Instance()->VHitboxScript->object;
  latestPos = vHitBoxTransform->Position();
  drum_Call->volume = 0;
  drum_Call->Play();
  humanRocket->Stop();
}

void SpeedEffect::UpdateMe() {
  Measure();
  if (Length(speed) > requireSpeed && !VandrelManager::Instance()->VHumanScript->IsPlayingAnim) {
    ef_cam = true;
    if (VandrelManager::StateEquals(VSTATE::Human)) ef_rocket = atBox = true;
  }
  camEffect->SetActive(ef_cam);
  attackBox->SetActive(atBox);
  trail_R->SetEnabled(atBox);
  trail_L->SetEnabled(atBox);
  Drum(ef_rocket && humanTPE->isGrounded);
}

void SpeedEffect::Measure() {
  const Vec3 position = vHitBoxTransform->Position();
  posCheckTime -= Time::UnscaledDelta();
  // Elapsed counts from the last sample, not the last frame: with 0.06 of 0.1 seconds left, 0.08
  // metres in 0.04 seconds is 2 metres a second, above the default threshold.
  if (const float elapsed = posCheckInterval - posCheckTime; elapsed > 0) speed = (position - latestPos) / elapsed;
  if (posCheckTime > 0) return;
  ef_cam = ef_rocket = atBox = false;
  posCheckTime = posCheckInterval;
  latestPos = position;
}

void SpeedEffect::Drum(bool dashing) {
  constexpr float kFadeSeconds = 0.2f;
  const auto fadeTo = [this](float volume) {
    Tweens::Field(*drum_Call, drum_Call->volume, volume, kFadeSeconds).Unscaled();
  };
  if (dashing) {
    stopCallTime = stopCallTime_Original;
    if (!humanRocket->IsPlaying() && EraManager::CurrentEra() != EraType::Space) humanRocket->Play();
    // Fading only from silence keeps a long dash from starting a new tween each frame.
    if (drum_Call->volume == 0) fadeTo(maxVolume);
    return;
  }
  stopCallTime -= Time::UnscaledDelta();
  // The fade-out waits for exactly full volume, so it neither cuts into a fade-in nor restarts
  // while fading.
  if (stopCallTime > 0 || drum_Call->volume != maxVolume) return;
  fadeTo(0);
  stopCallTime = stopCallTime_Original;
  humanRocket->Stop();
}

}  // namespace vandrel
