#pragma once

#include <map>

#include "framework/update_from_ex.h"
#include "player/equipment/grab_type.h"

namespace vandrel {

class Fighter;
class Grabbable;
class Joint;
class RigidBody;

/// Finds what the human form can pick up, with the trigger on its object, and carries it.
class VGrabChecker : public UpdateFromExSerialized {
 public:
  /// At the hand.
  Ref<Joint> joint;
  /// The solvers that bring the arms to what is held.
  Ref<Component> fullBody;
  Refs<Component> fullBodyList;
  Ref<Fighter> humanFighter;
  /// The copy of each sword that is shown in the hand.
  std::map<GrabType, Ref<Object>> GrabObjects;
  /// What is in reach.
  Ref<Object> CurrentTarget;
  Ref<Grabbable> CurrentGrab;
  GrabType CurrentGrabType = GrabType::Other;
  bool isGrabing = false;
  Event<bool> GrabingChanged;

  /// Answers whether there was anything to grab.
  bool GetButtonDown_Human();
  void GetButtonUp_Human() { DontGrab(); }
  void DontGrab();

  void UpdateMe() override { GrabExistsCheck(); }

 private:
  void OnWake() override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void Grab(Ref<Grabbable> grabbable, Ref<RigidBody> rigidBody);
  /// Ends the hold without telling what was held.
  void DontGrabOnly();
  void GrabExistsCheck();
  void FullBodyEnabled(bool on);
  void ShowSword(bool on);

  /// The parts of a held prop that are off their own layer, where they would be in their carrier's way.
  Refs<Object> lifted;
};

}  // namespace vandrel
