/*
 * Keeps one list of open buttons and one index into it, and turns stick and pointer input into
 * moves of that index. Menus append and remove their buttons through static calls that do nothing
 * without an instance. A move deselects the old entry, sets the index and selects the new one.
 * Each frame a mouse click may move the selection first, then the selected button handles its own
 * OK press, and the directions are read last.
 */
#include "framework/ui/menu/selectable_button_manager.h"

#include "framework/ui/sound_manager.h"
#include "framework/ui/stick_input_manager.h"

namespace vandrel {

void SelectableButtonManager::SetupButton(const Refs<SelectableButton>& buttons) {
  const Ref<SelectableButtonManager> manager = Instance();
  if (!manager || buttons.empty()) return;
  Refs<SelectableButton>& list = manager->SelectableButtonList;
  for (const Ref<SelectableButton>& button : buttons) {
    // A menu that is opened twice must not be listed twice.
    if (std::ranges::count(list, button) == 0) list.push_back(button);
    // Clears a mark left on from an earlier opening, which would otherwise show beside the new
    // selection.
    if (button) button->Deselect();
  }
  manager->currentButtonIndex = 0;
  if (buttons.front()) buttons.front()->Select();
}

void SelectableButtonManager::RemoveButtons(const Refs<SelectableButton>& buttons) {
  const Ref<SelectableButtonManager> manager = Instance();
  if (!manager) return;
  // Must come before the erasing: once the list shrinks, the index may point to another button or
  // to none, and the old one would keep its mark.
  manager->DeselectCurrent();
  manager->currentButtonIndex = 0;
  for (const Ref<SelectableButton>& button : buttons) {
    // If the flag stayed set, a click elsewhere could choose this button when its menu opens
    // again.
    if (button) button->IsPointerIn = false;
    std::erase(manager->SelectableButtonList, button);
  }
}

Ref<SelectableButton> SelectableButtonManager::CurrentSelectedButton() const {
  if (currentButtonIndex >= 0 && currentButtonIndex < std::ssize(SelectableButtonList)) {
    return SelectableButtonList[currentButtonIndex];
  }
  Log("SelectableButtonListの数がおかしい");
  return nullptr;
}

void SelectableButtonManager::Change(int offset) {
  if (offset == 0 || !ExistButtons()) return;
  SelectableButtonManager& manager = *Instance();
  const int count = static_cast<int>(manager.SelectableButtonList.size());
  // The remainder takes the sign of the dividend, hence the added count: with 5 buttons, index 0
  // and offset -1, -1 % 5 is -1, plus 5 is 4, and 4 % 5 stays 4.
  manager.MoveTo(((manager.currentButtonIndex + offset) % count + count) % count);
}

void SelectableButtonManager::Change(SelectableButton& button) {
  const auto found = std::ranges::find(SelectableButtonList, Ref(button));
  if (found != SelectableButtonList.end()) MoveTo(static_cast<int>(found - SelectableButtonList.begin()));
}

void SelectableButtonManager::MoveTo(int index) {
  SoundManager::PlaySound(SoundNumber::Click);
  // Runs while the index still names the old button, because DeselectCurrent finds it through that
  // index.
  DeselectCurrent();
  currentButtonIndex = index;
  if (const Ref<SelectableButton> button = CurrentSelectedButton()) button->Select();
}

void SelectableButtonManager::DeselectCurrent() {
  // With an empty list, index 0 is already out of range; returning here avoids the log line in
  // CurrentSelectedButton.
  if (currentButtonIndex >= std::ssize(SelectableButtonList)) return;
  if (const Ref<SelectableButton> button = CurrentSelectedButton()) button->Deselect();
}

void SelectableButtonManager::UpdateInput() {
  // Asked anew each time, since choosing a button may close its menu.
  const auto selected = [this] { return SelectableButtonList.empty() ? nullptr : CurrentSelectedButton(); };
  if (Input::Mouse(MouseButton::Left).WasPressed()) {
    // The keys may have moved the selection away from under a resting mouse.
    const auto pointed =
        std::ranges::find_if(SelectableButtonList, [](auto& button) { return button && button->IsPointerIn; });
    // Done before the selected button reads its input, so the same click that moves the selection
    // also chooses the button under the mouse.
    if (pointed != SelectableButtonList.end() && *pointed != selected()) Change(**pointed);
  }
  if (selected()) selected()->UpdateInput();

  const auto step = [&](bool pressed, int SelectableButton::*offset) {
    // An offset of 0, the default for left and right, makes Change return without a move or a
    // sound.
    if (pressed && selected()) Change(*selected().*offset);
  };
  step(StickInputManager::IsPressed_LeftStick_Down(), &SelectableButton::nextDown);
  step(StickInputManager::IsPressed_LeftStick_Up(), &SelectableButton::nextUp);
  step(StickInputManager::IsPressed_LeftStick_Left(), &SelectableButton::nextLeft);
  step(StickInputManager::IsPressed_LeftStick_Right(), &SelectableButton::nextRight);
}

}  // namespace vandrel
