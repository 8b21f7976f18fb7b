/*
 * Sets text through the typesetter and keeps two results, one for drawing and one for measuring.
 * The two often ask for different rooms, so a single cache would be replaced each time they
 * alternate. Drawing and `Block` share one result.
 */
#include "engine/ui/text.h"

#include "engine/core/process_state.h"
#include "engine/ui/draw/ui_painter.h"
#include "engine/ui/text/typesetter.h"
#include "engine/ui/widget_tree.h"

namespace vandrel {
namespace {

struct DefaultLanguage {
  std::string tag = "en";
};

}  // namespace

struct Text::Setting {
  TextRequest request;
  TextBlock block;
};

void Text::SetDefaultLanguage(std::string tag) { ProcessState<DefaultLanguage>().tag = std::move(tag); }

const TextBlock& Text::Set(Vec2 room, std::shared_ptr<Setting>& cache) const {
  const TextRequest request{.text = text,
                            .language = language.empty() ? ProcessState<DefaultLanguage>().tag : language,
                            .bold = bold,
                            .fontSize = fontSize,
                            .shrinkLimit = shrinkLimit,
                            .lineSpacing = lineSpacing,
                            .wrap = wrap,
                            .alignment = alignment.x,
                            .room = room};
  // The request holds the language already resolved, so a new default also sets the text anew. The
  // returned block lasts until its cache is replaced.
  if (!cache || cache->request != request) cache = std::make_shared<Setting>(Setting{request, Typeset(request)});
  return cache->block;
}

const TextBlock& Text::Block() const { return Set(BoxOf(object).rect.Size(), drawn); }

// Rounded up, since a rectangle slightly too small would make the text wrap or shrink.
Vec2 Text::Measure(Vec2 available) const { return glm::ceil(Set(available, measured).size); }

void Text::Paint(UiPainter& painter, const Rect& rect) const {
  if (text.empty()) return;
  const TextBlock& block = Set(rect.Size(), drawn);
  // With 80 units to spare, an alignment of 0.5 starts the block 40 in.
  const Vec2 corner = rect.min + (rect.Size() - block.size) * alignment;
  const Color shown = color * tint;
  // The outline goes first, to lie beneath the letters, and fades with them.
  if (outlineWidth > 0) painter.Glyphs(block, corner, outlineColor.WithAlpha(outlineColor.a * shown.a), outlineWidth);
  painter.Glyphs(block, corner, shown, 0);
}

}  // namespace vandrel
