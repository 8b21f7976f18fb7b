#pragma once

#include "engine/core/component.h"
#include "packages/tween/tween.h"

namespace vandrel {

enum class SwitchKeyType {
  /// A plate of this type sinks under any body, or any key.
  Other = 0,
  Deer = 1,
  Cow = 2,
  Rhino = 3,
  Dog = 4,
};

/// Lets the colliders on its object work the plates of its type. It moves that object to the player's hit layer.
class SwitchKey : public Component {
 public:
  explicit SwitchKey(SwitchKeyType type = SwitchKeyType::Other) : KeyType(type) {}

  SwitchKeyType KeyType;

 private:
  void OnStart() override;
};

/// A plate, with a trigger on its object, that sinks under the right key and fires its event half a second later.
class Switch : public Component {
 public:
  /// Its local heights at rest and when pressed.
  float Z_Normal = 0;
  float Z_Pressd = 0;
  float duration = 1;
  SwitchKeyType keyType = SwitchKeyType::Other;
  Event<> pressedEvent;
  bool IsEnabled = true;
  /// It stays down once pressed.
  bool IsOnceOK = false;

  void Press(bool isPress);
  /// All the way down, and all the way up; while it moves it is neither.
  bool IsPressed() const { return Approximately(object.LocalPosition().y, Z_Pressd); }
  bool IsNotPressed() const { return Approximately(object.LocalPosition().y, Z_Normal); }
  bool IsAvailable(const Collider& collider) const;
  /// Down at once, without sound or event.
  void AlreadyPressed();
  void OnPressed();

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  Tween MoveTo(float height);

  Tween tweener;
  bool isPressing = false;
  bool isReturning = false;
};

}  // namespace vandrel
