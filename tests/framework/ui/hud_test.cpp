/*
 * Checks which touch buttons, notices and prompts the HUD shows as the player's situation changes.
 * The tests call the touch button and UI managers directly, as the game would on entering a zone
 * or vehicle, and then read the visible buttons or the state of the input. Situations overlap and
 * build on each other, so most tests go through a table in a fixed order. Where a change reaches a
 * button only with a later update, frames are run before the check.
 */
#include "engine/core/enum.h"
#include "engine/ui/text.h"
#include "framework/save/save_key_utility.h"
#include "framework/ui/input_utility.h"
#include "framework/ui/touch/touch_button_manager.h"
#include "framework/ui/ui_manager.h"
#include "play/play_through.h"

namespace vandrel {
namespace {

class HudTest : public testing::Test {
 protected:
  HudTest() { game.Wait(0.1); }

  /// The visible touch buttons, without the "Button" in their names.
  std::string Shown() const {
    std::string names;
    for (const Ref<TouchButton>& button : touch->ButtonParent->GetAllInChildren<TouchButton>()) {
      // Cuts at the last space, so "Get Up Button" gives "Get Up". A name without a space would be
      // kept whole.
      names += button->object.Name().substr(0, button->object.Name().rfind(' ')) + ";";
    }
    return names;
  }

