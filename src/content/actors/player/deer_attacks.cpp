/*
 * Gives the deer its ways to hit: a trigger volume for the hooves, a shove with a force of its
 * own, the swooshes that go with kicks, and the two charge effects of the head beam. VAttack on
 * the player's root receives the shove, the swooshes and the beam, while the hooves answer to the
 * Fighter on the deer, which the kick's clip events reach. The volumes hang from the deer's root
 * and not from its bones, so they do not follow the legs.
 */
#include "content/actors/player/player_rig.h"
#include "engine/particles/particle_system.h"
#include "framework/layers.h"
#include "player/body/body_parts.h"
#include "player/v_attack.h"
#include "player/v_hit_collider.h"

namespace vandrel {
namespace {

/// The rush of air ahead of a hoof.
ParticleSystem& AddSwoosh(Object& deer, Vec3 place, Color color) {
  auto& swoosh = deer.AddChild("Swoosh", place).Add<ParticleSystem>();
  swoosh.SetMaterial(StampMaterial(Stamp::Streak));
  swoosh.looping = swoosh.playOnWake = false;
  swoosh.localSpace = true;
  swoosh.duration = 0.15f;
  // The burst waits 0.08 s, the time at which the kick clip in deer_moves.cpp raises
  // OnHitEventStart, so a swoosh played as the kick begins leaves together with the blow.
  swoosh.bursts = {{0.08f, 7}};
  swoosh.shape = {.radius = 0.3f, .angle = 10};
  swoosh.lifetime = {0.1f, 0.16f};
  swoosh.speed = {7, 12};
  swoosh.size = 0.05f;
  swoosh.facing = ParticleSystem::Facing::Velocity;
  swoosh.startColor = {{0, color}};
  return swoosh;
}

/// Sparks that gather between the antlers.
Object& AddCharge(Object& muzzle, std::string name, Color color, float size) {
  Object& charge = muzzle.AddChild(std::move(name));
  auto& glow = charge.Add<ParticleSystem>();
  glow.SetMaterial(StampMaterial(Stamp::Star, Blend::Additive));
  glow.localSpace = true;
  glow.rate = 45;
  glow.shape = {.kind = EmitterShape::Kind::Sphere, .radius = size * 0.5f};
  glow.lifetime = 0.2f;
  // A negative speed draws the sparks inwards. At size 1 they start up to 0.5 m out and cover 2
  // m/s for 0.2 s, which is 0.4 m.
  glow.speed = -size * 2;
  glow.size = {size * 0.5f, size};
  glow.rotation = {0, 360};
  glow.startColor = {{0, color}, {1, kWhite}};
  charge.SetActive(false);
  return charge;
}

Object& AddVolume(Object& deer, std::string name, Vec3 place) {
  Object& volume = deer.AddChild(std::move(name), place);
  volume.SetLayer(Layer::Volume);
  GiveOwnBody(volume);
  return volume;
}

}  // namespace

void AddDeerAttacks(PlayerRig& player) {
  Object& deer = player.deer.owner;
  auto& attack = player.root.Add<VAttack>();

  Object& hooves = AddVolume(deer, "Hooves", {0, 1.05f, 1.05f});
  hooves.Add<CapsuleCollider>(1.05f, 2.9f, kZero, CapsuleAxis::Z).SetTrigger(true);
  auto& blow = hooves.Add<VHitCollider>();
  blow.hitType = HitType::HEAD;
  blow.vAttackType = VAttackType::Foot;
  deer.Add<Fighter>();

  Object& shove = AddVolume(deer, "Shove", {0, 0.8f, 0.9f});
  attack.InAttackCollider = shove.Add<SphereCollider>(0.9f);
  attack.InAttackCollider->SetTrigger(true);
  // The shove starts disabled, unlike the hooves' collider, which is left enabled.
  attack.InAttackCollider->SetEnabled(false);
  auto& force = shove.Add<AttackForce>();
  force._forceHeight = 0.5f;
  force._forcePower = 8;
  force._torquePower = 40;

  // Right hoof, left hoof, and the claws of the skins that have them.
  for (const auto& [x, color] :
       {std::pair(0.25f, Palette::White), {-0.25f, Palette::White}, {-0.25f, Palette::Coral}}) {
    // Entries are appended in the table's order, so index 0 is the right hoof, 1 the left hoof and
    // 2 the claws, which share the left hoof's place.
    ParticleSystem& swoosh = AddSwoosh(deer, {x, 1.4f, 0.7f}, color);
    attack.EffectEventList.emplace_back().Add(swoosh, [&swoosh, &deer] {
      deer.Get<Fighter>()->OnHitEventEnd();  // In case the last kick was cut short.
      swoosh.Play();
    });
  }

  Object& muzzle = player.deer.Bone("Head").AddChild("Beam muzzle", {0, 0.5f, 0.05f});
  attack.beamStartTransform = muzzle;
  attack.BeamList = {
      {{AddCharge(muzzle, "Charging", Palette::Cyan, 0.45f)}, {AddCharge(muzzle, "Charged", Palette::Magenta, 1)}}};
}

}  // namespace vandrel
