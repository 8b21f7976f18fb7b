/*
 * Holds what a source is to play, while the audio system moves it along. Starting a sound fills
 * the track or adds a one-shot and enlists the source; the system clears what has ended and drops
 * the source once nothing is left.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"

namespace vandrel {
namespace {

/// The inverse law never reaches silence, so it is faded out over this last part of the range.
constexpr float kFadeOutShare = 0.25f;

}  // namespace

void AudioSource::Play() {
  if (!IsActiveAndEnabled()) return;
  // The cue is used up here, so the next call starts from 0 again.
  track = {.clip = clip, .position = std::exchange(cue, std::nullopt).value_or(0)};
  paused = false;
  Enlist();
}

void AudioSource::PlayOneShot(AudioClipPtr sound, float gain) {
  if (!sound || !IsActiveAndEnabled()) return;
  if (!HasTrack()) paused = false;
  oneShots.push_back({.clip = std::move(sound), .gain = gain});
  Enlist();
}

void AudioSource::Stop() {
  track = {};
  oneShots.clear();
  cue.reset();
  paused = false;
}

float AudioSource::Time() const { return HasTrack() ? static_cast<float>(track.position) : cue.value_or(0); }

void AudioSource::SetTime(float seconds) {
  cue = Clamp(seconds, 0, clip ? clip->Length() : kInfinity);
  if (HasTrack()) track = {.clip = clip, .position = *cue};
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Enlist() {
  // The flag keeps a source from being listed, and so stepped, twice.
  if (!std::exchange(enlisted, true)) AudioSystem::Current().Add(*this);
}

float AudioSource::GainAt(float distance) const {
  if (distance <= minDistance) return 1;
  if (rolloff == Rolloff::Linear) return InverseLerp(maxDistance, minDistance, distance);
  // With the range 8 to 150 the fade starts at 112.5; at 131.25 it is half done, giving 8 / 131.25
  // * 0.5, about 0.03.
  return minDistance / distance * InverseLerp(maxDistance, maxDistance * (1 - kFadeOutShare), distance);
}

}  // namespace vandrel
