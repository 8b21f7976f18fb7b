#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace vandrel {

class Font;

/// Everything that decides how a text is set; see `Text`.
struct TextRequest {
  std::string text;
  std::string language;
  bool bold = true;
  float fontSize = 0;
  float shrinkLimit = 1;
  float lineSpacing = 1;
  bool wrap = true;
  /// 0 ranges the lines left, 1 right.
  float alignment = 0;
  /// Infinite where there is no limit.
  Vec2 room;

  bool operator==(const TextRequest&) const = default;
};

struct PlacedGlyph {
  const Font* font;
  /// 0 is the font's sign for a character that it lacks.
  uint32_t id;
  /// The pen, from the block's bottom left.
  Vec2 position;
};

struct TextBlock {
  std::vector<PlacedGlyph> glyphs;
  Vec2 size;
  /// After shrinking.
  float fontSize = 0;
  int lines = 0;
  /// False when it overflows its room even at the smallest size.
  bool fits = true;
};

/// Shapes, wraps, shrinks and aligns.
TextBlock Typeset(const TextRequest& request);

}  // namespace vandrel
