/*
 * Draws the game's name for the title screen as strokes rather than from an image. Strokes are
 * first collected, then drawn together in three passes, so that letters and antlers share one
 * outline and one shadow. The Latin name is a single drawing, while the two Han names are text set
 * over a drawing of the antlers alone. The drawings are shared by key.
 */
#include "content/screens/title/logo.h"

#include "engine/core/resources.h"
#include "framework/ui/debug/port_components.h"

namespace vandrel {
namespace {

// Has the shape of kLogoSize, one unit here being six on the canvas (600 / 100 and 228 / 38), so
// the picture is not stretched. Changing one means changing the other.
constexpr Vec2 kPage{100, 38};
constexpr int kPixels = 1000;

/// Strokes that are drawn three times over: as a shadow, as an outline and in their own colour.
class Lettering {
 public:
  void Stroke(Points path, float width, Color color) { strokes.push_back({std::move(path), width, color}); }

  /// A pair that grows from either side of `crown`.
  void Antlers(Vec2 crown, float apart) {
    for (float side : {-1.f, 1.f}) {
      const auto tine = [&](Points path) {
        // Tines are given for the right side and mirrored by `side`. With the crown at {50, 16}
        // and `apart` 4, the point {4, -7.5} lands at {58, 8.5} on the right and {42, 8.5} on the
        // left.
        for (Vec2& point : path) point = crown + Vec2{side * (apart + point.x), point.y};
        Stroke(Smooth(path, false), 1.7f, Palette::Butter);
      };
      tine({{0, 0}, {0.6f, -4}, {4, -7.5f}, {3.6f, -13}});
      tine({{1, -4.2f}, {-1.6f, -6}, {-2, -9}});
      tine({{2.6f, -6.6f}, {6, -7}, {7.2f, -10}});
    }
  }

  Sprite ToSprite() const {
    Drawing page;
    // Draws every stroke once, moved by `shift` and widened by `outline` on both sides, so a
    // stroke 3 wide becomes 5 with an outline of 1. Without an ink the strokes keep their own
    // colours.
    const auto pass = [&](Vec2 shift, float outline, std::optional<Color> ink) {
      // Takes copies, so that shifting the points leaves the stored strokes as they were for the
      // next pass.
      for (auto [path, width, color] : strokes) {
        for (Vec2& point : path) point += shift;
        page.Ink(ink.value_or(color)).Line(path, width + 2 * outline);
      }
    };
    // The passes must keep this order: shadow, outline, colour. Finishing one for all strokes
    // before the next keeps a letter's outline from covering the colour of its neighbour.
    pass({0, 1.1f}, 1, Theme::Ink);
    pass({}, 1, Theme::Ink);
    pass({}, 0, std::nullopt);
    return page.ToSprite(kPixels, kPage);
  }

 private:
  struct Pen {
    Points path;
    float width;
    Color color;
  };
  std::vector<Pen> strokes;
};

Sprite LatinLogo() {
  // Each letter's strokes, on a grid 8 wide and 13 high.
  const std::vector<std::vector<Points>> letters = {
      {{{-1, -1}, {4, 13}, {9, -1}}},
      {{{0, 13}, {4, 0}, {8, 13}}, {{1.5f, 10}, {6.5f, 10}}},
      {{{0, 13}, {0, 0}, {7.5f, 13}, {7.5f, 0}}},
      {{{0, 0}, {0, 13}}, Smooth({{0, 0}, {7.5f, 0}, {7.5f, 13}, {0, 13}}, false)},
      {{{0, 0}, {0, 13}}, Smooth({{0, 0}, {7, 0}, {7, 7}, {0, 7}}, false), {{3.2f, 7}, {7, 13}}},
      {{{6.5f, 0}, {0, 0}, {0, 13}, {6.5f, 13}}, {{0, 6.5f}, {5, 6.5f}}},
      {{{0, 0}, {0, 13}, {6.5f, 13}}},
  };
  // The top left of each letter's grid, matched to `letters` by index, so both lists need the same
  // length.
  constexpr Vec2 kCorners[] = {{11, 19},       {23.2f, 19.6f}, {37, 18.8f},   {50.6f, 19.6f},
                               {63.2f, 18.8f}, {76.2f, 19.6f}, {88.4f, 18.8f}};

  Lettering logo;
  // The crown is at {15, 17}, so the antlers rise from x = 10 and x = 20, one unit above the two
  // tips of the first letter at y = 18.
  logo.Antlers(kCorners[0] + Vec2{4, -2}, 5);
  for (size_t i = 0; i < letters.size(); ++i) {
    for (Points path : letters[i]) {
      for (Vec2& point : path) point += kCorners[i];
      logo.Stroke(path, 3.f, i == 0 ? Theme::Accent : Theme::Light);
    }
  }
  return logo.ToSprite();
}

Sprite Crown() {
  Lettering crown;
  crown.Antlers({kPage.x / 2, 16}, 4);
  return crown.ToSprite();
}

Object& AddPicture(Object& parent, const char* name, const char* key, Sprite (*draw)()) {
  Image& picture = AddPlate(parent, name, kWhite, {}, 0);
  picture.sprite = Shared<Sprite>(key, draw);
  return picture.object;
}

Object& AddHanLogo(Object& parent, const char* name, const char* characters, const char* language) {
  // Both Han logos use this key, so they share one picture of the antlers.
  Object& logo = AddPicture(parent, name, "Title/Crown", Crown);
  Text& text = AddLabel(logo, Verbatim(characters), Place::At(Anchor::Bottom, {0, -12}, {0, 170}),
                        {.size = 124, .overGame = true});
  text.language = language;
  text.outlineColor = Theme::Ink;
  text.outlineWidth = 0.06f;
  return logo;
}

}  // namespace

Logos AddLogos(Object& parent) {
  Object& latin = AddPicture(parent, "Logo Latin", "Title/Logo", LatinLogo);
  // A drawn picture, whose outline a console build can show.
  latin.Add<SVGDebugMesh>();
  return {latin, AddHanLogo(parent, "Logo Traditional", "萬德鹿", "zh-TW"),
          AddHanLogo(parent, "Logo Simplified", "万德鹿", "zh-CN")};
}

}  // namespace vandrel
