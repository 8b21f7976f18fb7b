/*
 * Decides which on-screen buttons are shown and which pictures they carry, with a method for each
 * situation the player gets into. Several methods switch the same buttons and the last call wins,
 * so the order of calls matters. The neck and grab buttons also depend on the player's state or on
 * what is already shown. The action button is shared by the sub-actions, so it alone keeps flags
 * that outlast a call.
 */
#include "framework/ui/touch/touch_button_manager.h"

#include "engine/core/enum.h"
#include "player/vandrel_manager.h"

namespace vandrel {
namespace {

void Show(bool on, std::initializer_list<Ref<TouchButton>> buttons) {
  for (const Ref<TouchButton>& button : buttons) button->SetAcitive(on);
}

}  // namespace

// Sets the layout for a player on foot, so the later calls only have to switch what differs from
// it.
void TouchButtonManager::OnWake() {
  SingletonSerializedBehaviour::OnWake();
  Show(true, {Button_Jump, Button_Dash, Button_Attack});
  Show(false, {Button_Jump_Ragdoll, Button_Action, Button_Neck_Bread, Button_Neck, Button_Grab, Button_Fly, Button_GoUp,
               Button_GoDown});
  ButtonCivilActive(false);
}

void TouchButtonManager::ButtonCivilActive(bool on) { Show(on, {Button_Right, Button_Up, Button_Left}); }

// Hiding goes through in every state, while showing is ignored outside the two listed ones.
void TouchButtonManager::ButtonSetActive_Neck(bool on) {
  const VSTATE state = VandrelManager::CurrentSTATEValue();
  if (!on || state == VSTATE::Normal || state == VSTATE::Ragdoll) Button_Neck->SetAcitive(on);
}

void TouchButtonManager::ButtonSetActive_Dragon(bool on) {
  Button_Fly->SetAcitive(on);
  Show(!on, {Button_Dash, Button_Jump});
  // Mounting leaves the climb buttons alone, as `Fly` shows them once in the air. Dismounting
  // hides them below, in case it happens in flight.
  if (on) return Button_Attack->SetSprites(sprite_Fire_1, sprite_Fire_2);
  Show(false, {Button_GoUp, Button_GoDown});
  Button_Attack->SetSprites(sprite_Attack_1, sprite_Attack_2);
}

void TouchButtonManager::ButtonSetActive_Car_Fly(bool on) {
  Button_Dash->SetAcitive(!on);
  Show(on, {Button_GoUp, Button_GoDown});
}

void TouchButtonManager::ButtonSetActive_Vehicle(bool on) { Show(!on, {Button_Dash, Button_Jump, Button_Attack}); }

void TouchButtonManager::ButtonSetActiove_Ragdoll(bool on) {
  Button_Jump_Ragdoll->SetAcitive(on);
  Show(!on, {Button_Jump, Button_Action, Button_Attack, Button_Dash});
  Button_Grab->SetAcitive(false);
}

// Dash and grab take turns in one role. If both are hidden, as when a vehicle has hidden dash, the
// call changes nothing, so dash cannot reappear there. A human is refused the grab button but can
// still get dash back.
void TouchButtonManager::ButtonSetActive_Grab(bool on) {
  if (Button_Jump_Ragdoll->IsEnabled() || (on && VandrelManager::CurrentSTATEValue() == VSTATE::Human)) return;
  if (!Button_Grab->IsEnabled() && !Button_Dash->IsEnabled()) return;
  Button_Grab->SetAcitive(on);
  Button_Dash->SetAcitive(!on);
}

void TouchButtonManager::ButtonDashChengeRobo(bool on) {
  Button_Dash->SetSprites(on ? sprite_Dash_Robo_1 : sprite_Dash_1, on ? sprite_Dash_Robo_2 : sprite_Dash_2);
}

void TouchButtonManager::Fly(bool isFlying) {
  Show(isFlying, {Button_GoUp, Button_GoDown});
  // The same picture serves for idle and busy, so it tells of flight and not of a touch.
  const SpritePtr& look = isFlying ? sprite_Fly_2 : sprite_Fly_1;
  Button_Fly->SetSprites(look, look);
}

void TouchButtonManager::ButtonSetActive_Action(bool on, SubAction index) {
  actionActive.at(ToInt(index)) = on;
  Button_Action->SetAcitive(actionActiveCheck());
  // Switching off keeps the current look and index. Repeating the current index skips the sprites,
  // and so does a first `Ride`, because the index starts there.
  if (!on || std::exchange(currentActionIndex, index) == index) return;
  // The pairs must follow the numbers of `SubAction`: `Bread` is 3 and takes the fourth pair.
  const std::pair<SpritePtr, SpritePtr> looks[] = {
      {sprite_Ride_1, sprite_Ride_2},   {sprite_Gun_1, sprite_Gun_2},           {sprite_Go_1, sprite_Go_2},
      {sprite_Bread_1, sprite_Bread_2}, {sprite_Treasure_1, sprite_Treasure_2}, {sprite_Key_1, sprite_Key_2}};
  const auto& [idle, busy] = looks[ToInt(index)];
  Button_ActionSprite->SetSprites(idle, busy);
}

bool TouchButtonManager::actionActiveCheck() const { return std::ranges::count(actionActive, true) > 0; }

bool TouchButtonManager::IsActionActive(SubAction index) const { return actionActive.at(ToInt(index)); }

void TouchButtonManager::FinishAll() {
  FinishDash();
  FinishAttack();
  FinishNeck();
}

}  // namespace vandrel
