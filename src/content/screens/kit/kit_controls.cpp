/*
 * Builds the kit's controls as trees of objects under a parent. Most builders go through
 * AddControl, which puts the widget on the same object as a plate that catches the pointer and
 * links the two through `face`. The builder then adds the visible parts as children and stores
 * references to them in the widget's own fields, in some cases moving `face` on to a smaller part
 * such as a knob. Values and handlers are mostly left to the caller, who gets the new widget or
 * object back.
 */
#include "content/screens/kit/kit.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/toggle.h"

namespace vandrel {
namespace {

constexpr float kWellRadius = 12;
constexpr float kKnob = 30;
constexpr float kMarkWidth = 5;
constexpr float kScrollBarWidth = 24;
// Three tenths of the way from paper to groove, the ground of both the dropdown and the input
// field.
constexpr Color kWell = Lerp(Theme::Paper, Theme::Groove, 0.3f);

/// A plate that takes the pointer, with a `T` whose face it is.
template <class T>
T& AddControl(Object& parent, std::string name, Color color, const Place& place, float radius) {
  Image& face = AddPlate(parent, std::move(name), color, place, radius);
  face.catchesPointer = true;
  T& control = face.object.Add<T>();
  control.face = face;
  return control;
}

/// Gives a plate the darker edge below that makes it look like a key.
void Raise(Image& plate, Color edge) { plate.shadow = {edge, {0, -4}, 0}; }

Image& AddKnob(Object& parent, Color color, const Place& place) {
  Image& knob = AddPlate(parent, "Knob", color, place, Image::kRound);
  knob.shadow = {Theme::Ink.WithAlpha(0.35f), {0, -2}, 2};
  return knob;
}

// The knob never slides. A toggle holds two complete tracks, one with the knob at the left and one
// with it at the right, and shows the one that fits its state.
Object& AddSwitchPosition(Object& toggle, const char* name, Color color, Vec2 side) {
  Object& track = AddPlate(toggle, name, color, {}, Image::kRound).object;
  // The offset points inwards from either end: 5 from the left edge, -5 from the right edge.
  AddKnob(track, Theme::Card, Place::At(side, {side == Anchor::Left ? 5 : -5, 0}, Vec2(kKnob)));
  return track;
}

// Stored as the dropdown's `buildRow`. The row must already carry a Button, because its face is
// set without a check.
void DressOption(Object& row, const std::string& option, bool chosen) {
  Image& face = row.Add<Image>();
  face.color = chosen ? Theme::Accent : Theme::Card;
  face.cornerRadius = kWellRadius;
  face.catchesPointer = true;
  row.Get<Button>()->face = face;
  AddLabel(row, Verbatim(option), Place::Inset(12, 2, 12, 2), {.color = chosen ? Theme::Light : Theme::Ink});
}

void DressOptionList(Object& list) {
  Image& back = list.Add<Image>();
  back.color = Theme::Card;
  back.cornerRadius = Theme::CardRadius;
  back.shadow = {Palette::Black.WithAlpha(0.4f), {0, -4}, 10};
}

}  // namespace

Button& AddButton(Object& parent, std::string name, const Words& words, std::function<void()> onClick,
                  const ButtonStyle& style) {
  // The ink colours icon and label alike, so both stay readable on the accent as well as on the
  // card colour.
  const Color ink = style.primary ? Theme::Light : Theme::Ink;
  Button& button = AddControl<Button>(parent, std::move(name), style.primary ? Theme::Accent : Theme::Card, style.place,
                                      Theme::CardRadius);
  // AddControl has just stored an Image as the face, which is why the cast can be used at once.
  Raise(*button.face.As<Image>(), style.primary ? Theme::Accent * 0.75f : Theme::Groove);
  button.clicked.Add(std::move(onClick));

  // With a text size of 20 the icon is 27 wide and spans 16 to 43 from the left. The label then
  // starts at 27 + 24 = 51, a gap of 8.
  const float iconSize = style.textSize * 1.35f;
  // An icon without words fills the button and ends the work here, so no empty label is added.
  // With neither words nor icon the code goes on and adds a label without text.
  if (words.IsEmpty() && !style.icon.empty()) {
    AddIcon(button.object, style.icon, Place::Fill(10), ink);
    return button;
  }
  if (!style.icon.empty()) AddIcon(button.object, style.icon, Place::At(Anchor::Left, {16, 0}, Vec2(iconSize)), ink);
  AddLabel(button.object, words, Place::Inset(style.icon.empty() ? 14 : iconSize + 24, 4, 14, 4),
           {.size = style.textSize, .color = ink});
  return button;
}

Object& AddFormRow(Object& parent, std::string name, const Words& words, float controlWidth) {
  Image& card = AddPlate(parent, std::move(name), Theme::Card, RowPlace());
  card.catchesPointer = true;
  // The right inset keeps the text off the strip where the caller puts the control, which is added
  // to the returned card.
  AddLabel(card.object, words, Place::Inset(20, 4, controlWidth + Theme::Margin, 4), {.align = Anchor::Left});
  return card.object;
}

Toggle& AddToggle(Object& parent, std::string name, const Place& place) {
  // The clear face covers the whole place and takes the clicks, while the looks are children on
  // top of it.
  Toggle& toggle = AddControl<Toggle>(parent, std::move(name), kClear, place, 0);
  toggle.offMark = AddSwitchPosition(toggle.object, "Off", Theme::Groove, Anchor::Left);
  toggle.onMark = AddSwitchPosition(toggle.object, "On", Theme::Accent, Anchor::Right);
  // Comes after both marks are stored, so that the toggle has them when it takes its first state.
  toggle.SetOnSilently(false);
  return toggle;
}

Slider& AddSlider(Object& parent, std::string name, float min, float max, const Place& place) {
  Slider& slider = AddControl<Slider>(parent, std::move(name), kClear, place, 0);
  slider.minValue = min;
  slider.maxValue = max;
  Object& track = AddPlate(slider.object, "Track", Theme::Groove, Place::Sized(0, 12), Image::kRound).object;
  slider.track = track.Get<UiRect>();
  // Makes the track one knob narrower than the slider. In a slider 200 wide the track is 170,
  // which leaves 15 at either end for the half of the knob that stands out there.
  slider.track->size.x = -kKnob;
  slider.fill = AddPlate(track, "Fill", Theme::Accent, {}, Image::kRound).object.Get<UiRect>();
  // The knob takes over as the face from the clear plate, which still catches the pointer over the
  // full place.
  slider.face = AddKnob(track, Theme::Accent, Place::Sized(kKnob, kKnob));
  slider.handle = slider.face->object.Get<UiRect>();
  // An inset of 7 in a knob of 30 leaves a dot 16 wide.
  AddPlate(slider.handle->object, "Dot", Theme::Card, Place::Fill(7), Image::kRound);
  return slider;
}

Dropdown& AddDropdown(Object& parent, std::string name, std::vector<std::string> options, const Place& place) {
  Dropdown& dropdown = AddControl<Dropdown>(parent, std::move(name), kWell, place, kWellRadius);
  dropdown.options = std::move(options);
  // The arrow is 24 wide and ends 12 from the right, so it takes up 12 to 36. The inset of 42
  // keeps the caption 6 away from it.
  dropdown.caption = AddLabel(dropdown.object, {}, Place::Inset(14, 2, 42, 2));
  AddIcon(dropdown.object, "Down", Place::At(Anchor::Right, {-12, 0}, {24, 24}));
  // The list and its rows do not exist yet. These two functions dress them when the dropdown makes
  // them.
  dropdown.buildList = DressOptionList;
  dropdown.buildRow = DressOption;
  return dropdown;
}

InputField& AddInputField(Object& parent, std::string name, const Place& place) {
  InputField& field = AddControl<InputField>(parent, std::move(name), kWell, place, kWellRadius);
  field.label = AddLabel(field.object, {}, Place::Inset(10, 2, 10, 2));
  field.label->wrap = false;
  // The caret is a child of the label, so it is placed relative to the text, and it stays hidden
  // until the field shows it.
  Object& caret = AddPlate(field.label->object, "Caret", Theme::Accent, Place::Sized(3, Theme::BodySize), 1).object;
  caret.SetActive(false);
  field.caret = caret.Get<UiRect>();
  return field;
}

ScrollView& AddScrollList(Object& parent, std::string name, const Place& place) {
  Object& frame = AddGroup(parent, std::move(name), place);
  // The view is wider than its rows, so that a selection mark is not cut off.
  const float bleed = kMarkWidth + 2;
  // The bleed is 7. The view starts 7 left of the frame and ends 17 short of its right edge, and
  // the content's padding of 7 brings the rows back to the frame's left edge and to 24 from its
  // right, where the bar's strip begins.
  Image& view = AddPlate(frame, "View", kClear, Place::Inset(-bleed, 0, kScrollBarWidth - bleed, 0));
  view.catchesPointer = true;
  view.object.Add<UiClip>();
  ScrollView& list = view.object.Add<ScrollView>();
  list.content = AddRect(view.object, "Content", Place::At(Anchor::Top, {}, {0, kFit}));
  LayOut(list.content->object, UiAxis::Vertical, Vec2(bleed));

  // The bar is a child of the frame and not of the view, whose clip would cut it off.
  list.bar =
      AddControl<ScrollBar>(frame, "Scroll Bar", kClear, Place::At(Anchor::Right, {6, 0}, {kScrollBarWidth, 0}), 0);
  Object& track = AddPlate(list.bar->object, "Track", Theme::Groove, Place::Fill(bleed), Image::kRound).object;
  list.bar->track = track.Get<UiRect>();
  list.bar->face = AddPlate(track, "Handle", Theme::FaintInk, {}, Image::kRound);
  list.bar->handle = list.bar->face->object.Get<UiRect>();
  return list;
}

// Also works on an object without an Image: the lip is then 0 and the corner radius that of a
// card.
Object& AddSelectionMark(Object& button) {
  const Ref<Image> face = button.Get<Image>();
  const float lip = face ? -face->shadow.offset.y : 0, out = kMarkWidth - 1;
  // The mark stands out by 4 on three sides. On a raised key, whose shadow offset is -4, the lip
  // is 4 and the mark reaches 8 below. Adding `out` to the radius keeps its corners parallel to
  // those of the face.
  Image& mark = AddPlate(button, "Selected", Theme::Ink, Place::Inset(-out, -out, -out, -out - lip),
                         (face ? face->cornerRadius : Theme::CardRadius) + out);
  mark.ringWidth = kMarkWidth;
  mark.object.Get<UiRect>()->floating = true;
  // Hidden until something selects the button; MakeSelectable hands the mark to the menu entry for
  // that.
  mark.object.SetActive(false);
  return mark.object;
}

}  // namespace vandrel
