/*
 * Exercises menu selection, the mapping of keys and pad to actions, and the animations that bring
 * panels in and out. The menu tests share three buttons, A, B and C, which add their letter to a
 * string when chosen, so that string records both the choices and their order. The mark shows the
 * selection separately from the choice. The panel tests run on engine time without a full game,
 * which lets them stop the clock and look between frames.
 */
#include "content/screens/kit/menu_kit.h"
#include "framework/ui/input_utility.h"
#include "framework/ui/menu/selectable_button_manager.h"
#include "framework/ui/ui_animation.h"
#include "play/play_through.h"

namespace vandrel {
namespace {

const SceneRecipe kEmpty("Test/No Menus", [](Scene&) {});

class MenuTest : public testing::Test {
 protected:
  MenuTest() {
    for (const char* name : {"A", "B", "C"})
      AddMenuButton(menu.body, name, Verbatim(name), [this, name] { chosen += name; });
    // Opened after the buttons are added. The selection then begins at A.
    menu.parent.Open();
    game.RunFrame();
  }

  /// The names of the buttons whose mark shows.
  std::string Marked() {
    // Joins the names of all marked buttons, so two marks at once would read as "AB" and fail the
    // test.
    std::string names;
    for (const auto& button : menu.parent.SelectableButtonList) {
      if (button->selectedMark->ActiveSelf()) names += button->object.Name();
    }
    return names;
  }

  // Built first, since the menu below is created in the running game.
  PlayThrough game{{.scene = "Test/No Menus"}};
  Menu menu = AddMenu(AddScreen(Object::Create("Screen")), "Menu", {}, 400);
  std::string chosen;
};

TEST_F(MenuTest, EachPressMovesOneStepAndTheEndsWrap) {
  // Each command goes on from the mark before it. Up from A wraps to C and Down wraps back to A,
  // while Left does nothing. Holding the pad or the stick for a second moves no further than the
  // first step.
  const std::pair<const char*, const char*> steps[] = {
      {"key Up", "C"},           {"key Down", "A"},           {"key Left", "A"}, {"pad DPadDown 1", "B"},
      {"wait 1", "B"},           {"pad LeftStick 0 -1", "C"}, {"wait 1", "C"},   {"pad LeftStick 0 0", "C"},
      {"pad LeftStick 0 1", "B"}};
  for (const auto& [command, marked] : steps) {
    game.Do(command);
    EXPECT_EQ(Marked(), marked) << command;
  }
  // Goes more than a full round: from B at index 1, five steps back is -4, which wraps to 2, the
  // index of C.
  SelectableButtonManager::Change(-5);
  game.Do("key Return");
  EXPECT_EQ(chosen, "C");
}

TEST_F(MenuTest, AClickOrTapChoosesOnlyWhatItLandsOn) {
  game.Do("mouse 0.5 0.5");
  EXPECT_EQ(Marked(), "B");
  for (const char* line : {"mouse 0.1 0.1 left down", "mouse 0.1 0.1 left up", "click C", "touch 0 0.1 0.1",
                           "touch 0 up", "mouse 0.5 0.5 left down"}) {
    game.Do(line);
  }
  // Up moves the mark off B, but the press still chooses the button under the mouse. The choice is
  // made on the press, since this last one is never released.
  for (const char* line : {"mouse 0.5 0.5 left up", "key Up", "mouse 0.5 0.5 left down"}) game.Do(line);
  EXPECT_EQ(chosen, "CBB");
}

TEST_F(MenuTest, AClosedMenuTakesNoInput) {
  menu.parent.Open();
  // Opening a menu that is already open must not list its buttons twice.
  EXPECT_EQ(SelectableButtonManager::Instance()->SelectableButtonList.size(), 3);
  menu.parent.Close();
  game.Do("key Space");
  EXPECT_EQ(chosen, "");
  EXPECT_FALSE(SelectableButtonManager::ExistButtons());
}

TEST(InputUtility, TheKeysDriveTheStickOnlyWhileItRests) {
  PlayThrough game({.scene = "Test/No Menus"});
  for (const char* line : {"key W down", "key A down", "key D down"}) game.Do(line);
  // A and D cancel each other, which leaves only W.
  EXPECT_EQ(InputUtility::LeftStick(), Vec2(0, 1));
  game.Do("pad LeftStick 1 0");
  game.Do("pad RightStick 0 1");
  // W is still held, but the moving stick replaces the keys instead of adding to them.
  EXPECT_EQ(InputUtility::LeftStick(), Vec2(1, 0));
  // The right stick's vertical axis comes out reversed.
  EXPECT_EQ(InputUtility::RightStick(), Vec2(0, -1));

  game.Do("pad LeftBumper 1");
  EXPECT_TRUE(InputUtility::GetButtonDown("Neck"));
  EXPECT_FALSE(InputUtility::GetButton("Photo"));
  game.Do("pad LeftBumper 0");
  EXPECT_TRUE(InputUtility::GetButtonUp("Neck"));
}

using PanelAnimation = EngineTest;

TEST_F(PanelAnimation, SlidesInOnceAndVanishesAtTheNextUpdate) {
  const Vec3 shown{10, 20, 0};
  UIAnimation& panel = Make<UIAnimation>(shown);
  panel.move = {100, 0, 0};
  panel.object.SetActive(false);

  panel.Activate();
  EXPECT_TRUE(Near(panel.object.LocalPosition(), shown + panel.move));
  RunSeconds(0.2);
  panel.Activate();
  RunSeconds(0.15);
  // The second Activate came 0.2 seconds into the slide. Had it started over, the panel would be
  // only 0.15 seconds in and still short of its place.
  EXPECT_TRUE(Near(panel.object.LocalPosition(), shown));

  panel.Disactivate();
  panel.Activate();
  RunFrames();
  // Hiding takes effect at the next update, and the Activate in between does not cancel it.
  EXPECT_FALSE(panel.IsActive());

  // With the clock stopped there is no slide and no next update to wait for, so both changes must
  // happen at once.
  Time::SetScale(0);
  panel.Activate();
  EXPECT_TRUE(Near(panel.object.LocalPosition(), shown));
  panel.Disactivate();
  EXPECT_FALSE(panel.IsActive());
}

TEST_F(PanelAnimation, APopupShownAgainWhileLeavingStays) {
  UIAnimationPopup& popup = Make<UIAnimationPopup>();
  popup.move = {0, 50, 0};
  Time::SetScale(0);
  popup.Disactivate();
  RunSeconds(0.1);
  // A popup takes time to leave, even with the clock stopped. Showing it in that time must cancel
  // the leaving, or it would be gone after the next half second.
  popup.Activate();
  RunSeconds(0.5);
  EXPECT_TRUE(popup.IsActive());
  EXPECT_TRUE(Near(popup.object.LocalPosition(), kZero));
  popup.Disactivate();
  RunSeconds(0.5);
  EXPECT_FALSE(popup.IsActive());
}

}  // namespace
}  // namespace vandrel
