/*
 * Self-contained prop behaviours. The dog and the gun repeat through coroutines begun at start,
 * the bowls fly home on tweens, and the rest act in a single call or correct a rotation each
 * frame.
 */
#include "world/gimmicks/prop_gimmicks.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "packages/tween/tweens.h"

namespace vandrel {

void BeBeef::LetsBeBeef() {
  beef->SetActive(true);
  // Detached before the cow is hidden, because a child disappears with its parent.
  beef->SetParent(nullptr);
  cow->SetActive(false);
}

void DogArm::OnStart() { Run(Punch()); }

Routine DogArm::Punch() {
  constexpr int kQuickPunches = 100;
  // From the 101st punch on, each one waits an extra frame first.
  if (++pCount > kQuickPunches) co_await NextFrame();
  const int count = static_cast<int>(Arms.size());
  if (count > 0) {
    // The draws are independent, so both can pick the same arm, and then one shows.
    const int i = Random().Int(0, count), j = Random().Int(0, count);
    for (const Ref<Object>& arm : Arms) arm->SetActive(false);
    Arms[i]->SetActive(true);
    Arms[j]->SetActive(true);
  }
  if (Wan) Wan->Play();
  co_await Seconds(interval);
  // Each run makes one punch and starts the next, so pCount carries the total between them.
  Run(Punch());
}

void WeaponAttack::OnStart() { Run(Shoot()); }

Routine WeaponAttack::Shoot() {
  while (true) {
    co_await Seconds(Random().Range(0.5f, 1.4f));
    if (fireParticle) fireParticle->Play();
    if (fireSFX) fireSFX->Play();
    if (bodyRig) bodyRig->AddForce({0, 0, -powerReat});
    if (tweenAnimation) {
      // Ends the previous kick first, so the new one does not begin from a half-finished pose.
      kick.Complete();
      kick = tweenAnimation();
    }
  }
}

void BowlController::OnStart() {
  // Same order as BowlObjs: ReturnBowls pairs them by index, and at() throws for a bowl added
  // later.
  for (const Ref<Object>& bowl : BowlObjs) BowlPositions.push_back(bowl->Position());
}

void BowlController::OnFrame() {
  if (Input::KeyState(Key::P).WasPressed()) ReturnBowls();
}

void BowlController::ReturnBowls() {
  // A second press stops the flights under way, so two tweens never pull one bowl.
  for (Tween& flight : flights) flight.Kill();
  flights.clear();
  for (size_t i = 0; i < BowlObjs.size(); ++i) {
    Object& bowl = *BowlObjs[i];
    const Ref<RigidBody> body = bowl.Get<RigidBody>();
    // Kinematic in flight, so physics does not fight the tween; the rotation, which lasts as long
    // as the move, gives the body back at its end.
    if (body) body->SetKinematic(true);
    flights.push_back(Tweens::Move(bowl, BowlPositions.at(i), returnTime).SetEase(Ease::InQuad));
    flights.push_back(Tweens::Rotate(bowl, Quat(), returnTime).SetEase(Ease::InQuad).OnComplete([body] {
      if (body) body->SetKinematic(false);
    }));
  }
}

void AddForceScript::OnStart() {
  if (const Ref<RigidBody> body = object.Get<RigidBody>()) body->AddForce(force);
}

void BodyFix::LateUpdateMe() {
  const Vec3 angles = object.LocalEulerAngles();
  object.SetLocalEulerAngles({0, angles.y, angles.z});
}

}  // namespace vandrel
