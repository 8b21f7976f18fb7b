#pragma once

#include "engine/animation/animator.h"
#include "play/play_through.h"
#include "player/human/kestova.h"
#include "player/human/v_human.h"
#include "player/vandrel_manager.h"

namespace vandrel {

/// Plays the human form with the keyboard.
class HumanPlayer : public PlayThrough {
 public:
  explicit HumanPlayer(int fps = 60, std::string scene = "Test/Climbing")
      : PlayThrough({.scene = std::move(scene), .fps = fps}) {
    Wait(0.2);
  }

  static Object& Body() { return VandrelManager::Instance()->VHumanScript->object; }
  static std::string Clip() { return std::string(Body().Get<Animator>()->CurrentState().name); }
  std::string Ability() {
    const Data ability = State()["player"]["ability"];
    return ability.IsText() ? ability.Text() : "";
  }
  /// From where it last stood up.
  Vec3 Place() const { return Body().Position() - origin; }
  static float TurnFrom(float yaw) { return DeltaAngle(yaw, Body().EulerAngles().y); }

  void Hold(std::string_view key) { Do(fmt::format("key \"{}\" down", key)); }
  void Release(std::string_view key) { Do(fmt::format("key \"{}\" up", key)); }
  void Tap(std::string_view key) { Do(fmt::format("key \"{}\"", key)); }

  /// Becomes a deer, goes to `offset` from that object, and stands up there facing along `yaw`, as the camera does.
  void StandAt(const char* name, Vec3 offset = kZero, float yaw = 0) {
    Release("Left Shift");
    Wait(0.1);
    origin = FindNamed(name)->Position();
    const Vec3 place = origin + offset;
    Do(fmt::format("warp {} {} {}", place.x, place.y, place.z));
    Object& ahead = Scenes::Active().Create("Ahead", place + AngleAxis(yaw, kUp) * kForward * 100);
    Do("face Ahead");
    ahead.Destroy();
    Wait(0.2);
    Hold("Left Shift");
    Wait(0.8);
  }

  /// Waits for an animator state.
  testing::AssertionResult Reaches(std::string_view clip, double seconds = 3) {
    if (WaitUntil([&] { return Clip() == clip; }, seconds)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("never \"{}\", but \"{}\" at {}", clip, Clip(), Place());
  }

  /// Holds `key` until that state, and with `jump` presses that too.
  testing::AssertionResult Push(std::string_view key, std::string_view clip, bool jump = false, double seconds = 3) {
    Hold(key);
    if (jump) {
      Wait(0.05);
      Hold("Space");
    }
    const auto result = Reaches(clip, seconds);
    Release(key);
    Release("Space");
    return result;
  }

  /// Jumps on the spot, and waits for that state.
  testing::AssertionResult JumpTo(std::string_view clip) {
    Tap("Space");
    return Reaches(clip);
  }

  /// Waits until it stands, which must be at that height.
  testing::AssertionResult StandsAt(float height) {
    if (auto result = Reaches("Grounded", 4); !result) return result;
    Wait(0.4);
    if (Ability() == "Locomotion" && std::abs(Place().y - height) < 0.05f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("{} at {}", Ability(), Place());
  }

 private:
  Vec3 origin;
};

}  // namespace vandrel
