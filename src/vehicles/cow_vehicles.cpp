/*
 * Drives two cows that run on milk. CowMilkController turns the stick into a direction in the
 * plane of the screen, pushes the body that way and keeps the jet on while the stick is off
 * centre. CarCow polls the Q key every frame and sets engine force, height, milk and speed effect
 * together from it.
 */
#include "vehicles/cow_vehicles.h"

#include "combat/effects/effect_components.h"
#include "engine/animation/animator.h"
#include "engine/core/find.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "framework/transform_extension.h"
#include "framework/ui/input_utility.h"
#include "player/riding/v_vehicle.h"
#include "player/v_hit_collider.h"
#include "world/gimmicks/cow_fly.h"

namespace vandrel {

namespace {

constexpr float kPlainEngine = 700, kMilkEngine = 1800;
constexpr float kWalkingInput = 0.1f;

}  // namespace

void CowMilkController::UpdateMe() {
  const Vec2 stick = InputUtility::LeftStick();
  const Object& view = Camera::Main()->object;
  const Vec3 direction = view.Up() * stick.y + view.Right() * stick.x;
  // True just when the jet and the stick disagree: on with the stick at rest, or off with it
  // pushed. So SetMilk runs only on a change, and doesn't restart the jet each frame.
  if (isMilkActive == IsZero(direction)) SetMilk(!isMilkActive);
  if (enabledForce) rig->AddForce(direction * force * Time::Delta(), forceMode);
  if (enabledTorque) rig->AddTorque(kUp * stick.x * force_r * Time::Delta(), forceMode);
}

void CowMilkController::SetMilk(bool on) {
  isMilkActive = on;
  object.Get<VVehicle>()->vHitColliderSpecial->IsActive = on;
  if (!on) return milk->Stop();
  randomizer->Play();
  milk->Play();
}

void CarCow::OnStart() {
  anim = object.Get<Animator>();
  cowFly = object.Get<CowFly>();
  // Remembered so that the body can come back down when Q is released.
  height_normal = object.LocalPosition().y;
  speedFX = FindNamed("FX Camera");
}

void CarCow::OnFrame() {
  anim->SetBool("isWalking", Input::Axis("Vertical") > kWalkingInput);
  const bool milking = Input::KeyState(Key::Q).IsPressed();
  solidController->EngineForce = milking ? kMilkEngine : kPlainEngine;
  TransformExtension::SetLocalPositionY(object, milking ? height_milk : height_normal);
  milking ? cowFly->MilkStart() : cowFly->MilkFinish();
  if (speedFX) speedFX->SetActive(milking);
}

}  // namespace vandrel
