/*
 * Switches the human form's physics, input and movement on or off together, and starts its
 * gestures and attacks. Gestures go through CanAnimCheck, which also brings the player into the
 * human state; attacks depend on what VGrabChecker says is in the hand. Sword swings share one
 * cooldown, which UpdateMe runs down.
 */
#include "player/human/v_human.h"

#include "engine/animation/animator.h"
#include "framework/ui/sound_manager.h"
#include "player/human/movement_abilities.h"
#include "player/human/v_grab_checker.h"
#include "player/skins/skin_animation_manager.h"
#include "player/vandrel_manager.h"

namespace vandrel {

// Looked up on first use and then kept, so callers need not wait for OnStart.
Ref<Animator> VHuman::Animator() {
  if (!_Animator) _Animator = object.Get<vandrel::Animator>();
  return _Animator;
}

Ref<RigidBody> VHuman::Rigidbody() {
  if (!_Rigidbody) _Rigidbody = object.Get<RigidBody>();
  return _Rigidbody;
}

void VHuman::OnStart() {
  input = object.Get<tpPlayerInput>();
  engine = object.Get<Kestova>();
  // Comes after both lookups, since Activate passes over an input or engine that is still null.
  Activate(VandrelManager::StateEquals(VSTATE::Human));
}

void VHuman::Activate(bool activate) {
  if (engine && !activate) {
    // The running ability is ended and walking entered while the engine is still enabled, so the
    // next activation does not resume in the middle of a move.
    if (const auto ability = engine->ActiveAbility()) engine->OnExitActiveAbility(*ability);
    if (const auto walking = object.Get<Locomotion>()) engine->OnEnterNewAbility(*walking);
    object.Get<AnimatorManager>()->Rest();
  }
  Rigidbody()->SetKinematic(!activate);
  // Unseen, it would shove whatever the deer walks past.
  object.Get<CapsuleCollider>()->SetEnabled(activate);
  if (input) input->SetEnabled(activate);
  if (engine) engine->SetEnabled(activate);
}

bool VHuman::CanAnimCheck() {
  if (!VandrelManager::StateIsNormalOrHuman() || VandrelManager::CurrentSkin() == SkinType::Bear) return false;
  VandrelManager::Instance()->CurrentSTATE.SetValueIfNotEqual(VSTATE::Human);
  // An assignment, not a comparison: it raises the flag that blocks Attack and answers true.
  return IsPlayingAnim = true;
}

void VHuman::Gesture(std::string_view trigger) {
  if (CanAnimCheck()) SkinAnimationManager::SetTriger_Human(trigger);
}

void VHuman::Attack() {
  if (IsPlayingAnim) return;
  switch (VandrelManager::Instance()->VGrabCheckerScript->CurrentGrabType) {
    case GrabType::Other:
      return Animator()->SetBool("IsAttacking", true);
    case GrabType::Katana:
      return Swing("Sword", SoundNumber::KatanaSwing);
    case GrabType::Lightsaber:
      return Swing("Lightsaber", SoundNumber::SaberSwing);
  }
}

void VHuman::Swing(std::string_view trigger, int sound) {
  if (!IsCoolTimeFinished()) return;
  SkinAnimationManager::SetTriger_Human(trigger);
  SoundManager::PlaySound(sound);
}

bool VHuman::IsCoolTimeFinished() {
  // After a swing at 0.8, a try 0.5 seconds later finds 0.3 left and is refused, without
  // lengthening the wait. The time may run below zero, which counts as finished.
  if (currentTime > 0) return false;
  currentTime = coolTime;
  return true;
}

}  // namespace vandrel
