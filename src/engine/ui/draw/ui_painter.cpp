/*
 * Turns the widgets of a canvas into vertices, indices and batches for the renderer. `PaintCanvas`
 * walks the widgets and sets the transform, alpha and clip before it lets a graphic paint; the
 * graphic calls back into `Shape` and `Glyphs`, which rely on that state. Both add their vertices,
 * then choose a batch, then add the indices, and that order matters. Batches stay in paint order,
 * since later ones cover earlier ones.
 */
#include "engine/ui/draw/ui_painter.h"

#include "engine/ui/draw/atlas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text/fonts.h"
#include "engine/ui/text/typesetter.h"
#include "engine/ui/widget_tree.h"

namespace vandrel {
namespace {

// What a vertex samples; the shader has the same numbers.
constexpr float kPlain = 0, kSprite = 1, kGlyph = 2;
constexpr float kInvisible = 0.002f;
/// In square pixels: worth a draw of its own.
constexpr float kLargeArea = 60000;

/// `fraction` counts from the picture's bottom left; the atlas holds its top row first.
Vec2 AtlasUv(const Rect& texels, Vec2 fraction) {
  // Texels from (100, 200) to (164, 232) with fraction (0, 0) give (100, 232) / 2048: the bottom
  // of the picture is its largest row.
  return (texels.min + texels.Size() * Vec2(fraction.x, 1 - fraction.y)) / AtlasPage::kSize;
}

bool Overlap(const Rect& a, const Rect& b) {
  return glm::all(glm::lessThan(a.min, b.max)) && glm::all(glm::lessThan(b.min, a.max));
}

}  // namespace

void UiPainter::Clear() {
  vertices.clear();
  indices.clear();
  batches.clear();
}

void UiPainter::PaintCanvas(const Canvas& canvas, const Mat4& placement) {
  const bool onScreen = canvas.mode == Canvas::Mode::Screen;
  pixelsPerUnit = canvas.ScaleFactor();
  WalkCanvas(canvas, [&](Object& object, const WidgetView& view) {
    if (view.alpha < kInvisible || (view.clip && !Overlap(*view.clip, view.CanvasRect()))) return;
    for (const Ref<Graphic>& graphic : object.GetAll<Graphic>()) {
      if (!graphic->Enabled() || graphic->color.a * graphic->tint.a < kInvisible) continue;
      transform = placement * view.toCanvas;
      alpha = view.alpha;
      clip.reset();
      // The clip becomes a scissor rectangle in screen pixels, which has no meaning for a canvas
      // in the world. At 2 pixels per unit, 10..50 becomes 20..100.
      if (onScreen && view.clip) clip = Rect{view.clip->min * pixelsPerUnit, view.clip->max * pixelsPerUnit};
      Guarded(graphic.Get(), [&] { graphic->Paint(*this, view.rect); });
    }
  });
}

void UiPainter::Shape(const UiShape& shape, std::span<const Vec2> fan) {
  const Vec2 size = shape.box.Size();
  std::optional<Rect> texels;
  // A texture takes precedence over a sprite. A sprite without room in the atlas is skipped before
  // any vertex is added, so no vertices are left without indices.
  if (shape.sprite && !shape.texture && !(texels = atlas.Find(shape.sprite, size.x * pixelsPerUnit))) return;
  const Vec4 style{shape.radius, shape.ringWidth, shape.blur, texels ? kSprite : kPlain};
  for (const Vec2& point : fan) {
    // Divides by the box's size, so neither side may be 0. Points in the margin around the box
    // give fractions a little below 0 or above 1.
    const Vec2 fraction = (point - shape.box.min) / size;
    AddVertex(point, texels ? AtlasUv(*texels, fraction) : fraction, Lerp(shape.bottom, shape.top, fraction.y),
              Vec4(point - shape.box.Center(), size / 2), style);
  }
  // Must come before `AddFan`, which extends the last batch. 300 by 200 units are not large at 1
  // pixel per unit, as 60000 is not above the limit, but are at 2, with 240000.
  ChooseBatch(!texels && !shape.texture, size.x * size.y * pixelsPerUnit * pixelsPerUnit > kLargeArea, shape.texture);
  AddFan(fan.size());
}

void UiPainter::Glyphs(const TextBlock& block, Vec2 corner, Color color, float growth) {
  const Vec4 style{Min(growth * Font::kFieldSize, Font::kSpread - 1), 0, 0, kGlyph};
  for (const PlacedGlyph& placed : block.glyphs) {
    const UiAtlas::Glyph* glyph = atlas.Find(*placed.font, placed.id);
    // Skipping one shifts nothing, as positions come from the text block.
    if (!glyph) continue;
    for (const Vec2& fraction : {Anchor::BottomLeft, Anchor::BottomRight, Anchor::TopRight, Anchor::TopLeft}) {
      const Vec2 point = corner + placed.position + (glyph->box.min + glyph->box.Size() * fraction) * block.fontSize;
      // For a glyph, `box` holds the point within its texels and two zeros, unlike what `Shape`
      // stores there.
      AddVertex(point, AtlasUv(glyph->texels, fraction), color, Vec4(glyph->texels.Size() * fraction, 0, 0), style);
    }
    ChooseBatch(false, false, nullptr);
    AddFan(4);
  }
}

// Transform and canvas alpha are applied here, so widgets that differ in them can still share a
// batch.
void UiPainter::AddVertex(Vec2 point, Vec2 uv, Color color, Vec4 box, Vec4 style) {
  vertices.push_back({TransformPoint(transform, Vec3(point, 0)), uv, color.WithAlpha(color.a * alpha), box, style});
}

// Looks at the last batch alone, since joining an earlier one would change what covers what. A
// small plain shape fits between sprites and glyphs in one batch; a large one between them makes
// three.
void UiPainter::ChooseBatch(bool plain, bool large, const std::shared_ptr<Texture>& texture) {
  const auto suits = [&](const Batch& batch) {
    return batch.clip == clip && batch.texture == texture && (batch.plain ? plain : !(plain && large));
  };
  if (batches.empty() || !suits(batches.back())) batches.push_back({indices.size(), 0, clip, texture, plain && large});
}

// Five points give the triangles 0-1-2, 0-2-3 and 0-3-4, counted from the first of them.
void UiPainter::AddFan(size_t count) {
  const uint32_t first = vertices.size() - count;
  for (uint32_t i = 1; i + 1 < count; ++i) indices.insert(indices.end(), {first, first + i, first + i + 1});
  batches.back().indexCount = indices.size() - batches.back().firstIndex;
}

}  // namespace vandrel
