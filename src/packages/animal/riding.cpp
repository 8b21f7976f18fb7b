/*
 * Carries a rider through mounting, sitting and dismounting. `MountAnimal` only changes state;
 * `KeepSeated`, run in the posing phase, then starts the hop, moves the rider along it and holds
 * it on the seat. The mount takes steering input only from the end of the hop until the dismount.
 */
#include "packages/animal/riding.h"

#include "engine/core/phase.h"
#include "packages/animal/animal_input.h"

namespace vandrel {
namespace {

constexpr float kHopHeight = 0.7f;
constexpr float kCalledDistance = 3;
constexpr std::string_view kMounted = "Mounted";

}  // namespace

void Mountable::SetSteerable(bool steerable) {
  if (const auto input = object.Get<AnimalInput>()) input->SetEnabled(steerable);
  // Clears both held buttons, or an animal left in flight would go on rising or sinking without
  // its rider.
  if (const auto animal = Animal()) animal->upInput = animal->downInput = false;
}

void Rider::OnWake() { AtPhase(Phase::Posing).Add(*this, &Rider::KeepSeated); }

bool Rider::CanMount() const {
  return mountTrigger && !mounted && mount && mount->object.IsActive() && !mount->IsMounted();
}

void Rider::MountAnimal() {
  if (mounted || !mount) return;
  mounted = true;
  mount->rider = this;
  // An empty time makes the next `KeepSeated` begin a new hop from wherever the rider then is.
  hopTime.reset();
  if (const auto body = object.Get<RigidBody>()) {
    wasKinematic = body->IsKinematic();
    body->SetKinematic(true);
  }
  ShowMounted();
  mount->canBeMounted(false);
  mount->mountedEvent();
}

void Rider::DismountAnimal() {
  if (!mounted) return;
  // Runs before any state changes, so an override still finds the rider mounted.
  OnDismountingStarted();
  mounted = onAnimal = false;
  object.SetEulerAngles({0, object.EulerAngles().y, 0});
  if (const auto body = object.Get<RigidBody>()) body->SetKinematic(wasKinematic);
  ShowMounted();
  // The mount may have been destroyed, but the rider's own state is restored by now.
  if (!mount) return;
  mount->rider = nullptr;
  mount->SetSteerable(false);
  mount->dismountedEvent();
}

void Rider::CallAnimal() {
  if (CanCallAnimal()) ownAnimal->Animal()->Approach(object, kCalledDistance);
}

void Rider::ShowMounted() {
  const auto animator = object.Get<Animator>();
  if (!animator) return;
  const int layer = animator->LayerIndex(kMounted);
  animator->SetBool(kMounted, mounted);
  animator->SetLayerWeight(layer, mounted);
  if (mounted && mountTrigger) animator->Play(mountTrigger->mountAnimation, layer);
}

void Rider::KeepSeated() {
  if (!mounted) return;
  if (!mount || !mount->object.IsActive()) return DismountAnimal();
  if (!hopTime) {
    hopTime = 0;
    hopStart = object.Position();
    hopStartRotation = object.Rotation();
    OnMountingStarted();
  }
  *hopTime += Time::Delta();
  const float done = mountSeconds > 0 ? Clamp01(*hopTime / mountSeconds) : 1;
  const Object& seat = mount->seat ? *mount->seat : mount->object;
  // The arc is zero at both ends and highest halfway: 4 * 0.5 * 0.5 * 0.7 = 0.7 m above the
  // straight line.
  object.SetPositionAndRotation(Lerp(hopStart, seat.Position(), done) + kUp * (4 * done * (1 - done) * kHopHeight),
                                Slerp(hopStartRotation, seat.Rotation(), done));
  // The exchange lets this through once for each ride, on arrival.
  if (done == 1 && !std::exchange(onAnimal, true)) mount->SetSteerable(true);
}

}  // namespace vandrel
