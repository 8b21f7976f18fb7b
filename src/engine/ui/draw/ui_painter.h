#pragma once

#include <optional>
#include <span>

#include "engine/core/geometry.h"
#include "engine/ui/sprite.h"

namespace vandrel {

class Canvas;
class Texture;
class UiAtlas;
struct TextBlock;

/// A rounded rectangle and what fills it.
struct UiShape {
  Rect box;
  float radius = 0;
  float ringWidth = 0;
  float blur = 0;
  Color top;
  Color bottom;
  SpritePtr sprite;
  std::shared_ptr<Texture> texture;
};

/// Collects the triangles of any number of canvases into as few batches as clipping and textures allow.
class UiPainter {
 public:
  /// The layout of assets/shaders/ui.glsl.
  struct Vertex {
    Vec3 position;
    Vec2 uv;
    Color color;
    /// The point from the shape's centre, then the shape's half size.
    Vec4 box;
    /// Corner radius or a glyph's growth; ring width; blur; what is sampled.
    Vec4 style;
  };

  struct Batch {
    size_t firstIndex = 0;
    size_t indexCount = 0;
    /// In screen pixels.
    std::optional<Rect> clip;
    std::shared_ptr<Texture> texture;
    /// It samples nothing. Large plain shapes are kept apart, because a software renderer pays for every sampler in a
    /// shader at every pixel.
    bool plain = false;
  };

  explicit UiPainter(UiAtlas& atlas) : atlas(atlas) {}

  /// `placement` takes the canvas's units to screen pixels, or into the world.
  void PaintCanvas(const Canvas& canvas, const Mat4& placement);
  void Clear();

  // For graphics, in the space around their pivot.

  /// Draws the part of `shape` inside `fan`, a polygon all of which can be seen from its first point.
  void Shape(const UiShape& shape, std::span<const Vec2> fan);
  /// `growth` thickens the strokes by that many font sizes.
  void Glyphs(const TextBlock& block, Vec2 corner, Color color, float growth);

  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<Batch> batches;

 private:
  void AddVertex(Vec2 point, Vec2 uv, Color color, Vec4 box, Vec4 style);
  /// Starts a new batch unless the last one suits what comes next.
  void ChooseBatch(bool plain, bool large, const std::shared_ptr<Texture>& texture);
  /// Joins the last `count` vertices.
  void AddFan(size_t count);

  UiAtlas& atlas;
  Mat4 transform;
  float alpha = 1;
  float pixelsPerUnit = 1;
  std::optional<Rect> clip;
};

}  // namespace vandrel
