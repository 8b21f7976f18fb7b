#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/ref.h"

namespace vandrel {

/// The volumes of named groups of sources. Every group feeds "Master"; one that was never set is at 0 dB.
class AudioMixer : public Referable {
 public:
  static constexpr char kMaster[] = "Master";
  /// At or below this a group is silent.
  static constexpr float kSilenceDb = -80;

  static AudioMixer& Current();

  /// Where a source that names no group goes.
  std::string defaultGroup = kMaster;

  void SetDecibels(std::string_view group, float decibels);
  float Decibels(std::string_view group) const;
  /// The factor on a source in `group`, with the master's share.
  float Gain(std::string_view group) const;

 private:
  std::map<std::string, float, std::less<>> volumes;
};

}  // namespace vandrel
