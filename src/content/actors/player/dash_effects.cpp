/*
 * Builds the sights and sounds of a dash and hands them to one SpeedEffect on the player's root:
 * streaks before the camera, a flame at the hips, a trail on each hand, a drum loop and a trigger
 * volume ahead of the human form. The streaks and the tackle volume start inactive, the trails
 * disabled and the flame unplayed, and nothing here switches them on. The streaks hang from
 * VandrelCamera, so AddCameraRig has to run first.
 */
#include "content/actors/player/player_rig.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "framework/layers.h"
#include "player/human/kestova.h"
#include "player/v_hit_collider.h"
#include "world/speed_effect.h"

namespace vandrel {
namespace {

/// Between a galloping deer and a sprinting one.
constexpr float kDashSpeed = 11.5f;

/// Streaks that rush past the edges of the view.
Object& AddSpeedLines(Object& camera) {
  Object& lines = camera.AddChild("Speed lines", kForward * 1.5f);
  auto& streaks = lines.Add<ParticleSystem>();
  streaks.SetMaterial(StampMaterial(Stamp::Streak));
  streaks.localSpace = true;
  // At 90 streaks a second that live 0.18 s each, about 16 exist at once.
  streaks.rate = 90;
  streaks.shape = {.kind = EmitterShape::Kind::Ring, .radius = 1, .rotation = Euler(90, 0, 0)};
  streaks.lifetime = 0.18f;
  streaks.speed = {4, 8};
  streaks.size = {0.008f, 0.018f};
  streaks.facing = ParticleSystem::Facing::Velocity;
  streaks.stretch = 0.07f;
  streaks.startColor = {{0, kWhite.WithAlpha(0.55f)}};
  lines.SetActive(false);
  return lines;
}

ParticleSystem& AddRocket(Object& hips) {
  // The half turn points the emitter backwards, away from the hips, on whose back it sits 0.2 m
  // out.
  auto& flame = hips.AddChild("Rocket", kBack * 0.2f, Euler(-20, 180, 0)).Add<ParticleSystem>();
  flame.SetMaterial(StampMaterial(Stamp::Disc));
  flame.playOnWake = false;
  flame.rate = 90;
  flame.shape = {.radius = 0.06f, .angle = 14};
  flame.lifetime = {0.1f, 0.2f};
  flame.speed = {1, 4};
  flame.size = {0.14f, 0.3f};
  flame.sizeOverLife = {{0, 1}, {1, 0.2f}};
  flame.colorOverLife = {{0, Palette::Butter}, {0.4f, Palette::Orange}, {1, Palette::Red.WithAlpha(0)}};
  return flame;
}

TrailRenderer& AddTrail(Object& hand) {
  auto& trail = hand.AddChild("Trail").Add<TrailRenderer>();
  trail.SetMaterial(StampMaterial(Stamp::Streak));
  trail.time = 0.2f;
  trail.startWidth = 0.1f;
  trail.SetEnabled(false);
  return trail;
}

}  // namespace

void AddDashEffects(PlayerRig& player) {
  Object& human = player.human.owner;
  auto& effect = player.root.Add<SpeedEffect>();
  player.manager.SpeedEffectScript = effect;
  effect.requireSpeed = kDashSpeed;
  effect.humanTPE = human.Get<Kestova>();
  effect.camEffect = AddSpeedLines(player.manager.VandrelCamera->object);
  effect.humanRocket = AddRocket(player.human.Bone("Hips"));
  effect.trail_R = AddTrail(player.human.Bone("Hand.R"));
  effect.trail_L = AddTrail(player.human.Bone("Hand.L"));
  effect.drum_Call = human.AddChild("Drum").Add<AudioSource>();
  effect.drum_Call->clip = AudioClip::At("Audio/Actions/Drumming");
  effect.drum_Call->loop = true;
  effect.maxVolume = 0.7f;

  Object& tackle = human.AddChild("Tackle", {0, 1, 0.9f});
  tackle.SetLayer(Layer::Volume);
  GiveOwnBody(tackle);
  // A radius of 1 m around a centre 1 m up and 0.9 m ahead covers heights from 0 to 2 m above the
  // human's origin and reaches 1.9 m forwards.
  tackle.Add<SphereCollider>(1).SetTrigger(true);
  tackle.Add<VHitColliderSpecial>().vAttackType = VAttackType::Human_Tackle;
  tackle.SetActive(false);
  effect.attackBox = tackle;
}

}  // namespace vandrel
