#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/core/geometry.h"
#include "engine/render/gl/gl.h"
#include "engine/ui/sprite.h"

namespace vandrel {

class Font;

/// One texture that small pictures are packed into as they are first drawn.
class AtlasPage {
 public:
  static constexpr int kSize = 2048;

  /// One byte a pixel, or four.
  explicit AtlasPage(int channels);
  ~AtlasPage();

  /// Answers where the picture went, in texels from the corner of its first row; nothing when the page is full.
  std::optional<Rect> Add(int width, int height, const uint8_t* pixels);
  void Bind(int unit);
  void Clear();

 private:
  struct Packer;
  int channels;
  GlTexture texture;
  bool allocated = false;
  std::unique_ptr<Packer> packer;
};

/// Every glyph and sprite in use, so that a whole canvas needs no change of texture.
class UiAtlas {
 public:
  struct Glyph {
    Rect texels;
    /// From the pen, in font sizes.
    Rect box;
  };

  /// Null for a glyph with nothing to draw.
  const Glyph* Find(const Font& font, uint32_t id);
  /// The copy that suits being drawn that many pixels wide.
  std::optional<Rect> Find(const SpritePtr& sprite, float shownWidth);

  /// If something found no room since the last call, empties the pages and answers true: paint again.
  bool MakeRoom();

  AtlasPage glyphPage{1};
  AtlasPage spritePage{4};

 private:
  std::map<std::pair<const Font*, uint32_t>, std::optional<Glyph>> glyphs;
  /// By sprite and how often it was halved.
  std::map<std::pair<SpritePtr, int>, std::optional<Rect>> sprites;
  bool overflowed = false;
};

}  // namespace vandrel
