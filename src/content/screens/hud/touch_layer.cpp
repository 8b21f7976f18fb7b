/*
 * Builds the on-screen controls: a stick on the left, a pad for looking around on the right, a
 * cluster of round buttons in the bottom right corner and a pause button. `AddTouchControls`
 * creates the `TouchButtonManager` and fills in its sprites and then its buttons, in that order,
 * because the action button starts with one of those sprite pairs. Every button sends a
 * `ControlType`, as if a gamepad had been used. Watchers on the last used input shrink the
 * clusters and show key badges when the player is not touching the screen. Most buttons are left
 * to the manager to switch, while a few follow the player's state or the HUD's prompts.
 */
#include "content/screens/hud/touch_layer.h"

#include "engine/core/resources.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/watcher.h"
#include "player/vandrel_manager.h"

namespace vandrel {
namespace {

constexpr int kSpritePixels = 192;
/// Nine millimetres on a small phone.
constexpr float kSmallestButton = 104;
// Also scales the pause button's badge, which has no cluster to shrink it.
constexpr float kShrunk = 0.62f;
constexpr float kBadgeHeight = 42;

/// A place for a button, from the bottom right corner.
struct Slot {
  Vec2 centre;
  float size;
};

// The offsets are to the button's centre, so x is negative: jump sits 108 left of the corner and
// 112 above it. Several buttons use the same slot and lie exactly on top of each other, so those
// that share one must not be shown together.
constexpr Slot kJumpSlot{{-108, 112}, 150};
constexpr Slot kAttackSlot{{-270, 92}, 124};
constexpr Slot kDashSlot{{-92, 272}, 116};
constexpr Slot kNeckSlot{{-236, 238}, 124};
constexpr Slot kActionSlot{{-384, 196}, 116};
constexpr Slot kExtraSlot{{-410, 72}, kSmallestButton};
// In the order greet, befriend, dance, which `AddButtons` relies on when it picks them by index.
constexpr Slot kCivilSlots[] = {
    {{-330, 350}, kSmallestButton}, {{-210, 384}, kSmallestButton}, {{-86, 402}, kSmallestButton}};

// The values index the fills in `ButtonSprite` and are part of its cache key, so a new look needs
// a fill at the same position.
enum class Look { Idle, Offered, Busy };

SpritePtr ButtonSprite(const std::string& icon, Look look) {
  // Sprites are shared under this key. Anything else that came to change the picture would have to
  // go into it too, or two different buttons would get the same one.
  return Shared<Sprite>(fmt::format("Touch/{}/{}", icon, static_cast<int>(look)), [&] {
    const Color fills[] = {Theme::Glass.WithAlpha(0.5f), Theme::Accent, Theme::Light};
    Drawing d;
    // A pressed button swaps its colours: the fill turns light, so the icon has to take the accent
    // colour to stay visible.
    d.Ink(look == Look::Busy ? Theme::Accent : Theme::Light).Stamp(IconDrawing(icon), {50, 50}, 0.6f);
    // The ring's outer edge is at 47.5 + 1.6 = 49.1, just inside the 50 that the drawing has on
    // each side. The disc comes last but goes behind the icon and the ring.
    d.Ring({50, 50}, 47.5f, 3.2f).InkBehind(fills[static_cast<int>(look)]).Disc({50, 50}, 47.5f);
    return d.ToSprite(kSpritePixels);
  });
}

/// Sets an idle and a busy sprite.
void Skin(SpritePtr& idle, SpritePtr& busy, const std::string& icon, Look rest = Look::Idle) {
  idle = ButtonSprite(icon, rest);
  busy = ButtonSprite(icon, Look::Busy);
}

bool IsUsingTouch() { return Input::LastUsed() == InputKind::Touch; }

// Both anchors are the same point and the pivot is the centre, so the offset says where the middle
// of the button goes, whatever its size.
Place Centred(Vec2 anchor, Vec2 offset, float size) { return {anchor, anchor, Anchor::Center, offset, Vec2(size)}; }

// `T` is the kind of control to add; it needs a `target`, an `image` and `SetSprites`. The plate
// has no rounding of its own because the sprite brings the round shape.
template <class T>
T& AddRoundButton(Object& parent, std::string name, const std::string& icon, ControlType target, const Place& place) {
  Image& image = AddPlate(parent, std::move(name), kWhite, place, 0);
  T& button = image.object.Add<T>();
  button.target = target;
  button.image = image;
  button.SetSprites(ButtonSprite(icon, Look::Idle), ButtonSprite(icon, Look::Busy));
  return button;
}

/// Names the key or gamepad button that does the same, for those who are not using the screen.
void AddBadge(Object& control, PromptAction action, float height = kBadgeHeight) {
  // Hangs a third of its height below the bottom edge, which is 14 units for the usual 42, so that
  // it covers less of the icon.
  const Ref<Object> badge = AddControlGlyph(control, action, height, Anchor::Bottom, {0, -height / 3});
  control.Add<Watcher>().Watch(IsUsingTouch, [badge](bool touch) { badge->SetActive(!touch); });
}

/// A group that shrinks into its corner while the screen is not being touched.
Object& AddCluster(Object& screen, std::string name, Place place, Vec2 corner) {
  // Scaling works around the pivot. With the pivot in the screen's corner the cluster stays in
  // that corner as it shrinks; with another one it would drift away from the edges.
  place.pivot = corner;
  Object& cluster = AddGroup(screen, std::move(name), place);
  cluster.Add<Watcher>().Watch(IsUsingTouch,
                               [&cluster](bool touch) { cluster.SetLocalScale(Vec3(touch ? 1 : kShrunk)); });
  return cluster;
}

template <class T = TouchButton>
T& AddSlotButton(Object& cluster, std::string name, const std::string& icon, PromptAction action, Slot slot) {
  // One action picks both the control that is sent and the badge that names it, so the two cannot
  // disagree. `at` throws for an action that is not listed, such as `Move` or `Menu`.
  static const std::map<PromptAction, ControlType> kTargets = {
      {PromptAction::Jump, ControlType::Action1},    {PromptAction::Attack, ControlType::RightTrigger},
      {PromptAction::Neck, ControlType::LeftBumper}, {PromptAction::Human, ControlType::LeftTrigger},
      {PromptAction::Mount, ControlType::Action4},   {PromptAction::Roll, ControlType::Action3},
      {PromptAction::Left, ControlType::DPadLeft},   {PromptAction::Up, ControlType::DPadUp},
      {PromptAction::Right, ControlType::DPadRight}, {PromptAction::Down, ControlType::DPadDown}};
  T& button = AddRoundButton<T>(cluster, std::move(name), icon, kTargets.at(action),
                                Centred(Anchor::BottomRight, slot.centre, slot.size));
  AddBadge(button.object, action);
  return button;
}

void AddSprites(TouchButtonManager& touch) {
  // The pairs that rest in the `Offered` look belong to things that are there only at times, and
  // stand out in the accent colour even when not pressed.
  Skin(touch.sprite_Ride_1, touch.sprite_Ride_2, "Horse", Look::Offered);
  Skin(touch.sprite_Gun_1, touch.sprite_Gun_2, "Pistol", Look::Offered);
  Skin(touch.sprite_Go_1, touch.sprite_Go_2, "Door", Look::Offered);
  Skin(touch.sprite_Bread_1, touch.sprite_Bread_2, "Bread", Look::Offered);
  Skin(touch.sprite_Treasure_1, touch.sprite_Treasure_2, "Chest", Look::Offered);
  Skin(touch.sprite_Key_1, touch.sprite_Key_2, "Key", Look::Offered);
  Skin(touch.sprite_Dash_1, touch.sprite_Dash_2, "Dash");
  Skin(touch.sprite_Dash_Robo_1, touch.sprite_Dash_Robo_2, "Robot");
  Skin(touch.sprite_Attack_1, touch.sprite_Attack_2, "Attack");
  Skin(touch.sprite_Fire_1, touch.sprite_Fire_2, "Flame");
  // Not an idle and a busy sprite like the others: these are two icons, wings and landing, both in
  // the idle look.
  touch.sprite_Fly_1 = ButtonSprite("Wing", Look::Idle);
  touch.sprite_Fly_2 = ButtonSprite("Land", Look::Idle);
}

void AddButtons(TouchButtonManager& touch, Object& cluster) {
  using enum PromptAction;
  touch.Button_Jump = AddSlotButton(cluster, "Jump Button", "Jump", Jump, kJumpSlot);
  touch.Button_Jump_Ragdoll = AddSlotButton(cluster, "Get Up Button", "GetUp", Jump, kJumpSlot);
  touch.Button_GoUp = AddSlotButton(cluster, "Climb Button", "ArrowUp", Jump, kDashSlot);
  // Stands where jump is but is only as large as the dash button, 116 instead of 150, the same
  // size as the climb button that goes with it.
  touch.Button_GoDown =
      AddSlotButton(cluster, "Descend Button", "ArrowDown", Human, {kJumpSlot.centre, kDashSlot.size});
  touch.Button_Attack = AddSlotButton<TouchToggleControl>(cluster, "Attack Button", "Attack", Attack, kAttackSlot);
  touch.Button_Dash = AddSlotButton<TouchToggleControl>(cluster, "Dash Button", "Dash", Human, kDashSlot);
  touch.Button_Grab = AddSlotButton<TouchToggleControl>(cluster, "Grab Button", "Hand", Human, kDashSlot);
  touch.Button_Neck = AddSlotButton<TouchToggleControl>(cluster, "Neck Button", "Neck", Neck, kNeckSlot);
  touch.Button_Neck_Bread = AddSlotButton(cluster, "Be Deer Button", "Deer", Neck, kNeckSlot);
  touch.Button_Fly = AddSlotButton(cluster, "Fly Button", "Wing", Neck, kNeckSlot);
  // The manager has two fields for what is one button here, so changing the sprites through either
  // changes the same picture.
  touch.Button_Action = touch.Button_ActionSprite =
      AddSlotButton(cluster, "Action Button", "Horse", Mount, kActionSlot);
  // Replaces the sprites that `AddSlotButton` has just set, since this button rests in the
  // `Offered` look. `AddSprites` must have run by now.
  touch.Button_Action->SetSprites(touch.sprite_Ride_1, touch.sprite_Ride_2);
  touch.Button_Left = AddSlotButton(cluster, "Greet Button", "Speech", Left, kCivilSlots[0]);
  touch.Button_Up = AddSlotButton(cluster, "Befriend Button", "Deer", Up, kCivilSlots[1]);
  touch.Button_Right = AddSlotButton(cluster, "Dance Button", "Note", Right, kCivilSlots[2]);
}

// Takes the panel as a pointer to a member and looks up the HUD at each call, because the prompts
// are made after the touch controls, which they need. Without a HUD the answer is no.
bool HudShows(Ref<UIAnimation> UIManager::*panel) {
  const Ref<UIManager> hud = UIManager::Instance();
  return hud && (*hud.*panel)->IsActive();
}

/// The buttons that no rule switches: they follow the player's state or the HUD's prompts.
void AddSituationButtons(TouchButtonManager& touch, Object& cluster) {
  // Here a button can follow a prompt, the reverse of `FollowTouchButtons`, where prompts follow
  // buttons. A prompt tied to a button in both directions would wait for itself.
  Watcher& watcher = touch.object.Add<Watcher>();
  const auto showWhile = [&](TouchButton& button, std::function<bool()> condition) {
    watcher.Watch(std::move(condition), [&button](bool on) { button.SetAcitive(on); });
  };
  showWhile(AddSlotButton(cluster, "Roll Button", "Roll", PromptAction::Roll, kExtraSlot),
            [] { return VandrelManager::CurrentSTATEValue() == VSTATE::Human; });
  showWhile(AddSlotButton(cluster, "Detonate Button", "Bomb", PromptAction::Down, kExtraSlot),
            [] { return HudShows(&UIManager::SushiExplodeButton); });
  // Shares the prompt for jumping, but leaves the field to the climb button when that one is
  // enabled.
  showWhile(AddSlotButton(cluster, "Bike Jump Button", "Jump", PromptAction::Jump, kJumpSlot),
            [&touch] { return HudShows(&UIManager::JumpButton) && !touch.Button_GoUp->IsEnabled(); });
}

}  // namespace

// Gives the button no badge and no cluster: it shrinks only if the parent it is put in does.
TouchButton& AddTouchButton(Object& parent, std::string name, const std::string& icon, ControlType target, Vec2 anchor,
                            Vec2 offset, float size) {
  return AddRoundButton<TouchButton>(parent, std::move(name), icon, target, Centred(anchor, offset, size));
}

TouchStick& AddTouchStick(Object& screen) {
  // The area that takes the finger is much larger than the stick that is drawn: it ends at 45% of
  // the width and 75% of the height. That is why `TouchStick` sits on the area and gets the base
  // and the knob as references.
  Object& area = AddCluster(screen, "Stick Area", {.anchorMax = {0.45f, 0.75f}}, Anchor::BottomLeft);
  Object& base =
      AddPlate(area, "Stick", Theme::Glass.WithAlpha(0.3f), Centred(Anchor::BottomLeft, {160, 150}, 200), Image::kRound)
          .object;
  AddPlate(base, "Rim", Theme::Light.WithAlpha(0.8f), {}, Image::kRound).ringWidth = 4;
  Image& knob = AddPlate(base, "Knob", Theme::Light.WithAlpha(0.85f), Place::Sized(92, 92), Image::kRound);
  AddBadge(base, PromptAction::Move);
  TouchStick& stick = area.Add<TouchStick>();
  stick.base = base.Get<UiRect>();
  stick.knob = knob.object.Get<UiRect>();
  return stick;
}

TouchButton& AddPauseButton(Object& screen) {
  // The picture is smaller than the area that takes a finger.
  Object& area = AddGroup(screen, "Pause Button", Place::At(Anchor::TopRight, {}, Vec2(kSmallestButton)));
  TouchButton& button = area.Add<TouchButton>();
  button.target = ControlType::Command;
  // The inset of 19 on each side leaves a face of 104 - 2 * 19 = 66 units.
  button.image = AddPlate(area, "Face", kWhite, Place::Fill(19), 0);
  button.SetSprites(ButtonSprite("Pause", Look::Idle), ButtonSprite("Pause", Look::Busy));
  // This button is in no cluster and keeps its size, so its badge is made small from the start: 42
  // * 0.62 is about 26, the size of the other badges once their cluster has shrunk.
  AddBadge(button.image->object, PromptAction::Menu, kBadgeHeight * kShrunk);
  return button;
}

TouchButtonManager& AddTouchControls(Scene& scene) {
  Object& screen = AddScreen(scene.Create("Touch Controls"), CanvasOrder::TouchControls);
  TouchButtonManager& touch = screen.Add<TouchButtonManager>();
  // Covers the right half of the screen, the side on which the button cluster lies as well.
  AddGroup(screen, "Look Pad", {.anchorMin = {0.5f, 0}}).Add<TouchLookPad>();
  touch.Stick = AddTouchStick(screen);
  AddPauseButton(screen);
  touch.ButtonParent = AddCluster(screen, "Buttons", {}, Anchor::BottomRight);
  AddSprites(touch);
  AddButtons(touch, *touch.ButtonParent);
  AddSituationButtons(touch, *touch.ButtonParent);
  return touch;
}

}  // namespace vandrel
