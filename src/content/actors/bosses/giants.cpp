// The giant koalas, which fire beams from their eyes, and the muscle sheep, which calls for help, fires missiles and
// blows up whoever comes too near.

#include "combat/bosses/sheep_missile.h"
#include "combat/bosses/sheep_muscle.h"
#include "combat/effects/effect_components.h"
#include "combat/enemies/enemy_agent_controller.h"
#include "combat/enemies/states/boss_states.h"
#include "combat/enemies/states/movement_states.h"
#include "combat/enemies/states/show_states.h"
#include "content/actors/animals/wild_animals.h"
#include "content/actors/bosses/beam_emitter.h"
#include "content/actors/enemies/enemy_rig.h"
#include "content/actors/enemies/police_looks.h"
#include "content/art/effects/particle_kit.h"
#include "content/art/model.h"
#include "content/art/palette.h"
#include "engine/core/resources.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "framework/layers.h"
#include "player/vandrel_manager.h"

namespace vandrel {
namespace {

using namespace Palette;

void AddBadge(Model& model, Vec3 place) { model.Ball(place, {0.05f, 0.06f, 0.02f}, Gold, 5).Bone("Chest"); }

// The belt is made five percent wider than the waist it is given, so it stands clear of the body
// instead of sinking into it.
void AddBelt(Model& model, const Skeleton& skeleton, Vec2 waist) {
  model.Ball(skeleton.At("Hips") + kUp * 0.05f, {waist.x * 1.05f, 0.05f, waist.y * 1.05f}, Black, 10).Bone("Hips");
}

/// Fires the beams of `muzzles` through the strike; their aim starts behind the player and closes in.
MoveStates AddBeam(EnemyRig& rig, const Move& move, const Refs<Object>& muzzles, Color color, float width) {
  const MoveStates states = rig.AddMove(move);
  auto& beams = states.strike.Add<AgentBeam>();
  for (const Ref<Object>& muzzle : muzzles) {
    // Each muzzle gets an emitter of its own. The enemy type and attack number are copied into the
    // callback that fits out a shot, so it does not depend on the rig or the move still being
    // there.
    KoalaBeam& beam =
        AddBeamEmitter(*muzzle, color, width, [type = rig.build.type, attack = move.attack](Object& shot) {
          auto& hurt = shot.Add<EnemyHitColliderSpecial>();
          hurt.enemyType = type;
          hurt.attackIndex = attack;
        });
    beam.speed = 1.2f;
    // Disabled here, so no beam shows during the chase or the warning; the strike state's
    // AgentBeam holds the list and works them.
    beam.SetEnabled(false);
    beams.KoalaBeams.push_back(beam);
  }
  return states;
}

Refs<Object> Eyes(EnemyRig& rig) {
  Refs<Object> eyes;
  // Children of the Head bone, so the beams start from the eyes wherever the koala turns its head.
  for (float side : {-1.f, 1.f})
    eyes.push_back(rig.body.Bone("Head").AddChild("Eye beam", {side * 0.1f, 0.04f, 0.24f}));
  return eyes;
}

BipedLook PoliceKoalaLook() {
  BipedLook look = KoalaLook();
  look.name = "Police koala";
  look.shirt = Navy;
  look.extras = [](Model& model, const Skeleton& skeleton) {
    const Vec3 chest = skeleton.At("Chest");
    AddBadge(model, chest + Vec3(-0.1f, 0.08f, 0.2f));
    AddBelt(model, skeleton, {0.27f, 0.24f});
  };
  // The capture copies the old extras before the assignment replaces them, so the nose is drawn
  // first and the cap added after it. KoalaLook must have set extras, since they are called
  // without a test.
  look.head.extras = [nose = look.head.extras](Model& head) {
    nose(head);
    head.Group([&] { AddPoliceCap(head); }).Move(kUp * 0.2f);
  };
  return look;
}

BipedLook CyberKoalaLook() {
  BipedLook look = KoalaLook();
  look.name = "Cyber koala";
  look.skin = Slate;
  look.shirt = Charcoal;
  look.hands = look.feet = Cyan;
  look.head.coat = Slate;
  look.head.extras = [nose = look.head.extras](Model& head) {
    nose(head);
    head.Box({0, 0.25f, 0.75f}, {1.5f, 0.3f, 0.4f}, Cyan, 0.05f);
    head.Tube({0.5f, 0.8f, 0}, {0.7f, 1.5f, 0}, 0.05f, 0.03f, Silver).Mirror();
    head.Ball({0.7f, 1.5f, 0}, 0.1f, Magenta).Mirror();
  };
  look.extras = [](Model& model, const Skeleton& skeleton) {
    model.Box(skeleton.At("Chest") + Vec3(0, 0, -0.25f), {0.3f, 0.35f, 0.15f}, Silver, 0.03f).Bone("Chest");
    model.Ring(skeleton.At("Chest") + Vec3(0, 0, -0.33f), 0.08f, 0.03f, Cyan).Bone("Chest");
  };
  return look;
}

/// Slow and huge: it swats whoever comes near and beams whoever keeps away.
void AddKoalaMoves(EnemyRig& koala, Color beamColor, float beamWidth, float reach) {
  // This one pose serves as both wind-up and strike of the beam, so the head does not jerk when
  // firing starts.
  const Pose staring = Pose().Turn("Neck", {-10, 0, 0}).Turn("Head", {-12, 0, 0}).Turn("Arm.*", {-20, 0, 30});
  const Pose swatUp = Pose().Turn("Chest", {-20, 20, 0}).Turn("Arm.R", {-160, 0, 20}).Turn("Arm.L", {-30, 0, -20});
  const Pose swatDown =
      Pose().Shift({0, -0.05f, 0.1f}).Turn("Chest", {30, -20, 0}).Turn("Arm.R", {-40, 0, 0}).Turn("Arm.L", {30, 0, 0});
  koala.voice = "Koala";
  // The beam can be chosen from a quarter of the reach outwards: 11.25 to 45 metres for the police
  // koala. Warning, firing and recovery together take 6.3 seconds.
  AddBeam(koala,
          {.name = "Beam",
           .attack = 0,
           .nearest = reach * 0.25f,
           .furthest = reach,
           .warning = 1.3f,
           .active = 3.5f,
           .recovery = 1.5f,
           .cooldown = 9,
           .windUp = staring,
           .strike = staring,
           .sound = "Audio/Beams/Giant"},
          Eyes(koala), beamColor, beamWidth)
      // In the future it wades in while it fires.
      .strike.Add<AgentApproachKoala>()
      .speed = 1.2f;
  // The swat grows with the body but has a floor. At scale 6 its radius is 2.52 and its centre 4.5
  // metres ahead; at scale 2.5 the width gives just 1.05, so 1.8 is used, 2.75 metres ahead.
  const float swatRadius = Max(koala.build.size.x * 0.7f, 1.8f), swatAt = koala.build.size.z + 1.5f;
  constexpr float kSwatWarning = 1;
  // Where its paw comes down, the ground puffs up with a thud; its clip calls for both.
  Object& landing = koala.mount.AddChild("Swat dust", {0, 0.2f, swatAt});
  ParticleSystem& dust = Fx::Puffs(landing, Cream, swatRadius * 0.6f, 14);
  dust.playOnWake = false;
  auto& thud = landing.Add<AudioSource>();
  thud.clip = AudioClip::At("Audio/Hits/Stomp");
  auto& pitch = landing.Add<PitchRandomizer>();
  pitch.audioSource = thud;
  // The 0 in the swat's PlayEffect cue is a place in this list, whose one entry joins the dust and
  // its thud.
  koala.object.Add<AnimationEventEffectsOpt>().Effects = {{dust, pitch}};
  // A big koala swats from up to 6.52 metres, half a metre short of the blow's far edge. The
  // police koala's beam needs 11.25, so between the two it has no move and just closes in. The cue
  // falls 0.1 seconds into the strike.
  koala.AddBlow({.name = "Swat",
                 .attack = 1,
                 .furthest = swatAt + swatRadius - 0.5f,
                 .warning = kSwatWarning,
                 .recovery = 1.2f,
                 .dash = 1.5f,
                 .windUp = swatUp,
                 .strike = swatDown,
                 .cues = {{kSwatWarning + 0.1f, "PlayEffect", "0"}}},
                {0, koala.build.size.y * 0.2f, swatAt}, swatRadius);
  koala.Hunt(koala.build.size.z + 0.5f);
}

// The sizes are those of a koala of scale 1. At 6 it stands 7.5 metres tall and moves at 5.4; at
// 2.5 the speed would be 2.25, so the floor of 4 applies.
EnemyBuild GiantKoala(EnemyType type, float scale) {
  return {.type = type,
          .size = Vec3(0.6f, 1.25f, 0.5f) * scale,
          .scale = scale,
          .speed = Max(0.9f * scale, 4.f),
          .turnRate = 70,
          .mass = 300 * scale,
          .tumbles = false};
}

const EnemyRecipe kKoala(GiantKoala(EnemyType::Koala_Big, 6), PoliceKoalaLook,
                         [](EnemyRig& koala) { AddKoalaMoves(koala, Red, 0.12f, 45); });
const EnemyRecipe kCyberKoala(GiantKoala(EnemyType::Koala_Big_Future, 6), CyberKoalaLook,
                              [](EnemyRig& koala) { AddKoalaMoves(koala, Cyan, 0.14f, 50); });
const EnemyRecipe kMiniKoala(GiantKoala(EnemyType::Koala_Big_Future_Mini, 2.5f), CyberKoalaLook,
                             [](EnemyRig& koala) { AddKoalaMoves(koala, Magenta, 0.12f, 30); });

// The muscle sheep.

BipedLook MuscleSheepLook() {
  BipedLook look = SheepOfficerLook();
  look.name = "Muscle sheep";
  look.chest = {0.42f, 0.3f};
  look.waist = {0.24f, 0.2f};
  look.arm = 0.12f;
  look.leg = 0.1f;
  look.armLength = 0.55f;
  look.shirt.reset();
  look.skin = Charcoal * 1.2f;
  look.extras = [](Model& model, const Skeleton& skeleton) {
    const Vec3 chest = skeleton.At("Chest");
    // The arm muscles are tied to the arm bones and swing with them, while the chest muscles stay
    // on the chest. Negative x is the left side, as the choice of bone shows.
    for (float side : {-1.f, 1.f}) {
      model.Ball(chest + Vec3(side * 0.17f, 0.08f, 0.22f), {0.17f, 0.14f, 0.1f}, Charcoal * 1.35f).Bone("Chest");
      model.Ball(skeleton.At(side < 0 ? "Arm.L" : "Arm.R") + Vec3(side * 0.05f, -0.15f, 0), 0.15f, Charcoal * 1.35f)
          .Bone(side < 0 ? "Arm.L" : "Arm.R");
    }
    for (int i = 0; i < 10; ++i) {
      const Vec3 offset = AngleAxis(i * 36.f, kUp) * kForward * 0.36f + kUp * 0.2f;
      model.Ball(chest + offset, 0.16f, White, 7).Mottle(0.02f).Bone("Chest");
    }
    AddBelt(model, skeleton, {0.25f, 0.21f});
    model.Box(skeleton.At("Hips") + Vec3(0, -0.02f, 0.2f), {0.22f, 0.14f, 0.05f}, Gold, 0.02f).Bone("Hips");
  };
  return look;
}

std::shared_ptr<Mesh> MissileMesh() {
  return Shared<Mesh>("Models/Sheep missile", [] {
    Model model;
    model.Tube({0, 0, -0.7f}, {0, 0, 0.5f}, 0.22f, 0.22f, Red, 8);
    model.Ball({0, 0, 0.55f}, {0.3f, 0.3f, 0.35f}, White, 7).Roughen(0.04f);
    model.Ball({0, 0.02f, 0.85f}, {0.14f, 0.12f, 0.12f}, Charcoal, 6);
    model.Ball({0.07f, 0.07f, 0.93f}, 0.03f, White, 4).Mirror();
    // One fin is repeated four times, a quarter turn apart about z, the axis the missile lies
    // along.
    model.Extrude({0.3f, 0, -0.6f}, {{-0.1f, 0}, {0.15f, -0.2f}, {0.15f, 0.15f}, {-0.1f, 0.2f}}, 0.04f, White)
        .Repeat(4, Compose(kZero, Euler(0, 0, 90)));
    return model.Build();
  });
}

const TemplateRecipe kMissile("Prefabs/Enemies/SheepMissile", [](Object& missile) {
  // The missile has two shapes. This solid sphere is the target that can be struck; the warhead
  // below is a trigger that does the hurting. The warhead reaches 1.0 metre ahead and the body
  // 0.45, so the trigger meets the player first.
  missile.SetLayer(Layer::EnemyHitCollider);
  missile.Add<MeshRenderer>(MissileMesh());
  missile.Add<SphereCollider>(0.45f);
  auto& self = missile.Add<SheepMissile>();
  self.speed = 9;
  self.rotSpeed = 200;
  self.lifeTime = 8;
  self.noise = {25, 25};
  self.noiseSpeed = 1.5f;
  self.effect = EffectType::Explosion_M;
  Object& trail = missile.AddChild("Trail", kBack * 0.8f);
  Fx::Continuous(Fx::Puffs(trail, White, 0.35f, 0), 30);
  Object& warhead = missile.AddChild("Warhead", kForward * 0.5f);
  warhead.SetLayer(Layer::Volume);
  GiveOwnBody(warhead);
  warhead.Add<SphereCollider>(0.5f).SetTrigger(true);
  auto& hurt = warhead.Add<SheepMissileHitCollider>();
  hurt.enemyType = EnemyType::SheepMuscle;
  hurt.attackIndex = 0;
  hurt.sheepMissile = self;
});

const EnemyRecipe kMuscleSheep(
    {.type = EnemyType::SheepMuscle,
     .size = Vec3(1.1f, 1.9f, 0.8f) * 2.5f,
     .scale = 2.5f,
     .speed = 5,
     .turnRate = 120,
     .mass = 600,
     .tumbles = false},
    MuscleSheepLook, [](EnemyRig& sheep) {
      constexpr float kBlastRadius = 5;
      const Pose flexing = Pose().Turn("Arm.*", {-90, 0, 80}).Turn("Forearm.*", {0, 0, 100}).Turn("Head", {-15, 0, 0});
      const Pose pointing = Pose().Turn("Arm.R", {-160, 0, 0}).Turn("Arm.L", {0, 0, -20}).Turn("Head", {-25, 0, 0});
      const Pose crouched = Pose().Shift(kDown * 0.25f).Turn("Chest", {35, 0, 0}).Turn("Arm.*", {40, 0, 30});
      const Pose burst = Pose().Shift(kUp * 0.15f).Airborne().Turn("Chest", {-25, 0, 0}).Turn("Arm.*", {-160, 0, 60});

      auto& muscle = sheep.object.Add<SheepMuscle>();
      muscle.voice = sheep.object.Add<AudioSource>();
      muscle.Voices = {AudioClip::At("Audio/Voices/Sheep/Attack"), AudioClip::At("Audio/Voices/Sheep/Hurt1")};
      muscle.sheepSpawnTransform = sheep.mount.AddChild("Summon point", {0, 0, 3.5f});
      muscle.sheepMissile = Template::At("Prefabs/Enemies/SheepMissile");
      // The five racks form an arch, from -2.8 to 2.8 across, at heights of 5.2, 5.7, 6.2, 5.7 and
      // 5.2.
      for (int i = 0; i < 5; ++i) {
        const float across = (i - 2) * 1.4f;
        muscle.SpawnPositions.push_back(
            sheep.mount.AddChild("Missile rack", {across, 5.2f + 0.5f * (2 - std::abs(i - 2)), -0.5f}));
      }
      Object& blast = sheep.mount.AddChild("Blast", kUp);
      // Has to come before the next line, which fetches the particle system from the same object.
      Fx::Explosion(blast, kBlastRadius * 0.6f);
      muscle.explosion = blast.Get<ParticleSystem>();
      auto& boom = blast.Add<AudioSource>();
      boom.clip = AudioClip::At("Audio/Explosions/Medium");
      muscle.explosionAudio = blast.Add<PitchRandomizer>();
      muscle.explosionAudio->audioSource = boom;

      sheep.voice = "Sheep";
      // Its moves are not chosen from the chase by their own distances, but all together, below.
      constexpr float kNever = kInfinity;
      // No distance reaches a nearest of infinity, so the chase passes this move over; Choose
      // enters it by the name of its warning state.
      const MoveStates missiles = sheep.AddMove({.name = "Missiles",
                                                 .attack = 0,
                                                 .nearest = kNever,
                                                 .warning = 1.6f,
                                                 .active = 0.3f,
                                                 .recovery = 1.4f,
                                                 .cooldown = 6,
                                                 .windUp = flexing,
                                                 .strike = pointing,
                                                 .sound = "",
                                                 // A shove does not spoil its aim: it is back on its spot to fire.
                                                 .hooks = {std::make_shared<SheepMissileState>()}});
      // Three missiles appear in the warning, and the strike, 1.6 seconds later, sends them off.
      // The component is held by reference, which holds good because it lives on the sheep's own
      // object.
      missiles.warning.Do([&muscle] {
        for (int i = 0; i < 3; ++i) muscle._SheepMissileSpawn();
      });
      missiles.strike.Do([&muscle] { muscle._SheepMissileGo(); });
      const MoveStates summon = sheep.AddMove({.name = "Summon",
                                               .nearest = kNever,
                                               .warning = 1.2f,
                                               .active = 0.4f,
                                               .recovery = 1,
                                               .cooldown = 12,
                                               .windUp = pointing,
                                               .strike = flexing,
                                               .sound = ""});
      summon.strike.Do([&muscle] { muscle._SheepSpawn2(); });
      const MoveStates explosion = sheep.AddBlow({.name = "Blast",
                                                  .attack = 1,
                                                  .nearest = kNever,
                                                  .warning = 1.4f,
                                                  .recovery = 1.6f,
                                                  .windUp = crouched,
                                                  .strike = burst,
                                                  .sound = ""},
                                                 {0, 0.3f, 0}, kBlastRadius);
      explosion.strike.Do([&muscle] { muscle.SheepExplosion(); });
      // It swells up before it bursts.
      auto& swell = explosion.warning.Add<DoChangeState>();
      swell.target = sheep.body.Bone("Chest");
      swell.toScale = Vec3(1.35f);
      // Shorter than the warning of 1.4 seconds, so the chest stands at its full swelling for 0.2
      // seconds before the burst.
      swell.duration = 1.2f;

      // Every few seconds it looks out for the player, still coming on, and once the player is in sight it picks a
      // move by the distance: only missiles from afar, missiles or a summons from the middle distance, missiles or
      // the blast from close by.
      constexpr float kSight = 45, kBetweenMoves = 4, kGap = 3;
      // Shared by the conditions and actions below, which outlive this function. Each run of the
      // recipe makes its own, so sheep do not delay one another, and zero lets the first look-out
      // begin at once.
      const auto readyAt = std::make_shared<float>(0);
      const auto playerDown = [] { return !PlayerTarget() || VandrelManager::StateEquals(VSTATE::Dead); };
      sheep.graph.State(EnemyRig::kChase)
          .When([readyAt, playerDown] { return Time::Now() >= *readyAt && !playerDown(); }, "Look out");
      GraphState& lookOut = sheep.graph.State("Look out");
      // Should the player fall or be gone while it looks out, the sheep returns to the chase
      // without picking a move, and the condition above keeps it there until there is a living
      // target.
      lookOut.When(playerDown, EnemyRig::kChase);
      lookOut.Add<DeerDistanceTransition>(kSight, "Choose");
      sheep.FollowPlayer(lookOut, sheep.build.speed, kGap);
      GraphState& choose = sheep.graph.State("Choose");
      // The wait is counted from the choice, not from the end of the move. Missiles take 3.3
      // seconds in all, so 0.7 are left before the sheep looks out again.
      choose.Do([readyAt] { *readyAt = Time::Now() + kBetweenMoves; });
      // Added ahead of the transition that reads the slot, so the player is already in it when the
      // distance is measured.
      const Slot<Ref<Object>> player = choose.Add<OutputVandrelTransform>().output;
      auto& pick = choose.Add<SheepMuscleTransition>();
      pick._Target = player;
      // A move is entered at its warning state, from which its strike follows.
      pick._MissileState = missiles.warning.name;
      pick._SpawnState = summon.warning.name;
      pick._ExplosionState = explosion.warning.name;
      pick.distance_Missle = 18;
      // Follows the blast radius and comes to 6. At 20 metres the sheep can only fire, at 10 it
      // may fire or summon, and at 4 it may fire or blow up.
      pick.distance_Spawn = kBlastRadius + 1;
      sheep.Hunt(kGap);
    });

}  // namespace
}  // namespace vandrel
