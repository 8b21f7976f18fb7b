#pragma once

#include <map>

#include "engine/core/find.h"
#include "engine/ui/text.h"

namespace vandrel {

/// Texts that pop up over things in the world, rise and fade, in game time. It goes on a screen canvas.
class FloatingNumbers : public Component {
 public:
  struct Style {
    Color color;
    Color outlineColor = kBlack;
    float fontSize = 40;
    float seconds = 0.8f;
    /// How far it travels, in canvas units: up, and at most to either side.
    float rise = 80;
    float scatter = 45;
    /// Where it starts, in metres from the target.
    Vec3 offset{0, 1.6f, 0};
  };

  /// Null when the scene has none.
  static Ref<FloatingNumbers> Instance() { return Find<FloatingNumbers>(); }
  /// A whole number below a thousand; from there "1.2K", "35M" and so on.
  static std::string ShortForm(float value);

  std::map<std::string, Style, std::less<>> styles{{"default", {}}};
  /// Beyond this many, a new text takes the place of the oldest.
  int limit = 24;

  /// Throws for an unknown style.
  void AddText(std::string text, const Object& target, const std::string& style = "default");

 private:
  struct Floater {
    Ref<Text> label;
    Style style;
    float age = 0;
    float side = 0;
  };

  void OnLateFrame() override;
  Floater& Take();

  std::vector<Floater> floaters;
  int added = 0;
};

}  // namespace vandrel
