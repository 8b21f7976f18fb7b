/*
 * Lists the events that an input source sends to what it drives. Buttons come as Pressed, Down and
 * Released calls, directions as Pressed and Released, and the stick and axes as values. All are
 * pure virtual, so a class must define every one before it can be created.
 */
#pragma once

#include "engine/core/math.h"

namespace vandrel::inline Brinmark::Dashel {

/// Whatever the `InputManager` can drive.
class IActorInput {
 public:
  virtual void MainActionPressed() = 0;
  virtual void MainActionDown() = 0;
  virtual void MainActionReleased() = 0;
  virtual void AltActionPressed() = 0;
  virtual void AltActionDown() = 0;
  virtual void AltActionReleased() = 0;
  virtual void RespawnActionPressed() = 0;
  virtual void RespawnActionDown() = 0;
  virtual void RespawnActionReleased() = 0;
  virtual void LeftPressed() = 0;
  virtual void LeftReleased() = 0;
  virtual void RightPressed() = 0;
  virtual void RightReleased() = 0;
  virtual void UpPressed() = 0;
  virtual void UpReleased() = 0;
  virtual void DownPressed() = 0;
  virtual void DownReleased() = 0;
  virtual void MobileJoystickPosition(Vec2 value) = 0;
  virtual void HorizontalPosition(float value) = 0;
  virtual void VerticalPosition(float value) = 0;

 protected:
  // Protected and not virtual: outside code cannot delete an implementer through this interface.
  ~IActorInput() = default;
};

}  // namespace vandrel::inline Brinmark::Dashel
