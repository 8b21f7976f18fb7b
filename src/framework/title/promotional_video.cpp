/*
 * Loads the promotional video's scene once no input has come for a set time, and from that scene
 * loads the city when "Menu" is pressed.
 */
#include "framework/title/promotional_video.h"

#include "framework/save/save_data_manager.h"
#include "framework/scene_changer.h"
#include "framework/ui/input_utility.h"
#include "world/zone_type.h"

namespace vandrel {
namespace {

/// Anything but the left stick and moving the mouse.
bool HasInput() {
  if (Input::AnyKeyHeld() || !Input::Touches().empty()) return true;
  return std::ranges::any_of(EnumValues<ControlType>(), [](ControlType type) {
    // This leans on the order of the enum: each value up to and including LeftStickUp is ignored.
    return type > ControlType::LeftStickUp && type != ControlType::Count &&
           InputUtility::ActiveDevice().Control(type).IsPressed();
  });
}

}  // namespace

void PVTimeChecker::UpdateMe() {
  // Updates can go on after the request, so the flag keeps it to one.
  if (isSceneChanging) return;
  if (HasInput()) lastInputTime = Time::Real();
  // With a limit of 60 and the last input 12.3 seconds ago, 47.7 remain and the text shows 48.
  const float remaining = loadPVTime - (Time::Real() - lastInputTime);
  if (remaining <= 0) {
    isSceneChanging = true;
    Log("指定秒数経過の為PV再生");
    SceneChanger::Load(SceneName::PV);
  } else if (pvRemainingTimeText) {
    pvRemainingTimeText->text = std::to_string(CeilToInt(remaining));
  }
}

void PVScript::OnFrame() {
  if (!InputUtility::GetButtonDown("Menu")) return;
  videoPlayer->SetActive(false);
  SaveDataManager::Instance()->Save(SaveKeyUtility::CurrentZoneType, ZoneType::Other);
  SceneChanger::Load(SceneName::City);
}

}  // namespace vandrel
