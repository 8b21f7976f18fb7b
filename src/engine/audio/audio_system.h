#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"

namespace vandrel {

class SoundDevice;
struct Voice;

/// Moves every playing source on once a frame, and hands what is audible to the sound device. Off screen there is a
/// device only during a recording, so other frames neither synthesise nor mix.
class AudioSystem {
 public:
  AudioSystem();
  ~AudioSystem();
  static AudioSystem& Current();

  /// Off screen only: from now on, each frame mixes its length of sound.
  void StartRecording();
  /// Answers what was mixed since then: left and right samples in turn, at `kSampleRate`.
  std::vector<float> StopRecording();

 private:
  friend class AudioSource;

  void Add(AudioSource& source) { sources.push_back(source); }
  void Update();
  void Mix(double seconds);
  /// How the listener hears `source`, without regard to what it is playing.
  static Voice Hear(AudioSource& source, const Object* ears, float seconds);
  void Advance(AudioSource& source, double seconds) const;

  Refs<AudioSource> sources;
  std::unique_ptr<SoundDevice> device;
  bool recording = false;
  std::vector<float> recorded;
  double recordedSeconds = 0;
  double lastUpdate;
  uint64_t lastId = 0;
};

}  // namespace vandrel
