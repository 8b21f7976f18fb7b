/*
 * Puts a button, a look pad and a stick on one screen and checks which control answers to fingers
 * and to the mouse. Input enters as touches and mouse moves, and is read back from the active
 * device as a game would read it. The button lies inside the pad's rectangle, so a press there has
 * to go to the button alone.
 */
#include "packages/touch/touch_button.h"
#include "packages/touch/touch_stick.h"
#include "support/widget_test.h"

namespace vandrel {
namespace {

class TouchControlsTest : public WidgetTest {
 protected:
  TouchControlsTest() {
    stick.base = AddRect(stick.object, "Base", Place::Sized(200, 200));
    // Without a dead zone a half push reads as 0.5.
    stick.deadZone = 0;
  }

  static bool IsJumping() { return Input::ActiveDevice().Control(ControlType::Action1).IsPressed(); }

  static constexpr Vec2 kOnButton{1150, 150};
  TouchButton& button = AddRect(screen, "Button", Box(1100, 100, 100, 100)).object.Add<TouchButton>();
  TouchLookPad& pad = AddRect(screen, "Pad", Box(640, 0, 640, 720)).object.Add<TouchLookPad>();
  TouchStick& stick = AddRect(screen, "Stick", Box(0, 0, 600, 600)).object.Add<TouchStick>();
};

TEST_F(TouchControlsTest, ThreeFingersMoveLookAndPressAtOnce) {
  Finger(1, {100, 100});
  EXPECT_TRUE(IsZero(Input::ActiveDevice().LeftStick())) << "the stick comes to the finger";
  Finger(1, {100, 150});
  Finger(2, kOnButton);
  Finger(2, {700, 600});  // Sliding off neither releases the button nor turns the view.
  EXPECT_TRUE(IsZero(Input::ActiveDevice().RightStick()));

  Finger(3, {800, 400});
  // The whole drag arrives in one event. It covers 72 of 720 pixels, the screen's height, or 0.1.
  // The stick spreads it over several frames, so the sum of stick times frame time is what must
  // match.
  host.Post(TouchEvent{3, {872, 400}, true});
  float turned = 0;
  for (int frame = 0; frame < 30; ++frame) {
    RunFrames();
    turned += Input::ActiveDevice().RightStick().x * Time::UnscaledDelta();
  }
  EXPECT_NEAR(turned, 0.1f * pad.secondsPerScreen, 1e-3f) << "a quick drag loses nothing";
  // The finger went 50 pixels up on a base with a radius of 100.
  EXPECT_TRUE(Near(Vec3(Input::ActiveDevice().LeftStick(), 0), {0, 0.5f, 0}));
  EXPECT_TRUE(IsJumping());

  Finger(1, {100, 150}, false);
  Finger(2, {700, 600}, false);
  EXPECT_TRUE(IsZero(Input::ActiveDevice().LeftStick()) && IsZero(stick.base->Position()));
  EXPECT_FALSE(IsJumping());
}

TEST_F(TouchControlsTest, NothingHiddenCoveredOrDestroyedHoldsAControl) {
  const auto tapJumps = [&] {
    Finger(1, kOnButton);
    const bool jumped = IsJumping();
    Finger(1, kOnButton, false);
    return jumped;
  };
  screen.Get<Canvas>()->SetEnabled(false);
  EXPECT_FALSE(tapJumps());
  screen.Get<Canvas>()->SetEnabled(true);
  Object& menu = Solid(screen, {}).object;
  EXPECT_FALSE(tapJumps());
  menu.Destroy();
  EXPECT_TRUE(tapJumps());

  Finger(1, kOnButton);
  // The finger is still down when the button goes, so no lift will release the jump.
  screen.Destroy();
  RunFrames();
  EXPECT_FALSE(IsJumping());
}

TEST_F(TouchControlsTest, TheMousePressesButtonsButStillAttacksOverTheLookPad) {
  for (const auto& [at, onButton] : {std::pair{kOnButton, true}, {Vec2(800, 400), false}, {Vec2(50, 550), false}}) {
    MoveMouse(at);
    HoldMouse(true);
    EXPECT_EQ(IsJumping(), onButton);
    EXPECT_EQ(Input::Button("Attack").IsPressed(), !onButton);
    HoldMouse(false);
  }
}

}  // namespace
}  // namespace vandrel
