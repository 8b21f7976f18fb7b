#pragma once

#include "engine/render/renderer.h"

namespace vandrel {

/// Throws a soft round shadow along its object's forward axis, onto the first solid collider there. A material
/// replaces the shadow with its own picture.
class Projector : public EffectRenderer {
 public:
  float radius = 0.8f;
  /// The shadow fades away over this distance.
  float range = 30;
  Color color = kBlack.WithAlpha(0.45f);
  LayerMask ignoreLayers;

  Bounds WorldBounds() const override;
  void Submit(DrawList& list) const override;

 private:
  const std::shared_ptr<Material>& StockMaterial() const override;
};

}  // namespace vandrel
