#pragma once

#include "engine/storage/resource_ref.h"

namespace vandrel {

class AudioClip;
struct Material;

/// One channel of the TV-head enemy.
struct TVManAsset {
  std::string TName;
  ResourceRef<Material> TMaterial;
  ResourceRef<AudioClip> TVoice;

  void Fields(auto& field) {
    field("TName", TName);
    field("TMaterial", TMaterial);
    field("TVoice", TVoice);
  }
};

/// assets/data/tv_man.json.
struct TVManData {
  float TVChangeInterval = 3;
  /// How long the static between two channels lasts.
  float TVNoiseTime = 0.5f;
  ResourceRef<Material> TVNoiseMaterial;
  std::vector<TVManAsset> TVManAssets;

  void Fields(auto& field) {
    field("TVChangeInterval", TVChangeInterval);
    field("TVNoiseTime", TVNoiseTime);
    field("TVNoiseMaterial", TVNoiseMaterial);
    field("TVManAssets", TVManAssets);
  }
};

}  // namespace vandrel
