/*
 * Steps the enlisted sources in the audio phase by the host's clock. An update drops sources with
 * nothing left, hands voices for the audible rest to the device, and last moves the playbacks on,
 * so a sound is mixed at its position before the step. Off screen there is no device until
 * recording starts, yet playbacks still advance and end.
 */
#include "engine/audio/audio_system.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/sound_device.h"
#include "engine/core/phase.h"
#include "engine/core/process_state.h"
#include "engine/host/host.h"

namespace vandrel {
namespace {

/// Quieter than this (-66 dB) is not worth a channel.
constexpr float kFaintest = 0.0005f;
constexpr float kSlowestPitch = 0.01f;
/// Anything faster, in m/s, was a warp or a camera cut rather than a movement.
constexpr float kFastestApproach = 120;

}  // namespace

AudioSystem::AudioSystem() : lastUpdate(Host::Current().Now()) {
  if (!Host::Current().Info().offscreen) device = SoundDevice::OpenSpeakers();
  AtPhase(Phase::Audio).Add([this] { Update(); });
}

AudioSystem::~AudioSystem() = default;

AudioSystem& AudioSystem::Current() { return ProcessState<AudioSystem>(); }

void AudioSystem::StartRecording() {
  if (!Host::Current().Info().offscreen) throw std::logic_error("sound is recorded only off screen");
  if (!device) device = SoundDevice::OpenLoopback();
  recording = true;
  recordedSeconds = 0;
  recorded.clear();
}

std::vector<float> AudioSystem::StopRecording() {
  // The device is closed only if a recording was running, so a stray call leaves the speakers
  // open.
  if (std::exchange(recording, false)) device.reset();
  return std::exchange(recorded, {});
}

void AudioSystem::Update() {
  const double now = Host::Current().Now();
  const double seconds = now - std::exchange(lastUpdate, now);
  std::erase_if(sources, [](const Ref<AudioSource>& source) {
    if (!source) return true;
    // The clip was exchanged or taken away since the track began, which stops the track.
    if (!source->HasTrack()) source->track = {};
    source->enlisted = source->track.clip || !source->oneShots.empty();
    // Forgotten so that the next sound does not take a move made in between for speed.
    if (!source->enlisted) source->lastOffset.reset();
    return !source->enlisted;
  });
  if (device) Mix(seconds);
  for (const Ref<AudioSource>& source : sources) Advance(*source, seconds);
}

void AudioSystem::Mix(double seconds) {
  const Ref<Object> ears = AudioListener::Ears();
  std::vector<Voice> voices;
  for (const Ref<AudioSource>& source : sources) {
    // Paused sources are heard too, which keeps their last offset current for when they go on.
    const Voice heard = Hear(*source, ears.Get(), static_cast<float>(seconds));
    if (source->paused || heard.pitch < kSlowestPitch) continue;
    const auto add = [&](SoundPlayback& playback, bool loop) {
      // Written as a negated comparison, this also turns away a gain that is not a number.
      if (!(heard.gain * playback.gain > kFaintest)) return;
      if (playback.id == 0) playback.id = ++lastId;
      Voice& voice = voices.emplace_back(heard);
      voice.playback = &playback;
      voice.gain *= playback.gain;
      voice.loop = loop;
    };
    if (source->track.clip) add(source->track, source->loop);
    for (SoundPlayback& shot : source->oneShots) add(shot, false);
  }
  device->Play(std::move(voices));
  if (!recording) return;

  recordedSeconds += seconds;
  const size_t start = recorded.size();
  // Rounding the total keeps errors from piling up: 16 steps of 1/64 second make 11025 frames,
  // while rounding each step to 689 would make 11024.
  recorded.resize(2 * std::lround(recordedSeconds * kSampleRate));
  device->Render(std::span(recorded).subspan(start));
}

Voice AudioSystem::Hear(AudioSource& source, const Object* ears, float seconds) {
  Voice voice{.gain = source.mute ? 0 : Clamp01(source.volume), .pitch = source.pitch};
  voice.gain *= AudioMixer::Current().Gain(source.group) * AudioListener::Volume();
  const float blend = Clamp01(source.spatialBlend);
  if (blend == 0 || !ears) return voice;

  const Vec3 offset = source.object.Position() - ears->Position();
  const float distance = Length(offset);
  voice.gain *= Lerp(1, source.GainAt(distance), blend);
  // A partial blend pulls the direction towards straight ahead.
  voice.direction = Normalized(Lerp(kForward, ears->InverseTransformDirection(Normalized(offset)), blend));
  if (const std::optional<Vec3> before = std::exchange(source.lastOffset, offset); before && seconds > 0) {
    // Positive when moving away: from 10 to 12 in 0.1 seconds is 20.
    const float speed = (distance - Length(*before)) / seconds;
    if (std::abs(speed) < kFastestApproach) voice.recedingSpeed = speed * source.dopplerLevel * blend;
  }
  return voice;
}

void AudioSystem::Advance(AudioSource& source, double seconds) const {
  if (source.paused) return;
  const auto hasEnded = [&](SoundPlayback& playback, bool loop) {
    // Speakers have played none of a new sound, however long the frame took that started it.
    if (std::exchange(playback.isNew, false) && !Host::Current().Info().offscreen) return false;
    // A sound waits at its place while the device prepares it, so its start is not skipped.
    if (device && device->IsPreparing(*playback.clip)) return false;
    playback.position += seconds * Max(source.pitch, 0);
    // Wrapping keeps a loop below its length, so it never counts as ended: 2.5 seconds into a 1
    // second clip becomes 0.5.
    if (loop) playback.position = std::fmod(playback.position, playback.clip->Length());
    return playback.position >= playback.clip->Length();
  };
  if (source.track.clip) {
    // A cue left from a jump during play would otherwise send a later start to that old place.
    source.cue.reset();
    if (hasEnded(source.track, source.loop)) source.track = {};
  }
  std::erase_if(source.oneShots, [&](SoundPlayback& shot) { return hasEnded(shot, false); });
}

}  // namespace vandrel
