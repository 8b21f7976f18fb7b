#pragma once

#include <future>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/playback.h"
#include "engine/core/math.h"

namespace vandrel {

/// A playback as it is to be heard in this frame.
struct Voice {
  const SoundPlayback* playback = nullptr;
  float gain = 1;
  float pitch = 1;
  bool loop = false;
  /// In the listener's axes; zero for a sound that has no place.
  Vec3 direction;
  /// In m/s; negative when it comes nearer.
  float recedingSpeed = 0;
};

/// OpenAL's device, its channels, and the samples of the clips heard so far.
class SoundDevice {
 public:
  /// Null, with a warning, when there are none.
  static std::unique_ptr<SoundDevice> OpenSpeakers();
  /// A device that mixes only when `Render` asks. Throws when it cannot be opened.
  static std::unique_ptr<SoundDevice> OpenLoopback();
  ~SoundDevice();

  /// Makes `voices` what is sounding; if there are more than channels, the loudest of them.
  void Play(std::vector<Voice> voices);
  /// Whether `clip` is being synthesised in the background, so that its playbacks should wait for it.
  bool IsPreparing(const AudioClip& clip) const;
  /// Mixes the next left and right samples.
  void Render(std::span<float> samples);

 private:
  struct Connection;
  struct Channel {
    unsigned source = 0;
    /// The playback it carries; 0 when it has none.
    uint64_t id = 0;
    /// Updates left until a released channel has faded and can be stopped.
    int fading = 0;
    /// Keeps the samples for as long as the channel uses them.
    AudioClipPtr clip;
  };
  struct Samples {
    std::weak_ptr<AudioClip> clip;
    std::future<std::vector<int16_t>> pending;
    unsigned buffer = 0;
  };

  SoundDevice(std::unique_ptr<Connection> connection, bool realTime);
  /// 0 while the samples are being synthesised.
  unsigned BufferOf(const AudioClipPtr& clip);
  void TendBuffers();
  void Release(Channel& channel);
  void Start(const Voice& voice);

  std::unique_ptr<Connection> connection;
  bool realTime;
  std::vector<Channel> channels;
  std::map<const AudioClip*, Samples> clips;
};

}  // namespace vandrel
