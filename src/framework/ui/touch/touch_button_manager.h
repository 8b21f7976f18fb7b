#pragma once

#include <array>

#include "engine/ui/canvas.h"
#include "framework/singleton_behaviour.h"
#include "framework/ui/touch/touch_toggle_control.h"
#include "packages/touch/touch_stick.h"

namespace vandrel {

/// What the action button can stand for.
enum class SubAction { Ride = 0, Gun = 1, Go = 2, Bread = 3, Treasure = 4, Key = 5 };

/// Shows, hides and re-skins the on-screen controls as the player's situation changes. It is on their canvas.
class TouchButtonManager : public SingletonSerializedBehaviour<TouchButtonManager> {
 public:
  Ref<Object> ButtonParent;
  Ref<TouchStick> Stick;
  Ref<TouchButton> Button_Jump, Button_Jump_Ragdoll;
  Ref<TouchButton> Button_Action, Button_ActionSprite;
  Ref<TouchButton> Button_Neck_Bread;
  /// For civilians.
  Ref<TouchButton> Button_Right, Button_Up, Button_Left;
  Ref<TouchButton> Button_Fly, Button_GoUp, Button_GoDown;
  Ref<TouchToggleControl> Button_Dash, Button_Attack, Button_Neck, Button_Grab;

  // The idle look, then the busy one; for `sprite_Fly`, on the ground and in the air.
  SpritePtr sprite_Ride_1, sprite_Ride_2;
  SpritePtr sprite_Gun_1, sprite_Gun_2;
  SpritePtr sprite_Go_1, sprite_Go_2;
  SpritePtr sprite_Bread_1, sprite_Bread_2;
  SpritePtr sprite_Treasure_1, sprite_Treasure_2;
  SpritePtr sprite_Key_1, sprite_Key_2;
  SpritePtr sprite_Dash_1, sprite_Dash_2;
  SpritePtr sprite_Dash_Robo_1, sprite_Dash_Robo_2;
  SpritePtr sprite_Fly_1, sprite_Fly_2;
  SpritePtr sprite_Attack_1, sprite_Attack_2;
  SpritePtr sprite_Fire_1, sprite_Fire_2;

  void ButtonCivilActive(bool on);
  /// It only appears while the player is a deer, on its feet or limp.
  void ButtonSetActive_Neck(bool on);
  void ButtonSetActive_Neck_Bread(bool on) { Button_Neck_Bread->SetAcitive(on); }
  void ButtonSetActive_Dragon(bool on);
  void ButtonSetActive_Car_Fly(bool on);
  void ButtonSetActive_Vehicle(bool on);
  void ButtonSetActiove_Ragdoll(bool on);
  /// Swaps the grab button in for the dash button, where either is shown.
  void ButtonSetActive_Grab(bool on);
  void ButtonDashChengeRobo(bool on);
  void Fly(bool isFlying);

  /// The action button shows while any sub-action is on, and looks like the one switched on last.
  void ButtonSetActive_Action(bool on, SubAction index);
  bool actionActiveCheck() const;
  bool IsActionActive(SubAction index) const;

  void FinishDash() { Button_Dash->Finish(); }
  void FinishAttack() { Button_Attack->Finish(); }
  void FinishNeck() { Button_Neck->Finish(); }
  void FinishAll();
  /// While off, no control is drawn or can be taken hold of.
  void AllButtonSetActive(bool on) { object.Get<Canvas>()->SetEnabled(on); }

 private:
  void OnWake() override;

  std::array<bool, 6> actionActive{};
  SubAction currentActionIndex = SubAction::Ride;
};

}  // namespace vandrel
