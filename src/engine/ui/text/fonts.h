#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;
struct _FcConfig;

namespace vandrel {

/// A glyph as distances to its outline: 128 on it, rising inwards, `Font::kSpread` pixels to either end of the scale.
struct GlyphField {
  int width = 0;
  int height = 0;
  /// From the pen to the top left corner, in pixels with y up.
  Vec2 corner;
  /// The top row first.
  std::vector<uint8_t> distances;
};

/// One face of a font file.
class Font {
 public:
  /// The font size at which glyph fields are made, in pixels.
  static constexpr int kFieldSize = 48;
  static constexpr int kSpread = 6;
  /// The shaper's units in one font size.
  static constexpr int kShapingUnits = 1000;

  Font(FT_FaceRec_* face, const std::string& file, int index);
  Font(const Font&) = delete;
  ~Font();

  bool Has(char32_t character) const;
  std::string Family() const;
  hb_font_t* Shaper() const { return shaper; }
  GlyphField Field(uint32_t glyph) const;

 private:
  FT_FaceRec_* face;
  hb_font_t* shaper;
};

/// The system's fonts. A file is opened when a character first needs it.
class FontLibrary {
 public:
  FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  ~FontLibrary();

  /// The best font that has `character`, else the main one; null on a system with no fonts.
  const Font* For(char32_t character, bool bold, const std::string& language);

 private:
  /// The fonts found so far for one weight and one style of Han characters, the main one first.
  struct Chain {
    std::vector<const Font*> fonts;
    std::vector<char32_t> missing;
  };

  const Font* Match(char32_t character, bool bold, const std::string& hanFamily);

  FT_LibraryRec_* library = nullptr;
  _FcConfig* config = nullptr;
  std::map<std::pair<std::string, int>, std::unique_ptr<Font>> opened;
  std::map<std::pair<bool, std::string>, Chain> chains;
};

}  // namespace vandrel
