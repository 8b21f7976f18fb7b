/*
 * Turns a text into placed glyphs that fit a room. `Shape` decodes it, finds its possible breaks
 * and shapes runs of one font and script into clusters. Those are measured in font sizes, so
 * shaping happens once, while `Try` wraps them again at each smaller size. `Typeset` drives that
 * loop and finally places the glyphs line by line, in the room's units with y up.
 */
#include "engine/ui/text/typesetter.h"

#include <hb.h>
#include <linebreak.h>

#include "engine/core/process_state.h"
#include "engine/ui/text/fonts.h"

namespace vandrel {
namespace {

// In font sizes.
constexpr float kLineHeight = 1.2f;
constexpr float kDescent = 0.24f;
constexpr float kShrinkStep = 0.95f;
/// A text shrinks this far to keep its words whole before one is split.
constexpr float kShrinkForWords = 0.7f;
// Absorbs rounding, so that a text given exactly the size it measured still fits.
constexpr float kTolerance = 0.01f;

using Buffer = std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)>;
using Characters = std::vector<uint32_t>;

/// Glyphs that are never parted, measured in font sizes.
struct Cluster {
  std::vector<PlacedGlyph> glyphs;
  float width = 0;
  bool isSpace = false;
  /// What may or must happen after it: a `LINEBREAK_` value.
  char breakAfter = LINEBREAK_NOBREAK;
};

// Clusters from `begin` up to but not including `end`. `width` leaves out spaces at the end.
struct Line {
  size_t begin;
  size_t end;
  float width;
};

// Uses HarfBuzz as a UTF-8 decoder: before shaping, the buffer's `codepoint` fields still hold
// characters, not glyphs.
Characters Decode(const std::string& text) {
  const Buffer buffer(hb_buffer_create(), hb_buffer_destroy);
  hb_buffer_add_utf8(buffer.get(), text.data(), text.size(), 0, -1);
  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  Characters characters(count);
  for (unsigned i = 0; i < count; ++i) characters[i] = infos[i].codepoint;
  return characters;
}

hb_script_t ScriptOf(uint32_t character) { return hb_unicode_script(hb_unicode_funcs_get_default(), character); }

// Entry i tells what may happen after character i.
std::string FindBreaks(const Characters& characters) {
  std::string breaks(characters.size(), LINEBREAK_NOBREAK);
  init_linebreak();
  set_linebreaks_utf32(characters.data(), characters.size(), nullptr, breaks.data());
  // Korean is read word by word, though the general rules would part any two syllables.
  for (size_t i = 0; i + 1 < characters.size(); ++i) {
    // A break before a Hangul character is left alone only after a space or control character.
    if (ScriptOf(characters[i + 1]) == HB_SCRIPT_HANGUL && characters[i] > ' ') breaks[i] = LINEBREAK_NOBREAK;
  }
  return breaks;
}

/// Shapes the characters from `begin` to `end`, which share a font and a script.
void ShapeRun(const Characters& characters, const std::string& breaks, size_t begin, size_t end, const Font& font,
              const std::string& language, std::vector<Cluster>& clusters) {
  const Buffer buffer(hb_buffer_create(), hb_buffer_destroy);
  // The whole text is passed with a range, so HarfBuzz sees the neighbouring characters, and
  // cluster numbers are indices into `characters`.
  hb_buffer_add_utf32(buffer.get(), characters.data(), characters.size(), begin, end - begin);
  // Set before the guess, which fills in only what is still unset. Left to right also keeps the
  // cluster numbers rising, as the lookup of breaks below needs.
  hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
  hb_buffer_set_language(buffer.get(), hb_language_from_string(language.c_str(), -1));
  hb_buffer_guess_segment_properties(buffer.get());
  hb_shape(font.Shaper(), buffer.get(), nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  for (unsigned i = 0; i < count; ++i) {
    if (i == 0 || infos[i].cluster != infos[i - 1].cluster) clusters.emplace_back();
    Cluster& cluster = clusters.back();
    const uint32_t character = characters[infos[i].cluster];
    cluster.isSpace = character <= ' ';
    // The break that counts is the one after the cluster's last character. If a ligature covers
    // characters 4 and 5 and the next cluster starts at 6, entry 5 is read. Where the next glyph
    // is in the same cluster, the value is provisional and that glyph overwrites it.
    cluster.breakAfter = breaks[(i + 1 < count ? std::max(infos[i + 1].cluster, infos[i].cluster + 1) : end) - 1];
    // A newline or other control character keeps its break but gets neither glyph nor width.
    if (character < ' ') continue;
    const Vec2 offset = Vec2(places[i].x_offset, places[i].y_offset) / Font::kShapingUnits;
    // Adding the width so far places a later glyph of the cluster, such as an accent, after the
    // advances before it.
    if (!cluster.isSpace) cluster.glyphs.push_back({&font, infos[i].codepoint, offset + Vec2(cluster.width, 0)});
    cluster.width += static_cast<float>(places[i].x_advance) / Font::kShapingUnits;
  }
}

std::vector<Cluster> Shape(const TextRequest& request) {
  const Characters characters = Decode(request.text);
  if (characters.empty()) return {};
  const std::string breaks = FindBreaks(characters);
  FontLibrary& fonts = ProcessState<FontLibrary>();

  std::vector<Cluster> clusters;
  const Font* runFont = nullptr;
  hb_script_t runScript = HB_SCRIPT_COMMON;
  size_t runStart = 0;
  for (size_t i = 0; i < characters.size(); ++i) {
    const hb_script_t script = ScriptOf(characters[i]);
    if (runFont && script == HB_SCRIPT_INHERITED) continue;  // Accents and joiners stay with their letter.
    // Control characters are looked up as a space, so a newline does not start a search for a
    // font.
    const Font* font = fonts.For(std::max<uint32_t>(characters[i], ' '), request.bold, request.language);
    if (!font) return {};
    // Digits, spaces and punctuation are mostly of the common script and join the run they are in.
    // In "a1Б" the new run starts at "Б", even when one font has all three.
    const bool newScript = script != HB_SCRIPT_COMMON && runScript != HB_SCRIPT_COMMON && script != runScript;
    if (runFont && (font != runFont || newScript)) {
      ShapeRun(characters, breaks, runStart, i, *runFont, request.language, clusters);
      runStart = i;
      runScript = HB_SCRIPT_COMMON;
    }
    runFont = font;
    if (script != HB_SCRIPT_COMMON) runScript = script;
  }
  // The text is not empty and its first character has set `runFont`, so there is always a last run
  // to shape.
  ShapeRun(characters, breaks, runStart, characters.size(), *runFont, request.language, clusters);
  return clusters;
}

/// Fills each line as far as `maxWidth` allows. Unless `splitWords`, a word that is too long sticks out.
std::vector<Line> Wrap(const std::vector<Cluster>& clusters, float maxWidth, bool splitWords) {
  std::vector<Line> lines;
  for (size_t begin = 0; begin < clusters.size(); begin = lines.back().end) {
    Line line{begin, begin, 0};
    std::optional<Line> lastBreak;
    float pen = 0;
    while (line.end < clusters.size()) {
      const Cluster& cluster = clusters[line.end];
      pen += cluster.width;
      // Spaces may hang over the edge and never cause a break. The test on `line.end` leaves at
      // least one cluster in each line, without which a very narrow room would loop forever.
      if (!cluster.isSpace && pen > maxWidth && (lastBreak || (splitWords && line.end > begin))) {
        // Goes back to the last allowed break. With letters of 0.5, a space of 0.25 and a limit of
        // 2, "aa bb" reaches 2.25 at the last "b", so the first line ends after the space with a
        // width of 1.
        line = lastBreak.value_or(line);
        break;
      }
      if (!cluster.isSpace) line.width = pen;
      ++line.end;
      if (cluster.breakAfter == LINEBREAK_MUSTBREAK) break;
      if (cluster.breakAfter == LINEBREAK_ALLOWBREAK) lastBreak = line;
    }
    lines.push_back(line);
  }
  return lines;
}

/// Wraps at `block.fontSize`, and notes in `block` how large that comes out.
std::vector<Line> Try(const TextRequest& request, const std::vector<Cluster>& clusters, TextBlock& block) {
  const float share = block.fontSize / request.fontSize;
  // With a `shrinkLimit` of 0.4, words stay whole at shares of 1, 0.95 and so on to 0.735, and may
  // be split from 0.698 on. With a limit of 1 they may be split at once.
  const bool splitWords = share <= Max(kShrinkForWords, request.shrinkLimit) + kTolerance;
  const float maxWidth = request.wrap ? (request.room.x + kTolerance) / block.fontSize : kInfinity;
  const std::vector<Line> lines = Wrap(clusters, maxWidth, splitWords);

  float width = 0;
  for (const Line& line : lines) width = Max(width, line.width);
  block.lines = lines.size();
  // The first line takes `kLineHeight` and each further one `lineSpacing`: three lines at 1.3 make
  // 1.2 + 2 * 1.3 = 3.8 font sizes. An empty text still has the height of one line.
  block.size = Vec2(width, kLineHeight + Max(block.lines - 1, 0) * request.lineSpacing) * block.fontSize;
  block.fits = glm::all(glm::lessThanEqual(block.size, request.room + kTolerance));
  return lines;
}

}  // namespace

TextBlock Typeset(const TextRequest& request) {
  if (request.fontSize <= 0) return {};
  const std::vector<Cluster> clusters = Shape(request);
  // The floor keeps the size above zero even when `shrinkLimit` is 0.
  const float smallest = request.fontSize * Max(request.shrinkLimit, kTolerance);
  TextBlock block{.fontSize = request.fontSize};
  std::vector<Line> lines = Try(request, clusters, block);
  while (!block.fits && block.fontSize > smallest) {
    // The last try is at exactly `smallest`, which ends the loop. A text that still overflows is
    // placed all the same, with `fits` false.
    block.fontSize = Max(block.fontSize * kShrinkStep, smallest);
    lines = Try(request, clusters, block);
  }

  // The first baseline lies 1.2 - 0.24 = 0.96 font sizes below the top, which leaves 0.24 below
  // the last one.
  float baseline = block.size.y - (kLineHeight - kDescent) * block.fontSize;
  for (const Line& line : lines) {
    // Lines are aligned within the block, not the room: in a block 100 wide, a line of 60 at 0.5
    // starts at 20.
    Vec2 pen{(block.size.x - line.width * block.fontSize) * request.alignment, baseline};
    for (size_t i = line.begin; i < line.end; ++i) {
      for (const PlacedGlyph& glyph : clusters[i].glyphs) {
        block.glyphs.push_back({glyph.font, glyph.id, pen + glyph.position * block.fontSize});
      }
      pen.x += clusters[i].width * block.fontSize;
    }
    baseline -= request.lineSpacing * block.fontSize;
  }
  return block;
}

}  // namespace vandrel
