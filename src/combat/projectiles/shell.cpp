/*
 * Launches shots that physics then carries. `Throw` places the object, readies its body and gives
 * it a velocity; `Shell` counts down its fuse each frame and ends in `Blast`, which deals the area
 * damage before the object returns to its pool.
 */
#include "combat/projectiles/shell.h"

#include "combat/damage_manager.h"
#include "combat/pools/pool_manager.h"
#include "combat/projectiles/projectile_manager.h"
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"

namespace vandrel {
namespace {

constexpr float kBlastRadius = 5;
constexpr float kSpinTorque = 100;
/// How far past one step's travel a shell feels for a contact.
constexpr float kLookAhead = 0.3f;

}  // namespace

void ThrownProjectile::Destroy() { PoolManager::ReturnObjectToPool(projectileData.templateName, object); }

void ThrownProjectile::Throw(const ProjectileData& data, Arc arc) {
  projectileData = data;
  object.SetPosition(data.startPosition);
  object.SetLayer(ProjectileManager::projectileLayer);
  rigidbody = object.GetOrAdd<RigidBody>();
  // A body may still be kinematic from a bomb that stuck to something, and would then ignore the
  // velocity set below.
  rigidbody->SetKinematic(false);
  rigidbody->angularDrag = 1;

  const Object& camera = Camera::Main()->object;
  const Vec3 toAim = camera.Position() + camera.Forward() * maxRange - object.Position();
  const float distance = Length(toAim);
  // A level aim 35 away under gravity of 9.81 gives about 18.5; a lob leaves at half that. Aiming
  // straight down brings the sum, and so the speed, to zero.
  const float speed = std::sqrt(std::abs(toAim.y + distance) * Length(Physics::kGravity));
  if (arc == Arc::Flat) return rigidbody->SetVelocity(Normalized(toAim) * speed);

  rigidbody->SetVelocity(Normalized(Vec3(toAim.x, distance / 2, toAim.z)) * (speed / 2));
  rigidbody->AddRelativeTorque(Vec3(Random().InsideUnitCircle() * kSpinTorque, 0));
}

void ThrownProjectile::Blast(VAttackType type) {
  AreaDamage::DamageFromDeer(type, kBlastRadius, object.Position());
  PoolManager::ReturnObjectToPool(projectileData.templateName, object);
}

void Shell::UpdateMe() {
  // There is no body until `Throw` has run, and the fuse waits for it.
  if (!rigidbody) return;
  lifeTime -= Time::Delta();
  const Vec3 velocity = rigidbody->Velocity();
  const float reach = kLookAhead + Length(velocity) * Time::kStep;
  if (lifeTime <= 0 || Physics::Raycast(object.Position(), velocity, reach, ProjectileManager::projectileLayerMask)) {
    Explode();
  }
}

}  // namespace vandrel
