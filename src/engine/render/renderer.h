#pragma once

#include <memory>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/listed.h"
#include "engine/render/material.h"

namespace vandrel {

class DrawList;

/// Anything that is drawn. Disable it to hide it. Its object's components get `OnWillRender` for each camera that sees
/// it.
class Renderer : public Listed<Renderer> {
 public:
  /// One for each slot of the mesh. A slot that has none shows its vertex colours.
  std::vector<std::shared_ptr<Material>> materials;
  /// Multiplies the colours without costing a draw of its own. Its alpha counts for a blended material only.
  Color tint = kWhite;
  /// Blended materials never cast any. Turn it off for the ground.
  bool castShadows = true;
  /// It is not drawn from further away. At 0 it vanishes once it is only a few pixels across.
  float drawDistance = 0;

  /// Null when the slot has none.
  std::shared_ptr<Material> SharedMaterial(size_t slot = 0) const;
  void SetMaterial(std::shared_ptr<Material> material, size_t slot = 0);
  /// The slot's material, first replaced by a copy that only this renderer uses.
  Material& OwnMaterial(size_t slot = 0);

  /// Empty when there is nothing to draw.
  virtual Bounds WorldBounds() const = 0;
  /// Whether it is enabled and in the main camera's view, whether or not frames are being drawn.
  bool IsVisible() const;

  /// Adds its triangles to a picture. It must change nothing that play depends on.
  virtual void Submit(DrawList& list) const = 0;

 protected:
  /// What an empty slot is drawn with.
  virtual const std::shared_ptr<Material>& StockMaterial() const;
  const Material& MaterialFor(size_t slot) const;

 private:
  std::vector<std::weak_ptr<Material>> ownCopies;
};

/// A renderer of lines, particles and the like: blended vertex colours, no shadow, seen from any distance.
class EffectRenderer : public Renderer {
 public:
  EffectRenderer() {
    castShadows = false;
    drawDistance = kInfinity;
  }

 protected:
  const std::shared_ptr<Material>& StockMaterial() const override;
};

}  // namespace vandrel
