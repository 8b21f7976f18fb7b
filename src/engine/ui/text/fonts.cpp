/*
 * Finds a system font for each character through Fontconfig, opens it once, and offers it both to
 * HarfBuzz for shaping and to FreeType for glyph pictures. `For` searches a chain of fonts already
 * in use and asks `Match` only when none of them has the character. The library owns each opened
 * font, and the chains merely point to them, so a returned font lives as long as the library.
 */
#include "engine/ui/text/fonts.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include "engine/core/log.h"

namespace vandrel {
namespace {

// The font matched for this letter becomes the main one of its chain.
constexpr char32_t kPlainLetter = 'a';

/// Japanese, Korean and the two Chinese scripts draw the same characters differently.
std::string HanFamily(const std::string& language) {
  if (language.starts_with("ko")) return "Noto Sans CJK KR";
  if (language == "zh-TW") return "Noto Sans CJK TC";
  return language.starts_with("zh") ? "Noto Sans CJK SC" : "Noto Sans CJK JP";
}

}  // namespace

// Takes over `face`, which the destructor releases. HarfBuzz counts references: the shaper keeps
// the tables and the tables keep the blob, so the local references can be dropped here.
Font::Font(FT_Face face, const std::string& file, int index) : face(face) {
  FT_Set_Pixel_Sizes(face, 0, kFieldSize);
  hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
  hb_face_t* tables = hb_face_create(blob, index);
  shaper = hb_font_create(tables);
  hb_font_set_scale(shaper, kShapingUnits, kShapingUnits);
  hb_face_destroy(tables);
  hb_blob_destroy(blob);
}

Font::~Font() {
  hb_font_destroy(shaper);
  FT_Done_Face(face);
}

bool Font::Has(char32_t character) const { return FT_Get_Char_Index(face, character) != 0; }

std::string Font::Family() const { return face->family_name ? face->family_name : ""; }

GlyphField Font::Field(uint32_t glyph) const {
  // Distances taken from the filled picture are quicker than from the outline, and right where contours overlap.
  const FT_GlyphSlot slot = face->glyph;
  // The first render fills the slot with an ordinary picture, and the second turns that picture
  // into distances. A glyph without ink, such as a space, gives an empty field.
  if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP | FT_LOAD_RENDER) != 0 ||
      slot->bitmap.width == 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) {
    return {};
  }
  const FT_Bitmap& bitmap = slot->bitmap;
  GlyphField field{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows),
                   Vec2(slot->bitmap_left, slot->bitmap_top)};
  for (int y = 0; y < field.height; ++y) {
    // Rows are copied one by one because `pitch` may be larger than the width. The copy is needed,
    // as the next glyph loaded overwrites the slot.
    const uint8_t* row = bitmap.buffer + y * bitmap.pitch;
    field.distances.insert(field.distances.end(), row, row + field.width);
  }
  return field;
}

FontLibrary::FontLibrary() : config(FcInitLoadConfigAndFonts()) {
  FT_Init_FreeType(&library);
  const FT_Int spread = Font::kSpread;
  // "bsdf" is the FreeType module that makes distances from bitmaps; its spread has to agree with
  // `kSpread`, on which the scale of `GlyphField` rests.
  FT_Property_Set(library, "bsdf", "spread", &spread);
}

FontLibrary::~FontLibrary() {
  // Faces must go before the library, which would otherwise free them first and leave each `Font`
  // to release its face again.
  opened.clear();
  FT_Done_FreeType(library);
  if (config) FcConfigDestroy(config);
}

// Languages that share a Han family share a chain. The main font is asked first, so a text changes
// font only for characters that the main one lacks. A system without fonts is logged once for each
// chain, when it is created.
const Font* FontLibrary::For(char32_t character, bool bold, const std::string& language) {
  const std::string hanFamily = HanFamily(language);
  const auto [entry, isNew] = chains.try_emplace({bold, hanFamily});
  Chain& chain = entry->second;
  if (isNew) {
    const Font* main = Match(kPlainLetter, bold, hanFamily);
    main ? chain.fonts.push_back(main) : LogWarning("No font was found: text is not drawn");
  }
  if (chain.fonts.empty()) return nullptr;

  for (const Font* font : chain.fonts) {
    if (font->Has(character)) return font;
  }
  if (std::ranges::count(chain.missing, character) == 0) {
    // Fontconfig returns its nearest match even when that lacks the character, hence the second
    // check. Failures are remembered in `missing`, so the costly search is not repeated.
    if (const Font* font = Match(character, bold, hanFamily); font && font->Has(character)) {
      return chain.fonts.emplace_back(font);
    }
    chain.missing.push_back(character);
  }
  return chain.fonts.front();
}

const Font* FontLibrary::Match(char32_t character, bool bold, const std::string& hanFamily) {
  if (!config) return nullptr;
  // Families stand in order of preference, and the character is given in hexadecimal: 'a' becomes
  // `charset=61`.
  const std::string query = fmt::format(
      "Noto Sans,Noto Sans Thai,Noto Sans Devanagari,{},Noto Sans Symbols2:scalable=true:weight={}:charset={:x}",
      hanFamily, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR, static_cast<uint32_t>(character));
  using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
  const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(query.c_str())), FcPatternDestroy);
  FcConfigSubstitute(config, wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  FcResult result;
  const Pattern found(FcFontMatch(config, wanted.get(), &result), FcPatternDestroy);

  FcChar8* path = nullptr;
  int index = 0;
  if (!found || FcPatternGetString(found.get(), FC_FILE, 0, &path) != FcResultMatch) return nullptr;
  FcPatternGetInteger(found.get(), FC_INDEX, 0, &index);
  // The path belongs to the pattern, so it is copied.
  const std::string file = reinterpret_cast<const char*>(path);
  // Many characters lead to the same file and index and share one `Font`. If opening fails, the
  // entry stays null and the next match tries again.
  std::unique_ptr<Font>& font = opened[{file, index}];
  if (FT_Face face; !font && FT_New_Face(library, file.c_str(), index, &face) == 0) {
    font = std::make_unique<Font>(face, file, index);
  }
  return font.get();
}

}  // namespace vandrel
