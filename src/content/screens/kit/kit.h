#pragma once

// Widgets in the game's theme, each in one line. Every function adds a child to `parent` and answers it, or its main
// component, for further changes.
//
//     Object& menu = AddDialog(AddScreen(scene.Create("Menus"), CanvasOrder::Menu), "Pause", "menu.paused", 480).body;
//     AddButton(menu, "Resume", "menu.resume", resume, {.icon = "Play", .primary = true});

#include "content/screens/kit/icons.h"
#include "content/screens/kit/theme.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"

namespace vandrel {

class Dropdown;
class InputField;
class ScrollView;
class Slider;
class Toggle;

/// What a label says: a term of the translation sheets, unless it comes from `Verbatim`.
struct Words {
  Words() = default;
  Words(const char* term) : term(term) {}
  Words(std::string term, std::vector<std::string> arguments = {})
      : term(std::move(term)), arguments(std::move(arguments)) {}

  bool IsEmpty() const { return term.empty() && verbatim.empty(); }

  std::string term;
  std::vector<std::string> arguments;
  std::string verbatim;
};

/// For numbers, names and texts that code fills in.
Words Verbatim(std::string text);

/// As wide as its parent and one row high.
inline Place RowPlace(float height = Theme::RowHeight) { return Place::Sized(0, height); }

// Canvases and containers.

/// Makes `object` a screen canvas, and answers it.
Object& AddScreen(Object& object, int order = CanvasOrder::Hud);
/// A canvas in the world, that many metres large at 100 units a metre. It is read looking along its forward.
Object& AddWorldCanvas(Object& parent, std::string name, Vec3 position, Vec2 metres, Quat rotation = {});
Object& AddGroup(Object& parent, std::string name, const Place& place = {});
/// In a row or column, a child's length of 0 takes what is left over, and `kFit` what its content needs.
Object& AddRow(Object& parent, std::string name, const Place& place = RowPlace(), float spacing = Theme::Gap);
Object& AddColumn(Object& parent, std::string name, const Place& place = {}, float spacing = Theme::Gap);
Object& AddGrid(Object& parent, std::string name, int columns, Vec2 cellSize,
                const Place& place = Place::Sized(0, kFit));
/// Makes any object, such as a plate, lay its children out.
StackLayout& LayOut(Object& object, UiAxis axis, Vec2 padding = {}, float spacing = Theme::Gap);
/// A scrolling column with a bar; add the rows to `content->object`.
ScrollView& AddScrollList(Object& parent, std::string name, const Place& place = {});

// Surfaces.

/// A plain rounded rectangle that lets the pointer through.
Image& AddPlate(Object& parent, std::string name, Color color, const Place& place = {},
                float radius = Theme::CardRadius);
/// Paper with a shadow, which stops the pointer.
Object& AddPanel(Object& parent, std::string name, const Place& place);
/// Dims and blocks all that is behind it.
Object& AddVeil(Object& parent, std::string name);

struct Dialog {
  /// The veil, with a `CanvasGroup`: show and hide this.
  Object& root;
  /// The panel, a column that starts with the title.
  Object& body;
};
Dialog AddDialog(Object& parent, std::string name, const Words& title, float width, float height = kFit);

// Text and pictures.

struct LabelStyle {
  float size = Theme::BodySize;
  Color color = Theme::Ink;
  Vec2 align = Anchor::Center;
  /// Light with a dark outline, to be read straight over the game. A `color` other than the ink is kept.
  bool overGame = false;
  const char* name = "Label";
};
Text& AddLabel(Object& parent, const Words& words, const Place& place = {}, const LabelStyle& style = {});
Image& AddIcon(Object& parent, std::string_view icon, const Place& place = {}, Color color = Theme::Ink);

// Controls, for the pointer. Those that a stick or the arrow keys must reach are in menu_kit.h.

struct ButtonStyle {
  Place place = RowPlace();
  /// Before the label; alone in the middle when there are no words.
  std::string icon;
  /// In the accent colour.
  bool primary = false;
  float textSize = Theme::BodySize;
};
Button& AddButton(Object& parent, std::string name, const Words& words, std::function<void()> onClick = {},
                  const ButtonStyle& style = {});
/// A card with a label on the left, for a control anchored on the right. `controlWidth` is kept free for it.
Object& AddFormRow(Object& parent, std::string name, const Words& words, float controlWidth = 300);
/// At the right end of a form row.
inline Place FormControl(float width, float height = 40) { return Place::At(Anchor::Right, {-16, 0}, {width, height}); }

Toggle& AddToggle(Object& parent, std::string name, const Place& place = FormControl(76));
Slider& AddSlider(Object& parent, std::string name, float min, float max, const Place& place = FormControl(280));
Dropdown& AddDropdown(Object& parent, std::string name, std::vector<std::string> options,
                      const Place& place = FormControl(280, 46));
InputField& AddInputField(Object& parent, std::string name, const Place& place = FormControl(280, 46));

/// The frame that shows which button is selected, around all of `button`. It starts hidden.
Object& AddSelectionMark(Object& button);

}  // namespace vandrel
