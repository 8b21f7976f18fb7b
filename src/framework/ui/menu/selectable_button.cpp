/*
 * Gives a menu entry its reactions: hovering moves the menu's selection to it, and OK while it is
 * selected plays a click and fires its event.
 */
#include "framework/ui/menu/selectable_button.h"

#include "engine/ui/widgets/slider.h"
#include "framework/ui/input_utility.h"
#include "framework/ui/menu/selectable_button_manager.h"
#include "framework/ui/sound_manager.h"

namespace vandrel {

void SelectableButton::Select() {
  if (selectedMark) selectedMark->SetActive(true);
  if (const Ref<Control> widget = button()) widget->Focus();
}

void SelectableButton::Deselect() {
  // The focus that Select gave to the widget is left alone here.
  if (selectedMark) selectedMark->SetActive(false);
}

void SelectableButton::OnPointerEnter(const PointerEvent&) {
  // A slider's row stays selected while it is dragged, however far the pointer strays.
  const Ref<Slider> slider = Control::Focused().As<Slider>();
  const Ref<SelectableButtonManager> manager = SelectableButtonManager::Instance();
  if (manager && !(slider && slider->IsHeld())) manager->Change(*this);
  // Set even when the selection stays put, since the manager looks for this flag to find the
  // button under the mouse on a click.
  IsPointerIn = true;
}

void SelectableButton::UpdateInput() {
  if (!InputUtility::GetButtonDown_OK(IsPointerIn)) return;
  SoundManager::PlaySound(SoundNumber::Click);
  ChoosedEvent();
}

}  // namespace vandrel
