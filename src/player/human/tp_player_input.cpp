/*
 * Turns the stick into a direction relative to the camera, and turns held buttons into presses
 * that physics steps can read. A press moves from m_ButtonsDown to m_ButtonsUp and is forgotten on
 * release.
 */
#include "player/human/tp_player_input.h"

#include "engine/render/camera.h"
#include "framework/ui/input_utility.h"
#include "player/vandrel_manager.h"

namespace vandrel {

void tpPlayerInput::OnStart() {
  if (m_Camera) return;
  if (!Camera::Main()) return LogWarning("There is no Camera in the scene. Please add a camera!");
  m_Camera = Camera::Main()->object;
}

bool tpPlayerInput::GetButtonDown(const std::string& name) {
  if (std::ranges::count(m_ButtonsDown, name) > 0) return true;
  // A button still held after its press has been reported counts as old, and must be let go before
  // it can report again.
  if (std::ranges::count(m_ButtonsUp, name) > 0 || !InputUtility::GetButton(name)) return false;
  m_ButtonsDown.push_back(name);
  return true;
}

void tpPlayerInput::UpdateMe() {
  constexpr int kStepsOfAPress = 2;
  // The press stays readable until this reset, so several abilities can see the same one.
  if (m_LastTimeReset <= Time::StepCount()) {
    m_LastTimeReset = Time::StepCount() + kStepsOfAPress;
    m_ButtonsUp.insert(m_ButtonsUp.end(), m_ButtonsDown.begin(), m_ButtonsDown.end());
    m_ButtonsDown.clear();
  }
  std::erase_if(m_ButtonsUp, [](const std::string& name) { return !InputUtility::GetButton(name); });
}

void tpPlayerInput::FixedUpdateMe() {
  const Vec2 stick = VandrelManager::MoveInput();
  m_HorizontalInput = stick.x;
  m_VerticalInput = stick.y;
  // Flattening and normalizing the view direction keeps a camera that looks down from slowing the
  // forward input.
  if (m_Camera) m_RelativeInput = Normalized(Flat(m_Camera->Forward())) * stick.y + m_Camera->Right() * stick.x;
}

}  // namespace vandrel
