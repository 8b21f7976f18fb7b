// The HUD's prompts and notices.

#include "content/screens/hud/hud_parts.h"
#include "content/screens/kit/prompts.h"
#include "framework/platform_switches.h"
#include "framework/save/saving_off_notice.h"
#include "framework/scene_managers.h"
#include "framework/ui/menu/modal_screen.h"
#include "framework/ui/touch/touch_button_manager.h"
#include "framework/ui/ui_animation.h"
#include "framework/ui/watcher.h"
#include "packages/localization/localized_text.h"
#include "player/human/climbing/climbing_ability.h"
#include "player/human/kestova.h"
#include "player/human/v_human.h"
#include "player/vandrel_manager.h"

namespace vandrel {
namespace {

// Shared by the notice column and its cards, so that a card always spans its column.
constexpr float kNoticeWidth = 520;
constexpr float kTutorialSeconds = 12;

// Mounting and getting off are offered as the same `SubAction::Ride`; this state tells the two
// prompts apart.
bool IsRiding() { return VandrelManager::CurrentSTATEValue() == VSTATE::Ride; }

// Makes one card and returns its animation, which the caller keeps in the manager's field. The
// icon takes 16 to 68 units from the left edge, so the text inset of 82 leaves a gap of 14 after
// it.
UIAnimation& AddNotice(Object& column, std::string name, const Words& words, const char* icon, Color iconColor) {
  Image& card = AddPlate(column, std::move(name), Theme::Paper, Place::Sized(kNoticeWidth, 84), 22);
  card.shadow = {Palette::Black.WithAlpha(0.3f), {0, -4}, 8};
  AddIcon(card.object, icon, Place::At(Anchor::Left, {16, 0}, {52, 52}), iconColor);
  AddLabel(card.object, words, Place::Inset(82, 8, 18, 8), {.size = 24, .align = Anchor::Left});
  // Notices hang from the top of the screen and come in from 60 units above; the prompts at the
  // bottom use a negative offset for the same reason.
  return Slides(card.object, {0, 60});
}

/// Over the game, while what the player does is not being kept, so that a save that fails does not go unseen.
void AddSavingNotice(UIManager& hud, Object& column) {
  // Not made with `AddNotice`, because this card does not slide and its text is smaller on a
  // taller card: 22 on 96, against 24 on 84.
  Image& card = AddPlate(column, "Not Saved", Theme::Paper, Place::Sized(kNoticeWidth, 96), 22);
  card.shadow = {Palette::Black.WithAlpha(0.3f), {0, -4}, 8};
  AddIcon(card.object, "Warning", Place::At(Anchor::Left, {16, 0}, {52, 52}), Theme::Danger);
  const Text& label =
      AddLabel(card.object, "saving.failed", Place::Inset(82, 8, 18, 8), {.size = 22, .align = Anchor::Left});
  // The component sits on the HUD's object, not on the card that it is given. It takes the
  // `LocalizedText` and not the `Text`, so whatever it says goes through a term.
  SavingOffNotice& notice = hud.object.Add<SavingOffNotice>();
  notice.notice = card.object;
  notice.label = label.object.Get<LocalizedText>();
}

// Both outcomes are labels in one row, and `CivilDeerifyTexts` is read by position: 0 is
// befriended, 1 is dismissed. Keep the order of the terms when adding to them.
void AddCivilPanel(UIManager& hud, Object& column) {
  hud.CivilPanel = AddRow(column, "Civilian", Place::Sized(kNoticeWidth, 48)).Get<UiRect>();
  for (const char* term : {"hud.befriended", "hud.dismissed"}) {
    hud.CivilDeerifyTexts.push_back(AddLabel(hud.CivilPanel->object, term, {}, {.overGame = true}).object);
  }
  // `back()` is the dismissed label here, so the row starts out with just the befriended one
  // active.
  hud.CivilDeerifyTexts.back()->SetActive(false);
}

/// Shows each prompt while the touch button that stands for the same thing is offered.
void FollowTouchButtons(UIManager& hud, TouchButtonManager& touch, UIAnimation& openPrompt) {
  // The conditions stay in this watcher long after the function has returned. They hold `hud` and
  // `touch` by reference, so both have to live as long as the watcher does.
  Watcher& watcher = hud.object.Add<Watcher>();
  // The panel is captured as a `Ref` by value, as it stands at this moment. A field of the manager
  // that is filled in later would not reach the watcher.
  const auto showWhile = [&](Ref<UIAnimation> panel, std::function<bool()> condition) {
    watcher.Watch(std::move(condition), [panel](bool on) { panel->SetActive(on); });
  };
  const auto showWith = [&](Ref<UIAnimation> panel, Ref<TouchButton> button) {
    showWhile(panel, [button] { return button->IsEnabled(); });
  };
  // One press does one thing, so only the first of these is named.
  const auto offered = [&touch]() -> std::optional<SubAction> {
    using enum SubAction;
    // The order is the priority. With both Gun and Ride active the loop returns Gun, so the equip
    // prompt shows and the ride prompt stays away, although both name the same key.
    for (const SubAction action : {Treasure, Gun, Ride, Go, Bread, Key}) {
      if (touch.IsActionActive(action)) return action;
    }
    return std::nullopt;
  };

  // `[=]` copies `offered`, which itself still refers to `touch`. The action is the same in this
  // line and the next, and `IsRiding` makes sure that at most one of the two prompts is up.
  showWhile(hud.RideButton, [=] { return offered() == SubAction::Ride && !IsRiding(); });
  showWhile(hud.GetOffButton, [=] { return offered() == SubAction::Ride && IsRiding(); });
  showWhile(hud.EquipButton, [=] { return offered() == SubAction::Gun; });
  showWhile(hud.ZoneButton, [=] { return offered() == SubAction::Go || offered() == SubAction::Bread; });
  // Chests and locks share one prompt. The manager has no field for it, which is why it comes in
  // as a parameter.
  showWhile(openPrompt, [=] { return offered() == SubAction::Treasure || offered() == SubAction::Key; });
  // From here to the fly prompt the conditions do not ask for the offered action. Unequipping
  // shows for as long as its timer has any fill left.
  showWhile(hud.UnequipButton, [&hud] { return hud.UnequipTimer->fillAmount > 0; });
  showWhile(hud.RoboButton, [&hud] { return hud.TargetRobo->IsActive(); });
  // Flying gives way to climbing: when both touch buttons are enabled, the up and down prompt is
  // the one that shows.
  showWhile(hud.DragonFlyButton, [&touch] { return touch.Button_Fly->IsEnabled() && !touch.Button_GoUp->IsEnabled(); });
  showWith(hud.HaveButton, touch.Button_Grab);
  showWith(hud.GetUpButton, touch.Button_Jump_Ragdoll);
  showWith(hud.BeDeerButton, touch.Button_Neck_Bread);
  showWith(hud.UpDownButton, touch.Button_GoUp);
  // The befriend button alone decides for the whole panel, so greeting and dancing appear and go
  // with it.
  showWith(hud.CivilButtonsPanel, touch.Button_Up);
}

/// Under a screen that is up, the game's prompts would promise what the keys do not do; the screen's own prompt takes
/// their place.
void HideUnderScreens(UIManager& hud, Object& prompts) {
  // Hiding by alpha leaves the active flags alone. The watchers go on switching the prompts
  // underneath, the right ones are there when the screen closes, and code that asks a panel
  // whether it is active gets the same answer as before.
  CanvasGroup& group = prompts.Add<CanvasGroup>();
  hud.object.Add<Watcher>().Watch(ModalScreen::IsAnyUp, [&group](bool covered) { group.alpha = covered ? 0 : 1; });
}

bool IsHuman() { return VandrelManager::StateEquals(VSTATE::Human); }

/// Whether the human form hangs from a ledge.
bool IsOnALedge() {
  const Ref<VandrelManager> player = VandrelManager::Instance();
  // The player has to be checked before `VHumanScript` is followed, and the form before the body
  // is looked up.
  if (!player || !IsHuman()) return false;
  const Ref<Kestova> body = player->VHumanScript->object.Get<Kestova>();
  // `dynamic_cast` gives null for a null pointer as well as for another kind of ability, so having
  // no active ability also counts as not hanging.
  return body && dynamic_cast<const ClimbingAbility*>(body->ActiveAbility().Get()) != nullptr;
}

/// Upright the deer has no long neck, so the neck's hint is only for the deer; hanging from a ledge, the hint says how
/// to get off it.
void FollowTheForm(UIManager& hud, Object& neckHint, Object& ledgeHint) {
  // Off from the start, without waiting for the watcher to find that nobody hangs from a ledge.
  ledgeHint.SetActive(false);
  Watcher& watcher = hud.object.Add<Watcher>();
  watcher.Watch([] { return !IsHuman(); }, [&neckHint](bool on) { neckHint.SetActive(on); });
  watcher.Watch(IsOnALedge, [&ledgeHint](bool on) { ledgeHint.SetActive(on); });
}

}  // namespace

// Fills the manager's prompt fields first and only then adds the watchers, which copy those
// fields. The jump, flight unit and detonate prompts get no condition here; other code has to
// switch them.
void AddPromptPanels(UIManager& hud, TouchButtonManager& touch) {
  using enum PromptAction;
  Object& column = AddColumn(hud.object, "Prompts", Place::At(Anchor::Bottom, {0, Theme::Margin}, {1, kFit}), 8);
  const auto add = [&](const char* name, const std::vector<PromptEntry>& entries) -> UIAnimation& {
    return Slides(AddPrompt(column, name, entries), {0, -50});
  };
  // These three go at the side, where they hide neither the deer nor whom it is looking at.
  const Place side = Place::At(Anchor::Left, {Theme::Margin, 40}, {kFit, kFit});
  hud.CivilButtonsPanel = Slides(AddColumn(hud.object, "Civilian Prompts", side, 6), {-200, 0});
  // Each entry becomes a prompt of its own, one below the other, and its term doubles as the name
  // of the object.
  for (const PromptEntry& entry : {PromptEntry{Left, "hud.greet"}, {Up, "hud.befriend"}, {Right, "hud.dance"}}) {
    AddPrompt(hud.CivilButtonsPanel->object, entry.words.term, {entry}, Anchor::Left);
  }
  // Riding, getting off, equipping, unequipping, entering and opening all name `Mount`. What tells
  // them apart is the condition that each gets in `FollowTouchButtons`.
  hud.RideButton = add("Ride Prompt", {{Mount, "hud.ride"}});
  hud.GetOffButton = add("Get Off Prompt", {{Mount, "hud.getOff"}});
  hud.EquipButton = add("Equip Prompt", {{Mount, "hud.equip"}});
  hud.UnequipButton = add("Unequip Prompt", {{Mount, "hud.unequip"}});
  hud.ZoneButton = add("Zone Prompt", {{Mount, "hud.enter"}});
  hud.ZoneButton->object.Add<ZoneUIAnimation>();
  UIAnimation& open = add("Open Prompt", {{Mount, "hud.open"}});
  open.object.SetActive(false);
  hud.HaveButton = add("Carry Prompt", {{Human, "hud.carry"}});
  hud.GetUpButton = add("Get Up Prompt", {{Jump, "hud.getUp"}});
  hud.BeDeerButton = add("Be Deer Prompt", {{Neck, "hud.beDeer"}});
  hud.JumpButton = add("Jump Prompt", {{Jump, "hud.jump"}});
  // Jump is also the OK button, whose icon a console would swap.
  hud.JumpButton->object.Add<PSEnterButtonIconChanger>();
  hud.RoboButton = add("Robot Prompt", {{Attack, "hud.fire"}});
  hud.DragonFlyButton = add("Fly Prompt", {{Neck, "hud.fly"}});
  hud.FlightUnitButton = add("Flight Unit Prompt", {{Jump, "hud.fly"}});
  hud.UpDownButton = add("Up Down Prompt", {{Jump, "hud.climb"}, {Human, "hud.descend"}});
  hud.SushiExplodeButton = add("Detonate Prompt", {{Down, "hud.detonate"}});
  // Has to stay below the last `add`: a panel made after this call would be captured as an empty
  // reference.
  FollowTouchButtons(hud, touch, open);
  HideUnderScreens(hud, column);
  // The civilian prompts are not children of the column, so its group does not reach them and they
  // need one of their own.
  HideUnderScreens(hud, hud.CivilButtonsPanel->object);
}

void AddNoticePanels(UIManager& hud, bool showTutorial) {
  // Starts 116 units down, just under the 110 that `Hud::screen` leaves free at the top centre.
  Object& column = AddColumn(hud.object, "Notices", Place::At(Anchor::Top, {0, -116}, {kNoticeWidth, kFit}));
  AddSavingNotice(hud, column);
  hud.CautionZone_Reset = AddNotice(column, "Reset Caution", "hud.cautionReset", "Warning", Theme::Accent);
  hud.CautionZone_Dog = AddNotice(column, "Dog Caution", "hud.cautionDog", "Lock", Theme::Danger);
  hud.CautionZone_TimeTravel = AddNotice(column, "Time Travel Caution", "hud.cautionTime", "Clock", Palette::Purple);
  hud.EnemyEditorVoice = AddNotice(column, "Editor Voice", "hud.editorVoice", "Speech", Palette::Blue);
  hud.DevelopperComment = AddNotice(column, "Developer Comment", "hud.developerComment", "Speech", Palette::Teal);
  hud.UnderDevMark = AddNotice(column, "Under Construction", "hud.underConstruction", "Warning", Palette::Gold);
  hud.CamDistanceButton = AddNotice(column, "Camera Distance", "hud.cameraDistance", "Zoom", Theme::Ink);
  AddCivilPanel(hud, column);

  using enum PromptAction;
  Object& hints = AddColumn(column, "Tutorial", Place::Sized(kFit, kFit), 8);
  auto& tutorial = hints.Add<TutorialManager>();
  tutorial.IsPlayingTutorial = showTutorial;
  tutorial.content = hints;
  // The order counts: 0 is moving, 1 the neck and 2 the ledge, and the call below picks the last
  // two by index.
  tutorial.CheckMarks = {AddPrompt(hints, "Move Hint", {{Move, "controls.move"}, {Look, "controls.look"}}),
                         AddPrompt(hints, "Neck Hint", {{Neck, "hud.neckHint"}}),
                         AddPrompt(hints, "Ledge Hint", {{Move, "hud.climbUp"}, {Roll, "hud.letGo"}})};
  FollowTheForm(hud, *tutorial.CheckMarks[1], *tutorial.CheckMarks[2]);
  hud.TutorialPanel = Slides(hints, {0, 60});
  // Only the hints are hidden under a screen. The notices in the outer column, the one on saving
  // among them, are not in this group.
  HideUnderScreens(hud, hints);
  hints.SetActive(showTutorial);
  // Runs without the tutorial too, where it switches off a panel that is already off. The panel is
  // looked up when the time is over, not now.
  hud.After(kTutorialSeconds, [&hud] { hud.TutorialPanel->SetActive(false); });
}

}  // namespace vandrel
