#pragma once

#include "framework/update_from_ex.h"

namespace vandrel {

class Animator;
class Kestova;
class RigidBody;
class tpPlayerInput;

/// Ties the human form's body to the rest of the player: its movement, its gestures and its blows.
class VHuman : public UpdateFromEx {
 public:
  /// A gesture is playing, which keeps the player upright and from attacking.
  bool IsPlayingAnim = false;
  /// Between two swings of a sword, and what is left of that.
  float coolTime = 0.8f;
  float currentTime = 0.8f;

  Ref<vandrel::Animator> Animator();
  Ref<RigidBody> Rigidbody();

  /// Switching it off also ends whatever move it was in.
  void Activate(bool activate);
  void Greet() { Gesture("Greet"); }
  void Dance() { Gesture("Dance"); }
  /// If a gesture may start, stands the player up for it.
  bool CanAnimCheck();
  /// Punches, or swings the sword that it holds.
  void Attack();
  /// If it is, starts it again.
  bool IsCoolTimeFinished();

  void UpdateMe() override { currentTime -= Time::Delta(); }

 private:
  void OnStart() override;
  void Gesture(std::string_view trigger);
  void Swing(std::string_view trigger, int sound);

  Ref<tpPlayerInput> input;
  Ref<Kestova> engine;
  Ref<vandrel::Animator> _Animator;
  Ref<RigidBody> _Rigidbody;
};

}  // namespace vandrel
