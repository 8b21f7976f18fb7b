#pragma once

#include "engine/render/mesh_renderer.h"

namespace vandrel {

/// Gives a chest one of its looks, and stands it on the ground.
class TreasureChest : public Component {
 public:
  static constexpr char kTemplatePath[] = "Prefabs/Treasure Chest";
  /// Of the child whose trigger the player must stand in to open it.
  static constexpr char kTriggerTag[] = "Treasure";

  Ref<MeshRenderer> chestButtom;
  Ref<MeshRenderer> chestTop;
  /// Paired by index.
  std::vector<std::shared_ptr<Mesh>> ButtomList;
  std::vector<std::shared_ptr<Mesh>> TopList;
  /// What counts as ground.
  LayerMask layerMask;

 private:
  void OnStart() override;
};

}  // namespace vandrel
