/*
 * Remembers the grabbable object last touched and, on the grab button, fastens its body to the
 * joint at the hand. The trigger callbacks set and clear CurrentTarget; GetButtonDown_Human picks
 * a body from it for Grab, and DontGrab undoes the hold. GrabExistsCheck runs each frame and ends
 * a hold whose body has gone. The joint's connected body and isGrabing must change together, since
 * some checks ask the one and some the other.
 */
#include "player/human/v_grab_checker.h"

#include "combat/enemies/remains.h"
#include "combat/hit_collider.h"
#include "engine/physics/joint.h"
#include "framework/data/constant_scriptable.h"
#include "framework/layers.h"
#include "framework/ui/sound_manager.h"
#include "framework/ui/touch/touch_button_manager.h"
#include "player/human/grabbable.h"
#include "player/vandrel_manager.h"
#include "world/era_manager.h"

namespace vandrel {
namespace {

void ShowButton(bool on) {
  if (const auto buttons = TouchButtonManager::Instance()) buttons->ButtonSetActive_Grab(on);
}

// Off during a hold and on again at release, so that a ragdoll's destroyer is not active on it in
// the hand. Props with no destroyer above them are unaffected.
void LetRot(const RigidBody& body, bool on) {
  if (const auto destroyer = body.object.GetInParent<RagdollDestroyer>()) destroyer->IsActive = on;
}

}  // namespace

void VGrabChecker::OnWake() {
  FullBodyEnabled(false);
  for (const auto& [type, sword] : GrabObjects) sword->SetActive(false);
}

void VGrabChecker::OnTriggerStay(Collider& other) {
  // While the joint holds something, touching another prop changes neither the target nor the
  // joint's anchor.
  if (!other.object.HasTag(ConstantScriptable::Tag_Grabbable) || joint->ConnectedBody()) return;
  if (!VandrelManager::StateIsNormalOrHuman()) return ShowButton(false);
  const auto grabbable = other.object.Get<Grabbable>();
  if (grabbable && !grabbable->CanGrab()) return;
  joint->connectedAnchor = grabbable ? grabbable->Buffer : kZero;
  ShowButton(true);
  CurrentTarget = other.object;
}

void VGrabChecker::OnTriggerExit(Collider& other) {
  if (!other.object.HasTag(ConstantScriptable::Tag_Grabbable)) return;
  CurrentTarget = nullptr;
  if (!isGrabing) ShowButton(false);
}

void VGrabChecker::GrabExistsCheck() {
  // Skips GrabbedFinish and LetRot, because the held object may no longer exist.
  if (isGrabing && (!joint->ConnectedBody() || !joint->ConnectedBody()->object.IsActive())) DontGrabOnly();
  if (!isGrabing && (!CurrentTarget || !CurrentTarget->IsActive())) ShowButton(false);
}

bool VGrabChecker::GetButtonDown_Human() {
  if (CurrentTarget && !CurrentTarget->IsActive()) CurrentTarget = nullptr;
  if (!CurrentTarget) return false;
  const auto grabbable = CurrentTarget->Get<Grabbable>();
  // A Grabbable can name another body to be held in place of the one that was touched.
  const auto body = grabbable && grabbable->GrabTarget ? grabbable->GrabTarget : CurrentTarget->Get<RigidBody>();
  if (!body) return false;
  Grab(grabbable, body);
  return true;
}

void VGrabChecker::Grab(Ref<Grabbable> grabbable, Ref<RigidBody> rigidBody) {
  isGrabing = true;
  if (grabbable) {
    grabbable->GrabbedStart();
    CurrentGrabType = grabbable->GrabType;
    ShowSword(true);
  }
  joint->object.SetLocalPosition(kZero);
  joint->SetConnectedBody(rigidBody);
  FullBodyEnabled(CurrentGrabType != GrabType::Lightsaber && EraManager::CurrentEra() != EraType::BossDeer);
  CurrentGrab = grabbable;
  SoundManager::PlaySound(SoundNumber::Grab);
  LetRot(*rigidBody, false);

  for (const Ref<Collider>& part : rigidBody->object.GetAllInChildren<Collider>()) {
    // Taking parts from Default alone lets DontGrabOnly put them all back there without a record
    // of each one's layer.
    if (part->object.Layer() != Layer::Default) continue;
    part->object.SetLayer(Layer::Ragdoll);
    lifted.push_back(part->object);
  }
  GrabingChanged(true);
}

void VGrabChecker::DontGrab() {
  humanFighter->OnHitEventEnd();
  const auto body = joint->ConnectedBody();
  if (!body) return;
  // CurrentGrab is already null when GrabbedFinish runs, so a nested call cannot finish the same
  // hold twice.
  if (const auto held = std::exchange(CurrentGrab, nullptr)) held->GrabbedFinish();
  LetRot(*body, true);
  DontGrabOnly();
}

void VGrabChecker::DontGrabOnly() {
  // Has to come before the type is reset: ShowSword looks the sword up by CurrentGrabType, and
  // with Other it would miss a katana that is showing.
  ShowSword(false);
  CurrentGrabType = GrabType::Other;
  joint->SetConnectedBody(nullptr);
  FullBodyEnabled(false);
  SoundManager::PlaySound(SoundNumber::Swing);
  isGrabing = false;
  ShowButton(false);

  for (const Ref<Object>& part : std::exchange(lifted, {})) {
    // A part can have been destroyed while it was held.
    if (part) part->SetLayer(Layer::Default);
  }
  GrabingChanged(false);
}

void VGrabChecker::FullBodyEnabled(bool on) {
  fullBody->SetEnabled(on);
  for (const Ref<Component>& solver : fullBodyList) solver->SetEnabled(on);
}

void VGrabChecker::ShowSword(bool on) {
  if (const auto sword = GrabObjects.find(CurrentGrabType); sword != GrabObjects.end()) sword->second->SetActive(on);
}

}  // namespace vandrel