  // Must stay ahead of the two references below, because members are initialized in order and the
  // managers come from this scene.
  PlayThrough game{{.scene = "Test/HUD"}};
  Ref<UIManager> hud = UIManager::Instance();
  Ref<TouchButtonManager> touch = TouchButtonManager::Instance();
};

TEST_F(HudTest, TheTouchButtonsFollowTheSituation) {
  // Each step starts from the state the last one left. While the ragdoll is on, only Get Up shows
  // and offering Grab changes nothing; when it ends, Dash and Action appear. A vehicle hides
  // everything in the same way, until flying the car brings Climb and Descend.
  const std::pair<std::function<void()>, const char*> kSteps[] = {
      {[] {}, "Jump;Attack;Dash;"},
      {[&] { touch->ButtonSetActive_Grab(true); }, "Jump;Attack;Grab;"},
      {[&] { touch->ButtonSetActiove_Ragdoll(true); }, "Get Up;"},
      {[&] { touch->ButtonSetActive_Grab(true); }, "Get Up;"},
      {[&] { touch->ButtonSetActiove_Ragdoll(false); }, "Jump;Attack;Dash;Action;"},
      {[&] { touch->ButtonSetActive_Action(false, SubAction::Ride); }, "Jump;Attack;Dash;"},
      {[&] { touch->ButtonSetActive_Dragon(true); }, "Attack;Fly;"},
      {[&] { touch->Fly(true); }, "Climb;Descend;Attack;Fly;"},
      {[&] { touch->ButtonSetActive_Dragon(false); }, "Jump;Attack;Dash;"},
      {[&] { touch->ButtonSetActive_Vehicle(true); }, ""},
      {[&] { touch->ButtonSetActive_Grab(true); }, ""},
      {[&] { touch->ButtonSetActive_Car_Fly(true); }, "Climb;Descend;"},
  };
  for (const auto& [change, expected] : kSteps) {
    change();
    EXPECT_EQ(Shown(), expected);
  }
}

TEST_F(HudTest, AToggleHoldsItsActionUntilTappedHiddenOrTheHudGoes) {
  // The canvas release has to be last, because it leaves the HUD switched off and the button can
  // no longer be clicked.
  const std::function<void()> kReleases[] = {
      [&] { game.Do("click \"Attack Button\""); },
      [&] {
        touch->ButtonSetActive_Vehicle(true);
        touch->ButtonSetActive_Vehicle(false);
      },
      [] { UIManager::CanvasEnabled(false); },
  };
  for (const auto& release : kReleases) {
    game.Do("click \"Attack Button\"");
    // The tap itself is long over by then, so the action is held by the toggle and not by a
    // finger.
    game.Wait(0.5);
    EXPECT_TRUE(InputUtility::GetButton("Attack"));
    release();
    game.RunFrame();
    EXPECT_FALSE(InputUtility::GetButton("Attack"));
  }
  // With the HUD gone there is no button to click, and the command reports that by throwing.
  EXPECT_THROW(game.Do("click \"Attack Button\""), std::invalid_argument);
}

TEST_F(HudTest, TheActionButtonKeepsTheLookOfWhatWasOfferedLast) {
  touch->ButtonSetActive_Action(true, SubAction::Gun);
  touch->ButtonSetActive_Action(true, SubAction::Treasure);
  touch->ButtonSetActive_Action(false, SubAction::Treasure);
  game.Wait(0.1);
  // Only Treasure was withdrawn. Gun is still on offer, so the button stays enabled, but it keeps
  // the sprite of the later offer.
  EXPECT_TRUE(touch->Button_Action->IsEnabled());
  EXPECT_EQ(touch->Button_Action->image->sprite, touch->sprite_Treasure_1);
  EXPECT_TRUE(hud->EquipButton->IsActive());
}

TEST_F(HudTest, EachZoneShowsItsCautionAndOffersItsAction) {
  // An empty notice means that none of the three shows, and an empty action means that none is
  // offered. EnemyEditor has two rows because reaching level B turns its voice notice into the Go
  // action.
  const struct {
    ZoneType zone;
    bool reachedB;
    Ref<UIAnimation> notice;
    std::optional<SubAction> action;
  } kZones[] = {
      {ZoneType::Othello, false, hud->CautionZone_Reset, SubAction::Go},
      {ZoneType::EnemyEditor, false, hud->EnemyEditorVoice, {}},
      {ZoneType::EnemyEditor, true, {}, SubAction::Go},
      {ZoneType::Bread, false, {}, SubAction::Bread},
      {ZoneType::TimeTravel, false, hud->CautionZone_TimeTravel, {}},
      {ZoneType::DLC_Induction, false, {}, {}},
      {ZoneType::ShowingFish, false, {}, SubAction::Key},
      {ZoneType::DLC_Skin_Bear, false, {}, SubAction::Go},
  };
  for (const auto& row : kZones) {
    SCOPED_TRACE(EnumName(row.zone));
    // Saved before the zone is shown and set anew in each row, so the true from one row does not
    // reach the next.
    SaveKeyUtility::SetIsReachedLV_B(row.reachedB);
    hud->ZoneButtonActive(true, row.zone);
    for (const auto& notice : {hud->CautionZone_Reset, hud->EnemyEditorVoice, hud->CautionZone_TimeTravel}) {
      EXPECT_EQ(notice->IsActive(), notice == row.notice);
    }
    // An empty optional equals no action, so rows without one expect every action to be off.
    for (const SubAction action : EnumValues<SubAction>())
      EXPECT_EQ(touch->IsActionActive(action), action == row.action);
    // Switching off with Other must clear whichever zone was on, not only one of that type.
    hud->ZoneButtonActive(false, ZoneType::Other);
    game.Wait(0.1);
    EXPECT_FALSE(touch->Button_Action->IsEnabled());
  }
}

TEST_F(HudTest, APromptNamesTheControlUsedLast) {
  // Reads the key cap's text, or reports a picture when the glyph has no text below it.
  const auto cap = [&] {
    const Ref<Object> glyph = hud->RideButton->object.FindChild("Glyph");
    const Ref<Text> label = glyph->GetInChildren<Text>();
    return label ? label->text : "a picture";
  };
  touch->ButtonSetActive_Action(true, SubAction::Ride);
  const std::pair<const char*, const char*> kInputs[] = {
      {"key W", "E"}, {"pad Action2 1", "Y"}, {"touch 1 0.8 0.4", "a picture"}};
  for (const auto& [input, expected] : kInputs) {
    game.Do(input);
    EXPECT_EQ(cap(), expected) << input;
  }

  for (const char* step : {"key Escape", "click \"Prompt Style\"", "click \"Option 3\"", "click Resume", "wait 0.1"}) {
    game.Do(step);
  }
  // The chosen style wins over the control used last: the steps used a key and clicks, yet the
  // prompt does not go back to E.
  EXPECT_EQ(cap(), "X");
}

}  // namespace
}  // namespace vandrel
