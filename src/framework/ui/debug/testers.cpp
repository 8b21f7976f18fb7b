/*
 * Small independent probes for a running scene. They log gamepad input and camera names, start or
 * stop a cut-scene from the keyboard, and deal test damage to whatever a scanner hit. They share
 * no state, and each relies on the components of its own object or on global look-ups.
 */
#include "framework/ui/debug/testers.h"

#include "combat/object_has_health_bar.h"
#include "engine/core/enum.h"
#include "engine/core/find.h"
#include "engine/render/camera.h"
#include "framework/data/data_asset_manager.h"
#include "framework/ui/input_utility.h"
#include "packages/legs/hit_scanner.h"
#include "packages/timeline/timeline.h"

namespace vandrel {
namespace {

constexpr size_t kCamerasNamed = 3;
constexpr float kTestDamage = 50;

// Pairs a control with the text logged on its press. Controls missing from the table, such as the
// stick directions, get no press message.
constexpr std::pair<ControlType, const char*> kLabels[] = {
    {ControlType::DPadLeft, "十字ボタンの左"},
    {ControlType::DPadRight, "十字ボタンの右"},
    {ControlType::DPadUp, "十字ボタンの上"},
    {ControlType::DPadDown, "十字ボタンの下"},
    {ControlType::Action2, "A"},
    {ControlType::Action1, "B"},
    {ControlType::Action4, "X"},
    {ControlType::Action3, "Y"},
    {ControlType::LeftBumper, "L"},
    {ControlType::RightBumper, "R"},
    {ControlType::LeftTrigger, "ZL"},
    {ControlType::RightTrigger, "ZR"},
    {ControlType::LeftStickButton, "L スティック"},
    {ControlType::RightStickButton, "R スティック"},
    {ControlType::Back, "-"},
    {ControlType::Command, "+"},
    {ControlType::Capture, "キャプチャー"},
    {ControlType::Home, "HOME "},
};

/// A stick's four controls start with its left one.
void LogStick(std::string_view name, Vec2 stick, ControlType left) {
  // Adds to the enum's number, so each stick's controls must stay consecutive in the order left,
  // right, down, up.
  const auto side = [&](int i) { return InputUtility::ActiveDevice().Control(ControlType(ToInt(left) + i)).value; };
  Log("{} x {} y {} left {} right {} down {} up {}", name, stick.x, stick.y, side(0), side(1), side(2), side(3));
}

}  // namespace

void GamepadInputExample::UpdateMe() {
  const InputDevice& device = InputUtility::ActiveDevice();
  for (const auto& [control, label] : kLabels) {
    if (device.Control(control).WasPressed()) Log("{}", label);
  }
  // Logged on every update, even with the sticks at rest.
  LogStick("LeftStick", device.LeftStick(), ControlType::LeftStickLeft);
  LogStick("RightStick", device.RightStick(), ControlType::RightStickLeft);
}

void Testes::OnWake() {
  const Refs<Object> cameras = FindAllTagged(Camera::kMainTag);
  // The smaller of the two counts keeps the index in range when fewer than three cameras are
  // found.
  for (size_t i = 0; i < std::min(cameras.size(), kCamerasNamed); ++i) Log("Name:{}", cameras[i]->Name());
}

void TimelineTester::OnWake() {
  // Read once on waking, so turning the switch on later does not bring the tester back.
  if (!DataAssetManager::VANDRELSetting().IsDebug) SetEnabled(false);
  director = object.Get<Timeline>();
}

void TimelineTester::OnFrame() {
  if (!InputUtility::GetKeyDown(Key::T)) return;
  // Time zero stands for "not started". At any other time T rewinds and stops, so a second press
  // is needed to play again.
  const bool atStart = director->Time() == 0;
  Log("{}", atStart ? "TL再生" : "TL終了");
  director->SetTime(0);
  atStart ? director->Play() : director->Stop();
}

void FireTest::Fire() {
  const std::optional<RayHit>& hit = object.Get<HitScanner>()->lastHit;
  // Nothing may have been hit yet, and a stored hit may have no collider.
  if (!hit || !hit->collider) return;
  if (const auto target = hit->collider->object.Get<ObjectHasHealthBar>()) target->GetDamage(kTestDamage);
}

}  // namespace vandrel
