/*
 * Sends touches, mouse moves, wheel turns and keys to widgets, and checks which of them react and
 * what reaches the game. The counting buttons add to one shared total, so an expected count sums
 * up the test so far. Steps build on the pointer position, focus and scroll position left by the
 * ones before, so their order matters.
 */
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/toggle.h"
#include "support/widget_test.h"

namespace vandrel {
namespace {

class UiPointerTest : public WidgetTest {
 protected:
  Button& CountingButton(Object& parent, const Place& place) {
    Button& button = Solid(parent, place).object.Add<Button>();
    button.clicked.Add([this] { ++clicks; });
    return button;
  }

  int clicks = 0;
};

TEST_F(UiPointerTest, AClickNeedsPressAndReleaseOnAButtonThatNothingBlocks) {
  Object& panel = AddRect(screen, "Panel").object;
  CanvasGroup& group = panel.Add<CanvasGroup>();
  const Button& button = CountingButton(panel, Box(100, 100, 100, 100));
  const Vec2 inside{150, 150};
  Finger(1, inside);
  Finger(1, inside, false);
  RunFrames();
  // The touch has clicked but leaves no hover behind; the mouse click that follows does, and makes
  // the total 2.
  EXPECT_FALSE(button.IsHovered());
  Click(inside);
  EXPECT_EQ(clicks, 2);

  EXPECT_TRUE(button.IsHovered());
  // Pressed on the button but released beside it, so no click is counted.
  HoldMouse(true);
  MoveMouse({400, 400});
  HoldMouse(false);
  EXPECT_FALSE(button.IsHovered());

  // Either flag alone is enough to stop the click, so each is restored before the other is tried.
  for (bool* allowed : {&group.interactable, &group.blocksPointer}) {
    *allowed = false;
    Click(inside);
    *allowed = true;
  }
  Canvas& above = Make<Canvas>();
  above.order = 1;
  Solid(above.object, {});
  Click(inside);
  EXPECT_EQ(clicks, 2);

  above.SetEnabled(false);
  Click(inside);
  // The button works again once the cover is disabled, so it was the cover that held the click
  // back.
  EXPECT_EQ(clicks, 3);
}

TEST_F(UiPointerTest, AMousePressOnAWidgetIsHiddenFromTheGame) {
  Solid(screen, Box(0, 0, 100, 100));
  for (const auto& [at, reachesGame] : {std::pair{Vec2(50), false}, {Vec2(300), true}}) {
    MoveMouse(at);
    HoldMouse(true);
    EXPECT_EQ(Input::Button("Attack").IsPressed(), reachesGame);
    HoldMouse(false);
  }
}

TEST_F(UiPointerTest, TwoFingersWorkASliderAndAToggleAtOnce) {
  Slider& slider = Solid(screen, Box(100, 100, 200, 40)).object.Add<Slider>();
  slider.maxValue = 10;
  const Toggle& toggle = Solid(screen, Box(600, 100, 40, 40)).object.Add<Toggle>();
  Finger(1, {150, 120});
  // A press sets the value at once: (150 - 100) / 200 of 10 is 2.5.
  EXPECT_FLOAT_EQ(slider.Value(), 2.5f);
  Finger(2, {620, 120});
  // The finger leaves the slider but keeps hold of it, so the value goes to its maximum of 10 and
  // no further.
  Finger(1, {900, 500});
  Finger(2, {620, 120}, false);
  EXPECT_EQ(slider.Value(), 10);
  EXPECT_TRUE(toggle.IsOn());
}

TEST_F(UiPointerTest, DraggingAListScrollsItInsteadOfClickingAndFocusScrollsIntoView) {
  Object& view = Solid(screen, Box(0, 300, 200, 200)).object;
  view.Add<UiClip>();
  ScrollView& list = view.Add<ScrollView>();
  // The content is 600 high in a view of 200, which leaves 400 to scroll.
  list.content = AddRect(view, "Content", Place::At(Anchor::Top, {}, {0, 600}));
  CountingButton(list.content->object, Place::At(Anchor::Top, {}, {0, 300}));
  Button& last = CountingButton(list.content->object, Place::At(Anchor::Bottom, {}, {0, 50}));

  Click({100, 250});  // On the part that is cut off.
  Finger(1, {100, 350});
  Finger(1, {100, 450});
  Finger(1, {100, 450}, false);
  EXPECT_EQ(clicks, 0);
  // The finger moved 100 of the 400, so the position goes from 1, the top, to 0.75. The drag began
  // on a button but does not count as a click.
  EXPECT_FLOAT_EQ(list.Position(), 0.75f);

  MoveMouse({100, 400});
  Send(MouseWheelEvent{10});
  // The wheel turn is larger than what is left to scroll, and the position stops at 1.
  EXPECT_EQ(list.Position(), 1);

  last.Focus();
  RunFrames();
  // With the list at its end the last button lies from y = 300 to 350, so this click hits it only
  // if the focus has scrolled it into view.
  Click({100, 325});
  EXPECT_EQ(list.Position(), 0);
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiPointerTest, ADropdownChoosesARowOrClosesOnAClickBesideIt) {
  Dropdown& dropdown = Solid(screen, Box(100, 500, 200, 40)).object.Add<Dropdown>();
  dropdown.options = {"a", "b", "c"};
  dropdown.buildRow = [](Object& row, const std::string&, bool) { row.Add<Image>().catchesPointer = true; };
  CountingButton(screen, Box(800, 100, 100, 100));

  Click({200, 520});
  // Rows are numbered from 0, so this is the third option, "c".
  Click(FindNamed("Option 2")->Get<UiRect>()->ScreenRect().Center());
  EXPECT_EQ(dropdown.Value(), 2);

  Click({200, 520});
  EXPECT_TRUE(dropdown.IsOpen());
  // This point is on the counting button, yet the click just closes the list: clicks stays 0.
  Click({850, 150});
  EXPECT_FALSE(dropdown.IsOpen());
  EXPECT_EQ(dropdown.Value(), 2);
  EXPECT_EQ(clicks, 0);
}

TEST_F(UiPointerTest, AFieldTakesWholeCharactersWhileItHasTheFocus) {
  InputField& field = Solid(screen, Box(0, 0, 200, 40)).object.Add<InputField>();
  // Counts characters, not bytes: "1鹿鹿" is three characters but seven bytes in UTF-8.
  field.lengthLimit = 3;
  field.SetValue("old");
  std::vector<std::string> ended;
  field.editEnded.Add([&](std::string value) { ended.push_back(value); });

  Send(TextEvent{"x"});
  EXPECT_EQ(field.Value(), "old");
  Click({10, 10});
  // The first text after the click replaces "old" instead of being added to it, and the 9 is
  // dropped by the limit.
  Send(TextEvent{"1鹿鹿9"});
  EXPECT_EQ(field.Value(), "1鹿鹿");
  Send(KeyEvent{Key::Backspace, true});
  // Ends the edit and gives up the focus, so editEnded is called once and the x that follows is
  // ignored.
  Send(KeyEvent{Key::Return, true});
  Send(TextEvent{"x"});
  EXPECT_EQ(field.Value(), "1鹿");
  EXPECT_EQ(ended, std::vector<std::string>{"1鹿"});
}

}  // namespace
}  // namespace vandrel
