/*
 * Keeps a fixed pool of OpenAL sources in step with the voices passed to Play. Each Play uploads
 * finished samples, then matches voices to channels by playback id: a matched channel is updated,
 * an unmatched one is released, and a voice left over starts on a free channel if its buffer is
 * ready. Clips are converted when first needed, and channels share the buffers kept in clips. The
 * context is made current on opening and must outlast the sources and buffers.
 */
#include "engine/audio/sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/core/log.h"

namespace vandrel {
namespace {

constexpr size_t kMostVoices = 64;
/// The spare ones carry sounds that are fading or ringing out.
constexpr int kChannelCount = 96;
/// Long enough for the mixer to have ramped a channel down; stopping it at full volume would click.
constexpr int kFadeUpdates = 4;
/// A longer clip takes too long to synthesise within a frame.
constexpr float kLongestImmediateClip = 1.5f;
/// A sound this close to its end, in seconds, is left to finish: the speakers run a little behind the game.
constexpr float kRingOut = 0.1f;

// Clamping comes first because a float out of range has no defined conversion to int16_t. The
// fraction is dropped: 0.5 gives 16383.5 and is stored as 16383, while 1.5 is held to 32767.
std::vector<int16_t> SixteenBit(const AudioClip& clip) {
  const std::vector<float> samples = clip.Samples();
  std::vector<int16_t> whole(samples.size());
  std::ranges::transform(samples, whole.begin(), [](float sample) { return Clamp(sample, -1, 1) * INT16_MAX; });
  return whole;
}

ALint Integer(ALuint source, ALenum property) {
  ALint value = 0;
  alGetSourcei(source, property, &value);
  return value;
}

void Apply(const Voice& voice, ALuint source) {
  const Vec3 direction = voice.direction * Vec3{1, 1, -1};  // OpenAL looks down -z.
  // The speed lies along the line to the listener, which is all the Doppler shift needs: a sound
  // straight ahead at {0, 0, 1}, receding at 10 m/s, gets {0, 0, -10} and sounds lower.
  const Vec3 velocity = direction * voice.recedingSpeed;
  alSourcef(source, AL_GAIN, voice.gain);
  alSourcef(source, AL_PITCH, voice.pitch);
  alSourcei(source, AL_LOOPING, voice.loop);
  alSourcefv(source, AL_POSITION, &direction.x);
  alSourcefv(source, AL_VELOCITY, &velocity.x);
}

}  // namespace

struct SoundDevice::Connection {
  /// Null when `device` is, or refuses the format.
  static std::unique_ptr<Connection> Open(ALCdevice* device, std::vector<ALCint> format) {
    if (!device) return nullptr;
    format.insert(format.end(), {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
    // Owned before it is checked, so that a failed context still gets its device closed on return.
    std::unique_ptr<Connection> made(new Connection{device, alcCreateContext(device, format.data())});
    return made->context && alcMakeContextCurrent(made->context) ? std::move(made) : nullptr;
  }

  ~Connection() {
    alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
  }

  ALCdevice* device;
  ALCcontext* context;
};

std::unique_ptr<SoundDevice> SoundDevice::OpenSpeakers() {
  std::unique_ptr<Connection> connection = Connection::Open(alcOpenDevice(nullptr), {});
  if (connection) return std::unique_ptr<SoundDevice>(new SoundDevice(std::move(connection), true));
  LogWarning("There is no sound device; the game will be silent");
  return nullptr;
}

std::unique_ptr<SoundDevice> SoundDevice::OpenLoopback() {
  std::unique_ptr<Connection> connection = Connection::Open(
      alcLoopbackOpenDeviceSOFT(nullptr),
      {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kSampleRate});
  if (!connection) throw std::runtime_error("OpenAL has no loopback device");
  return std::unique_ptr<SoundDevice>(new SoundDevice(std::move(connection), false));
}

SoundDevice::SoundDevice(std::unique_ptr<Connection> connection, bool realTime)
    : connection(std::move(connection)), realTime(realTime), channels(kChannelCount) {
  alDistanceModel(AL_NONE);  // Each source has its own law, which is already in its voice's gain.
  for (Channel& channel : channels) {
    alGenSources(1, &channel.source);
    alSourcei(channel.source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcei(channel.source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  }
}

SoundDevice::~SoundDevice() {
  // Sources go first, since OpenAL refuses to delete a buffer that a source still holds. Both need
  // the context, which connection closes only after this body.
  for (const Channel& channel : channels) alDeleteSources(1, &channel.source);
  for (const auto& [clip, samples] : clips) alDeleteBuffers(1, &samples.buffer);
}

void SoundDevice::Play(std::vector<Voice> voices) {
  TendBuffers();
  if (voices.size() > kMostVoices) {
    // The cut comes before the matching: of 80 voices the 16 quietest go, and one that was playing
    // is released below, to rejoin at its position when it is loud enough again.
    std::ranges::stable_sort(voices, std::greater(), &Voice::gain);
    voices.resize(kMostVoices);
  }
  for (Channel& channel : channels) {
    if (!channel.clip) continue;
    // A fading channel has id 0, so a voice needs a nonzero id or it would be taken for that
    // channel's playback.
    const auto carried = std::ranges::find(voices, channel.id, [](const Voice& voice) { return voice.playback->id; });
    if (carried == voices.end()) {
      Release(channel);
    } else {
      Apply(*carried, channel.source);
      voices.erase(carried);
    }
  }
  for (const Voice& voice : voices) Start(voice);
}

void SoundDevice::Release(Channel& channel) {
  // Only the first call gives up the playback; later ones, one per Play, count down and look
  // whether the source has stopped. The first call counts too: it takes 4 to 3, and the fourth
  // stops the source.
  if (std::exchange(channel.id, 0) != 0) {
    const float left = channel.clip->Length() - Integer(channel.source, AL_SAMPLE_OFFSET) / float{kSampleRate};
    if (Integer(channel.source, AL_LOOPING) || left > kRingOut) {
      alSourcef(channel.source, AL_GAIN, 0);
      channel.fading = kFadeUpdates;
    }
  }
  if (channel.fading > 0 && --channel.fading == 0) alSourceStop(channel.source);
  if (Integer(channel.source, AL_SOURCE_STATE) == AL_PLAYING) return;
  // Detached before the clip is let go, because that reference keeps TendBuffers from deleting a
  // buffer in use. A null clip marks the channel as free.
  alSourcei(channel.source, AL_BUFFER, 0);
  channel = {.source = channel.source};
}

void SoundDevice::Start(const Voice& voice) {
  const SoundPlayback& playback = *voice.playback;
  const ALuint buffer = BufferOf(playback.clip);
  const auto free = std::ranges::find(channels, AudioClipPtr(), &Channel::clip);
  // A voice without a buffer or a channel is skipped, not queued; it gets another try when the
  // next Play includes it.
  if (buffer == 0 || free == channels.end()) return;
  free->id = playback.id;
  free->clip = playback.clip;
  alSourcei(free->source, AL_BUFFER, static_cast<ALint>(buffer));
  Apply(voice, free->source);
  alSourcei(free->source, AL_SAMPLE_OFFSET,
            std::min(static_cast<int>(playback.position * kSampleRate), playback.clip->Frames() - 1));
  alSourcePlay(free->source);
}

unsigned SoundDevice::BufferOf(const AudioClipPtr& clip) {
  const auto [entry, isNew] = clips.try_emplace(clip.get());
  if (isNew) {
    const bool inBackground = realTime && clip->Length() > kLongestImmediateClip;
    entry->second.clip = clip;
    // A deferred task runs inside the TendBuffers call below, so a short clip, or any clip on a
    // loopback device, is converted before this returns. The captured pointer keeps the clip alive
    // meanwhile.
    entry->second.pending =
        std::async(inBackground ? std::launch::async : std::launch::deferred, [clip] { return SixteenBit(*clip); });
    TendBuffers();
  }
  return entry->second.buffer;
}

void SoundDevice::TendBuffers() {
  for (auto& [key, samples] : clips) {
    const AudioClipPtr clip = samples.clip.lock();
    if (!clip) {
      alDeleteBuffers(1, &samples.buffer);
    } else if (samples.pending.valid() &&
               samples.pending.wait_for(std::chrono::seconds(0)) != std::future_status::timeout) {
      const std::vector<int16_t> data = samples.pending.get();
      alGenBuffers(1, &samples.buffer);
      alBufferData(samples.buffer, clip->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, data.data(),
                   static_cast<ALsizei>(data.size() * sizeof(int16_t)), kSampleRate);
    }
  }
  std::erase_if(clips, [](const auto& entry) { return entry.second.clip.expired(); });
}

bool SoundDevice::IsPreparing(const AudioClip& clip) const {
  const auto found = clips.find(&clip);
  return found != clips.end() && found->second.pending.valid();
}

void SoundDevice::Render(std::span<float> samples) {
  // OpenAL counts frames of one left and one right sample: 1600 floats are 800 frames.
  alcRenderSamplesSOFT(connection->device, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

}  // namespace vandrel
