/*
 * Stores decibels per group and turns them into linear factors, multiplying a group's by the
 * master's.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>

#include "engine/core/process_state.h"

namespace vandrel {
namespace {

// -20 dB gives 0.1. The floor gives a true 0, where the power would leave 0.0001.
float ToGain(float decibels) { return decibels <= AudioMixer::kSilenceDb ? 0 : std::pow(10.f, decibels / 20); }

}  // namespace

AudioMixer& AudioMixer::Current() { return ProcessState<AudioMixer>(); }

void AudioMixer::SetDecibels(std::string_view group, float decibels) { volumes[std::string(group)] = decibels; }

float AudioMixer::Decibels(std::string_view group) const {
  const auto found = volumes.find(group);
  return found == volumes.end() ? 0 : found->second;
}

float AudioMixer::Gain(std::string_view group) const {
  if (group.empty()) group = defaultGroup;
  // The master counts once when it is itself the group.
  return ToGain(Decibels(kMaster)) * (group == kMaster ? 1 : ToGain(Decibels(group)));
}

}  // namespace vandrel
