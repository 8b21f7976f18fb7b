/*
 * Spins and throws remains as they start, then counts down to removing or hiding them.
 */
#include "combat/enemies/remains.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "framework/data/data_asset_manager.h"

namespace vandrel {
namespace {

// Normalizing random angles leaves a random axis, so the spin always has the same strength.
void Spin(RigidBody& body) {
  body.AddTorque(Normalized(ToEuler(Random().Rotation())) * DataAssetManager::Constant().FORCE_SMALL,
                 ForceMode::VelocityChange);
}

}  // namespace

void RagdollDestroyer::UpdateMe() {
  // The countdown runs only while IsActive is set; switching it off pauses the time left.
  if (!IsActive || (DestroyTime -= Time::Delta()) > 0) return;
  IsActive = false;
  object.SetParent(nullptr);
  object.Destroy();
}

void BodyAddForce::OnStart() { Spin(*object.Get<RigidBody>()); }

void BodyAddForceCustom::OnStart() {
  if (!destroyObject) destroyObject = object;
  const auto body = object.Get<RigidBody>();
  if (!body) return;
  Spin(*body);
  // Twice as much backward as upward, about 27 degrees above level.
  body->AddForce((object.Up() / 2 - object.Forward()) * DataAssetManager::Constant().FORCE_SMALL,
                 ForceMode::VelocityChange);
}

void BodyAddForceCustom::UpdateMe() {
  if ((destroyTime -= Time::Delta()) <= 0 && destroyObject) destroyObject->SetActive(false);
}

}  // namespace vandrel
