/*
 * Passes the chosen controller type to the icons and dropdowns that show it. They add themselves
 * to the manager's lists when enabled, take its current type at once, and leave when disabled.
 * `ControllerDropDown::Change` feeds a player's choice back into `ControllerManager::ChangeCTRL`,
 * which tells the listed ones. Mouse movement and the last used input are tracked apart from that
 * choice.
 */
#include "framework/ui/controller/controller_manager.h"

#include "engine/core/enum.h"
#include "engine/ui/widgets/dropdown.h"

namespace vandrel {
namespace {

constexpr float kMouseMemorySeconds = 0.1f;

}  // namespace

void ControllerManager::ChangeCTRL(CTRLType ctrl) {
  if (ctrl == CurrentCTRL) return;
  Log("ChangeCTRL {}", EnumName(ctrl));
  CurrentCTRL = ctrl;
  // Loops over a copy, since switching icon objects on or off can enable or disable other
  // `ControllerTypeIcons`, which edit the list.
  for (const Ref<ControllerTypeIcons>& icons : Refs<ControllerTypeIcons>(ControllerTypeIconsList))
    icons->ChangeCTRL(ctrl);
  for (const Ref<ControllerDropDown>& dropDown : ControllerDropDowns) dropDown->ChangeCTRL(ctrl);
}

// After a move at 5.00 s this is true at 5.05 and false at 5.20.
bool ControllerManager::IsMovedMouse() const { return Time::Now() - lastMouseMovedTime < kMouseMemorySeconds; }

void ControllerManager::OnFrame() {
  if (IsZero(Input::MousePosition() - lastMousePosition)) return;
  lastMouseMovedTime = Time::Now();
  lastMousePosition = Input::MousePosition();
}

void ControllerTypeIcons::ChangeCTRL(CTRLType ctrl) {
  // The position in the list is the type's number: PS4 shows `Icons[2]`. Empty entries are
  // skipped, and a type beyond the end hides them all.
  for (int i = 0; i < std::ssize(Icons); ++i) {
    if (Icons[i]) Icons[i]->SetActive(i == ToInt(ctrl));
  }
}

void ControllerTypeIcons::OnWake() {
  if (Icons.size() != EnumValues<CTRLType>().size()) LogError("{} needs one icon for each controller type", Describe());
}

void ControllerTypeIcons::OnEnable() {
  const Ref<ControllerManager> manager = ControllerManager::Instance();
  if (!manager) return;
  manager->ControllerTypeIconsList.push_back(this);
  ChangeCTRL(manager->CurrentCTRL);
}

void ControllerTypeIcons::OnDisable() {
  if (const auto manager = ControllerManager::Instance()) std::erase(manager->ControllerTypeIconsList, Ref(this));
}

void ControllerDropDown::Change(int index) {
  // An index that matches no type is ignored.
  if (const auto ctrl = EnumFromNumber<CTRLType>(index)) ControllerManager::Instance()->ChangeCTRL(*ctrl);
}

void ControllerDropDown::OnEnable() {
  const Ref<ControllerManager> manager = ControllerManager::Instance();
  if (!manager) return;
  manager->ControllerDropDowns.push_back(this);
  ChangeCTRL(manager->CurrentCTRL);
}

void ControllerDropDown::OnDisable() {
  if (const auto manager = ControllerManager::Instance()) std::erase(manager->ControllerDropDowns, Ref(this));
}

Routine ControllerDropDown::Refresh(CTRLType ctrl) {
  co_await NextFrame();  // For the translated names to settle.
  Dropdown& dropdown = *object.Get<Dropdown>();
  // Options follow the enum's numbers, and each needs an entry in `CTRLTexts`, as `at` throws
  // without one.
  for (int i = 0; i < std::ssize(dropdown.options); ++i) dropdown.options[i] = CTRLTexts.at(CTRLType(i))->text;
  Log("ControllerDropDown {}", EnumName(ctrl));
  // A choice made during the wait stands; its own refresh follows.
  if (ctrl == ControllerManager::Instance()->CurrentCTRL) dropdown.SetValue(ToInt(ctrl));
}

void LastUsedInputSwitch::OnLateFrame() {
  for (const auto& [kind, look] : looks) look->SetActive(kind == Input::LastUsed());
}

}  // namespace vandrel
