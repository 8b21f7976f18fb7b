/*
 * Draws the control that triggers an action as a key cap, a gamepad button or a touch button.
 * `kCaps` holds the faces of every action, and AddCap turns one face into a plate with a text or
 * an icon. AddControlGlyph builds the caps for all kinds of input at once and leaves it to
 * LastUsedInputSwitch and ControllerTypeIcons to pick the one that shows. AddPrompt lines up such
 * glyphs with their words in a pill.
 */
#include "content/screens/kit/prompts.h"

#include "engine/core/enum.h"
#include "framework/ui/controller/controller_manager.h"

namespace vandrel {
namespace {

constexpr float kPromptHeight = 54;
/// Marks a cap that shows an icon instead of a text.
constexpr char kIconMark = '@';

/// What is written on the control of an action.
struct Caps {
  // A text, or an icon's name after `kIconMark`. It must not be empty, since AddCap reads its
  // first character.
  const char* key;
  /// For each gamepad `CTRLType`.
  std::array<const char*, 3> pad;
  // A bare icon name: AddStandardCap puts the mark in front.
  const char* touchIcon;
};

/// In the order of `PromptAction`. The keys are those of assets/input.json.
constexpr Caps kCaps[] = {
    {"W A S D", {"@StickLeft", "@StickLeft", "@StickLeft"}, "Stick"},
    {"@MouseRight", {"@StickRight", "@StickRight", "@StickRight"}, "Swipe"},
    {"Space", {"A", "@Close", "B"}, "Jump"},
    {"@MouseLeft", {"RT", "R2", "ZR"}, "Attack"},
    {"F", {"LB", "L1", "L"}, "Neck"},
    {"Shift", {"LT", "L2", "ZL"}, "Dash"},
    {"E", {"Y", "@Triangle", "X"}, "Finger"},
    {"C", {"X", "@Square", "Y"}, "Roll"},
    {"Esc", {"@Lines", "@Lines", "@Plus"}, "Pause"},
    {"Backspace", {"B", "@Circle", "A"}, "Left"},
    {"@ArrowLeft", {"@PadLeft", "@PadLeft", "@PadLeft"}, "Speech"},
    {"@ArrowUp", {"@PadUp", "@PadUp", "@PadUp"}, "Deer"},
    {"@ArrowRight", {"@PadRight", "@PadRight", "@PadRight"}, "Note"},
    {"@ArrowDown", {"@PadDown", "@PadDown", "@PadDown"}, "Bomb"},
};

std::function<void(Drawing&)> DirectionPad(float degrees) {
  return [=](Drawing& d) {
    // The whole cross is faint, and one arm is drawn over it in full white. The arm is made
    // pointing up and turned clockwise, so 90 lights the right one.
    d.Ink(kWhite.WithAlpha(0.35f)).Box({35, 2}, {65, 98}, 6).Box({2, 35}, {98, 65}, 6).Ink(kWhite);
    d.Stamp(Drawing().Box({35, 2}, {65, 42}, 6), {50, 50}, 1, degrees);
  };
}

// The strokes are erased from the inner disc, so the letter shows as a cut. The result keeps its
// own copy of them.
std::function<void(Drawing&)> ThumbStick(std::vector<Points> letter) {
  return [=](Drawing& d) {
    d.Ring({50, 50}, 46, 6).Disc({50, 50}, 36).Erase();
    for (const Points& stroke : letter) d.Line(stroke, 9);
  };
}

void Swipe(Drawing& d) {
  // The finger is stamped before Mirror and stays single, while the arrowhead at the left gets a
  // twin at the right.
  d.Stamp(IconDrawing("Finger"), {55, 54}, 0.9f).Mirror().Fill({{4, 28}, {20, 15}, {20, 41}}, 2);
}

const IconRecipe kIcons[] = {
    {"PadUp", DirectionPad(0)},
    {"PadRight", DirectionPad(90)},
    {"PadDown", DirectionPad(180)},
    {"PadLeft", DirectionPad(270)},
    {"Stick",
     [](Drawing& d) {
       d.Ring({50, 50}, 44, 7).Disc({58, 42}, 22);
     }},
    {"Swipe", Swipe},
    {"StickLeft", ThumbStick({{{41, 32}, {41, 67}, {63, 67}}})},
    {"StickRight", ThumbStick({{{39, 68}, {39, 32}, {56, 32}, {62, 41}, {55, 51}, {40, 51}}, {{52, 52}, {63, 68}}})},
    {"Triangle",
     [](Drawing& d) {
       // The first point comes again at the end to close the outline.
       d.Line({{50, 16}, {84, 76}, {16, 76}, {50, 16}}, 12);
     }},
    {"Square",
     [](Drawing& d) {
       d.Line({{22, 22}, {78, 22}, {78, 78}, {22, 78}, {22, 22}}, 12);
     }},
    {"Circle",
     [](Drawing& d) {
       d.Ring({50, 50}, 32, 12);
     }},
    {"Lines",
     [](Drawing& d) {
       d.Line({{22, 28}, {78, 28}}, 11).Line({{22, 50}, {78, 50}}, 11).Line({{22, 72}, {78, 72}}, 11);
     }},
};

// `face` needs at least one character, as the first one decides between icon and text.
Object& AddCap(Object& parent, std::string name, std::string_view face, float height, float radius) {
  const bool isIcon = face[0] == kIconMark;
  // Icons and single letters get a square cap, and each further character adds 0.24 of the height.
  // At height 40, "E" is 40 wide and "Esc" 40 * 1.48 = 59.2.
  const float width = height * (isIcon ? 1 : 0.76f + 0.24f * face.size());
  Image& cap = AddPlate(parent, std::move(name), Theme::Card, Place::Sized(width, height), radius);
  // The edge grows with the cap: 4 deep at a height of 56.
  cap.shadow = {Theme::FaintInk, {0, -height / 14}, 0};
  if (isIcon) {
    AddIcon(cap.object, face.substr(1), Place::Fill(height * 0.12f));
  } else {
    AddLabel(cap.object, Verbatim(std::string(face)), Place::Fill(2), {.size = height * 0.56f}).wrap = false;
  }
  return cap.object;
}

Object& AddPadCap(Object& parent, const Caps& caps, CTRLType type, float height) {
  // Expects the gamepad types to count from 1, which the subtraction maps to 0 to 2 in `pad`. A
  // type outside that range makes `at` throw.
  return AddCap(parent, std::string(EnumName(type)), caps.pad.at(ToInt(type) - 1), height, Image::kRound);
}

/// Shows `standard`, unless the player has chosen a gamepad's look.
void FollowControllerType(Object& glyph, Object& standard, const Caps& caps, float height) {
  // `standard` takes index 0 and the gamepads follow in the order of their types, so an index in
  // `icons` equals the type's number. Keep this order.
  Refs<Object> icons{standard};
  for (const CTRLType type : {CTRLType::XBOX, CTRLType::PS4, CTRLType::Switch}) {
    // The gamepad caps start hidden, which leaves `standard` as the one on show.
    icons.emplace_back(AddPadCap(glyph, caps, type, height))->SetActive(false);
  }
  WakeTogether([&] { glyph.Add<ControllerTypeIcons>().Icons = icons; });
}

Object& AddStandardCap(InputKind kind, Object& parent, const Caps& caps, float height) {
  if (kind == InputKind::Gamepad) return AddPadCap(parent, caps, CTRLType::XBOX, height);
  if (kind == InputKind::KeyboardAndMouse) return AddCap(parent, "Key", caps.key, height, height / 5);
  // Any kind that is neither gamepad nor keyboard and mouse ends up here.
  return AddCap(parent, "Touch", kIconMark + std::string(caps.touchIcon), height, Image::kRound);
}

}  // namespace

Object& AddControlGlyph(Object& parent, PromptAction action, float height, Vec2 anchor, Vec2 offset) {
  // The action is the index, without a check, so a new `PromptAction` needs its row in `kCaps` at
  // the same position.
  const Caps& caps = kCaps[ToInt(action)];
  Object& glyph = AddRow(parent, "Glyph", Place::At(anchor, offset, {kFit, height}));
  Object& automatic = AddRow(glyph, "Last Used", Place::Sized(kFit, height));
  LastUsedInputSwitch& lastUsed = automatic.Add<LastUsedInputSwitch>();
  for (const InputKind kind : EnumValues<InputKind>())
    lastUsed.looks[kind] = AddStandardCap(kind, automatic, caps, height);
  // The whole switching row counts as the standard look, so a chosen gamepad's cap replaces it
  // whatever input was used last.
  FollowControllerType(glyph, automatic, caps, height);
  return glyph;
}

Object& AddControlGlyphFor(InputKind kind, Object& parent, PromptAction action, float height) {
  const Caps& caps = kCaps[ToInt(action)];
  Object& glyph = AddRow(parent, "Glyph", Place::Sized(kFit, height));
  Object& standard = AddStandardCap(kind, glyph, caps, height);
  // Only a gamepad glyph follows the chosen type. Keyboard and touch glyphs stay as they were
  // built.
  if (kind == InputKind::Gamepad) FollowControllerType(glyph, standard, caps, height);
  return glyph;
}

Object& AddPrompt(Object& parent, std::string name, const std::vector<PromptEntry>& entries, Vec2 anchor, Vec2 offset) {
  // The pill is 54 high and its glyphs 36, which leaves 9 above and below them.
  const Place place = Place::At(anchor, offset, {kFit, kPromptHeight});
  Object& pill = AddPlate(parent, std::move(name), Theme::Glass, place, Image::kRound).object;
  LayOut(pill, UiAxis::Horizontal, {20, 0});
  for (const PromptEntry& entry : entries) {
    AddControlGlyph(pill, entry.action, 36);
    AddLabel(pill, entry.words, Place::Sized(kFit, 0), {.size = 24, .color = Theme::Light});
  }
  return pill;
}

}  // namespace vandrel
