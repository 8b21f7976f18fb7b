/*
 * Small behaviours that tie an object to another or react to its flight. The followers read the
 * other object's position afresh at each step and move themselves, each by its own rule.
 */
#include "world/followers.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collision.h"
#include "engine/render/projector.h"
#include "framework/data/data_asset_manager.h"
#include "framework/transform_extension.h"

namespace vandrel {

void ProjectorsDirection::OnStart() {
  // Taken in world axes, so a turning parent does not swing the projector round itself.
  buffer = object.Position() - object.Parent()->Position();
  r = object.Rotation();
  object.Get<Projector>()->ignoreLayers = ignoreLayers;
}

void FollowX::OnFrame() { TransformExtension::SetPositionX(object, t->Position().x); }

void FlyFollower::OnPhysicsStep() {
  if (Distance(object.Position(), target->Position()) <= distance) return;
  // The share of the gap closed in one step; at the default speed of 100 it reaches 1 with a step
  // of 0.01 seconds.
  object.SetPosition(Lerp(object.Position(), target->Position(), Time::Delta() * speed));
}

void SmoothTracker::UpdateMe() {
  // Frame time is already in this value, so it is the move for this frame. From rest, 2 units
  // away, a 0.1 second frame gives 2 * 5 * 0.5 * 0.1 = 0.5 units.
  m_velocity = (m_velocity + (m_target->Position() - object.Position()) * m_speed) * m_attenuation * Time::Delta();
  object.Translate(m_velocity, Space::World);
}

void Fly::OnStart() { object.Get<Animator>()->SetBool("isFlying", true); }

void FlyEffect::OnStart() {
  const Template& sparks = DataAssetManager::EffectData().EffectList[EffectType::FlyEffect].ParticleObject;
  if (sparks) particle = sparks.Instantiate().Get<ParticleSystem>();
}

void FlyEffect::OnDestroy() {
  // The sparks are a separate instance, so they are destroyed explicitly.
  if (particle) particle->object.Destroy();
}

void FlyEffect::OnCollisionStay(const Collision& collision) {
  if (!particle) return;
  particle->object.SetPosition(collision.contacts[0].point);
  particle->Play();
}

void FlyEffect::OnCollisionExit(const Collision&) {
  if (particle) particle->Stop();
}

void RandomMirror::OnStart() {
  if (Random().Int(0, 2) == 1) object.SetLocalScale(object.LocalScale() * Vec3(-1, 1, 1));
}

}  // namespace vandrel
