#pragma once

#include <optional>

#include "engine/audio/playback.h"
#include "engine/core/component.h"

namespace vandrel {

/// How a sound in space fades between `minDistance` and `maxDistance`.
enum class Rolloff {
  /// Halves each time the distance doubles.
  Inverse,
  Linear,
};

/// Plays its `clip`, and any number of one-shots over it, in real time: the time scale does not affect it. The fields
/// may change while it plays. Disabling it stops everything, and a disabled source plays nothing.
class AudioSource : public Component {
 public:
  /// Giving it another clip, or none, stops the one that is playing.
  AudioClipPtr clip;
  /// Whether `clip` starts each time the source is enabled.
  bool playOnAwake = false;
  bool loop = false;
  bool mute = false;
  /// Heard as 0..1.
  float volume = 1;
  /// 2 is twice as fast and an octave up; at 0 it holds its place in silence.
  float pitch = 1;
  /// Its mixer group; empty for the mixer's default.
  std::string group;

  /// 0 sounds the same everywhere; 1 comes from the object's place.
  float spatialBlend = 0;
  Rolloff rolloff = Rolloff::Inverse;
  /// Full volume within this distance.
  float minDistance = 8;
  /// Silent beyond this distance.
  float maxDistance = 150;
  float dopplerLevel = 1;

  /// Starts `clip` from its beginning, or from where `SetTime` has just put it.
  void Play();
  /// Plays `sound` once with this source's settings, and cuts nothing short. No clip is no error.
  void PlayOneShot(AudioClipPtr sound, float gain = 1);
  /// These three also apply to the one-shots.
  void Stop();
  void Pause() { paused = true; }
  void UnPause() { paused = false; }
  /// Whether `clip` or a one-shot is under way and not paused.
  bool IsPlaying() const { return !paused && (HasTrack() || !oneShots.empty()); }

  /// Seconds into `clip`.
  float Time() const;
  void SetTime(float seconds);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AudioSystem;

  bool HasTrack() const { return track.clip && track.clip == clip; }
  /// Makes the audio system step it until it has nothing left to play.
  void Enlist();
  float GainAt(float distance) const;

  SoundPlayback track;
  std::vector<SoundPlayback> oneShots;
  std::optional<float> cue;
  /// Where the listener last had it, from which its speed is known.
  std::optional<Vec3> lastOffset;
  bool paused = false;
  bool enlisted = false;
};

}  // namespace vandrel
