#pragma once

#include "engine/ui/graphic.h"

namespace vandrel {

struct TextBlock;

/// UTF-8 text in any script, wrapped to its rectangle and shrunk until it fits.
class Text : public Graphic, public UiContent {
 public:
  std::string text;
  float fontSize = 28;
  /// The least it shrinks to, as a share of `fontSize`; 1 never shrinks.
  float shrinkLimit = 0.4f;
  /// An `Anchor`.
  Vec2 alignment = Anchor::Center;
  bool wrap = true;
  bool bold = true;
  /// From one baseline to the next, in font sizes.
  float lineSpacing = 1.3f;
  /// In font sizes, up to 0.1.
  float outlineWidth = 0;
  Color outlineColor = kBlack;
  /// A language tag such as "zh-TW", which picks the shapes of Han characters. Empty means the default.
  std::string language;

  static void SetDefaultLanguage(std::string tag);

  /// The glyphs as they are set in the rectangle now.
  const TextBlock& Block() const;
  Vec2 Measure(Vec2 available) const override;
  void Paint(UiPainter& painter, const Rect& rect) const override;

 private:
  struct Setting;
  const TextBlock& Set(Vec2 room, std::shared_ptr<Setting>& cache) const;

  mutable std::shared_ptr<Setting> drawn;
  mutable std::shared_ptr<Setting> measured;
};

}  // namespace vandrel
