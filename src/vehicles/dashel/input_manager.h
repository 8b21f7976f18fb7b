#pragma once

#include <map>

#include "engine/core/component.h"
#include "vehicles/dashel/actor_input.h"

namespace vandrel::inline Brinmark::Dashel {

/// Marks the kit's on-screen controls.
class BKTouchControls : public Component {
 public:
  bool IsMobile = false;
};

/// Hands input to the vehicles that have registered with it. It reads no device itself.
class InputManager : public Component {
 public:
  using Actor = Ref<IActorInput>;

  /// The last one to wake; null in a scene that has none.
  static Ref<InputManager> Instance();

  Ref<Object> MobileTouchControls;
  bool MobileDevice = true;

  void SetPlayer(int id, Actor actor) { _players[id] = actor; }
  void DisablePlayer(int id) { _players.erase(id); }

  /// Steers and drives every registered vehicle by one stick.
  void Update_Handle(Vec2 stick) { HandleKeyboard(stick); }
  void HandleKeyboard(Vec2 stick);
  void HandleKeyboardForPlayer(int playerNumber, IActorInput& actor, Vec2 stick);

  // For on-screen buttons. With no actor named, they go to controller 0 if there is one.
  void MainActionButtonDown(Actor actor = {}) { Send(actor, &IActorInput::MainActionDown); }
  void MainActionButtonReleased(Actor actor = {}) { Send(actor, &IActorInput::MainActionReleased); }
  void MainActionButtonPressed(Actor actor = {}) { Send(actor, &IActorInput::MainActionPressed); }
  void AltActionButtonDown(Actor actor = {}) { Send(actor, &IActorInput::AltActionDown); }
  void AltActionButtonReleased(Actor actor = {}) { Send(actor, &IActorInput::AltActionReleased); }
  void AltActionButtonPressed(Actor actor = {}) { Send(actor, &IActorInput::AltActionPressed); }
  void RespawnActionButtonPressed(IActorInput& actor) { actor.RespawnActionPressed(); }
  void RespawnActionButtonDown(IActorInput& actor) { actor.RespawnActionDown(); }
  void RespawnActionButtonReleased(IActorInput& actor) { actor.RespawnActionReleased(); }
  void LeftButtonPressed(Actor actor = {}) { Send(actor, &IActorInput::LeftPressed); }
  void LeftButtonReleased(Actor actor = {}) { Send(actor, &IActorInput::LeftReleased); }
  void RightButtonPressed(Actor actor = {}) { Send(actor, &IActorInput::RightPressed); }
  void RightButtonReleased(Actor actor = {}) { Send(actor, &IActorInput::RightReleased); }
  void UpButtonPressed(Actor actor = {}) { Send(actor, &IActorInput::UpPressed); }
  void DownButtonPressed(Actor actor = {}) { Send(actor, &IActorInput::DownPressed); }
  void MobileJoystickPosition(Vec2 value) { Send({}, &IActorInput::MobileJoystickPosition, value); }
  void HorizontalPosition(float value, Actor actor = {}) { Send(actor, &IActorInput::HorizontalPosition, value); }
  void VerticalPosition(float value, Actor actor = {}) { Send(actor, &IActorInput::VerticalPosition, value); }

 private:
  void OnWake() override;

  template <class... Args>
  void Send(Actor actor, void (IActorInput::*operation)(Args...), Args... args) {
    if (!actor && _players.contains(0)) actor = _players[0];
    if (actor) (*actor.*operation)(args...);
  }

  /// The entry of a vehicle that has been destroyed reads null.
  std::map<int, Actor> _players;
};

}  // namespace vandrel::inline Brinmark::Dashel
