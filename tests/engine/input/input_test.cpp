/*
 * Posts raw key, mouse, touch and pad events to the host and checks what Input reports in the
 * frames that follow. Posted events take effect when a frame runs, so the checks come after
 * RunFrames.
 */
#include "engine/input/input.h"

#include "support/engine_test.h"

namespace vandrel {
namespace {

using InputTest = EngineTest;

TEST_F(InputTest, ATapShorterThanAFrameIsStillSeen) {
  // Both events arrive before the same frame, so the release has to be kept back for the frame
  // after.
  for (bool down : {true, false}) host.Post(KeyEvent{Key::Space, down});
  RunFrames();
  EXPECT_TRUE(Input::Button("Jump").WasPressed());
  RunFrames();
  EXPECT_TRUE(Input::Button("Jump").WasReleased());

  for (bool down : {true, false}) host.Post(TouchEvent{4, {10, 10}, down});
  for (TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
    RunFrames();
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].phase, phase);
  }
}

TEST_F(InputTest, AClaimedClickDoesNotAttackButTheNextOneDoes) {
  for (bool claimed : {true, false}) {
    host.Post(MouseButtonEvent{MouseButton::Left, true});
    RunFrames();
    // The claim comes after the frame has taken the press in, and it hides the matching release
    // too.
    if (claimed) Input::ClaimMousePress();
    EXPECT_EQ(Input::Button("Attack").WasPressed(), !claimed);
    host.Post(MouseButtonEvent{MouseButton::Left, false});
    RunFrames();
    EXPECT_EQ(Input::Button("Attack").WasReleased(), !claimed);
  }
}

TEST_F(InputTest, TheDeviceUsedLastIsActiveAndAnUnpluggedOneLetsGo) {
  Input::TouchDevice().SetStick(Stick::Left, {1, 0});
  RunFrames();
  EXPECT_EQ(Input::Axis("Horizontal"), 1);

  host.Post(PadControlEvent{3, ControlType::RightTrigger, 1});
  RunFrames();
  EXPECT_EQ(Input::ActiveDevice().Id(), 3);
  EXPECT_EQ(Input::LastUsed(), InputKind::Gamepad);

  host.Post(PadUnpluggedEvent{3});
  RunFrames();
  // The unplugged pad stays active for one more frame, so that a held control is seen as released.
  EXPECT_TRUE(Input::ActiveDevice().Control(ControlType::RightTrigger).WasReleased());
  RunFrames();
  EXPECT_EQ(Input::GamepadCount(), 0);
  EXPECT_EQ(&Input::ActiveDevice(), &Input::TouchDevice());
}

}  // namespace
}  // namespace vandrel
