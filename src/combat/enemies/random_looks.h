#pragma once

#include "engine/core/random.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "framework/update_from_ex.h"

namespace vandrel {

/// Keeps its object in about `percent` starts of a hundred.
class RandomAppearance : public Component {
 public:
  float percent = 100;

  void OnStart() override { object.SetActive(percent >= Random().Int(0, 100)); }
};

/// Shows one of its skins.
class RandomSkinnedMesh : public UpdateFromEx {
 public:
  Refs<SkinnedMeshRenderer> Skins;

  void OnStart() override {
    const auto chosen = Random().Pick(Skins);
    for (const auto& skin : Skins) skin->object.SetActive(skin == chosen);
  }
};

}  // namespace vandrel
