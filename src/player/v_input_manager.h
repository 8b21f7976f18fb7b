#pragma once

#include "framework/singleton_behaviour.h"
#include "packages/tween/tween.h"

namespace vandrel {

class VandrelManager;

/// Routes the buttons. Death, cut-scenes and open panels take them first; what is left goes to the player's parts, by
/// the player's state. It also owns the gamepad's vibration.
class VInputManager : public SingletonBehaviour<VInputManager> {
 public:
  /// Each motor in 0..1. Both do nothing while vibration is off in the settings.
  static void Vibrate(float left, float right);
  /// Stops after that much real time; a later call replaces the stop.
  static void Vibrate(float left, float right, float seconds);
  /// Switches input off for a moment, so that the press that closed a menu does not also reach the player.
  static void InputStopMoment();
  void InputStopOneFrame() { Run(StopInput()); }

  /// The game has ended in this scene, and "Menu" starts it over.
  bool IsGameFinished = false;
  bool IsEnableInput = true;

  // The death panel's buttons.
  void PressedRetryButton();
  void PressedRetryButton_WithW();
  /// The panel itself changes the scene.
  void PressedTitleButton();

  // The chain, in order. Those that answer true have used up the frame's input.
  void Check_Cursor();
  bool Check_Dead();
  void Check_GameFinished();
  bool Check_Timeline();
  void Check_AttackFinish();
  void Check_HumanFinish();
  /// A screen that is up (the achievements, the settings, an editor, a popup, the pause menu) takes the menu and back
  /// presses, and the game waits.
  bool Check_Screens();
  /// Opens the pause menu.
  bool Check_Menu();
  bool Check_SkinFinish();
  bool Check_VANDREL();
  void Check_Dragon();
  void Check_Zone();

 private:
  void OnStart() override;
  void OnFrame() override { UpdateInput(); }
  void UpdateInput();
  bool RouteMount();
  void RouteDeer();
  void RouteRider();
  void RouteHuman();
  Routine StopInput();

  Ref<VandrelManager> d;
  bool isEnableMenu = false;
  bool isAttacking = false;
  Tween tween;
};

}  // namespace vandrel
