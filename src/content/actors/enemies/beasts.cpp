/*
 * Defines the giant police animals and the eel as enemies. Each recipe joins a build, a look and a
 * function that fits the moves to the rig: it sets the voice, adds the moves, and ends with Hunt.
 * The stampede, the stomp and the shockwave are shared helpers that take their measures from
 * arguments or from the beast's own size, so one helper serves several animals. Within one beast
 * each move has its own attack number, and the ranges decide which moves suit a near or a far
 * player.
 */
#include "combat/enemies/states/show_states.h"
#include "content/actors/enemies/beast_looks.h"
#include "content/actors/enemies/enemy_rig.h"
#include "content/art/palette.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"

namespace vandrel {
namespace {

/// Throws particles outward along the ground as a strike lands, as far as its `radius`.
ParticleSystem& AddShockwave(EnemyRig& rig, GraphState& strike, Vec3 center, float radius, Color color) {
  constexpr float kSeconds = 0.35f;
  auto& wave = rig.mount.AddChild("Shockwave", center).Add<ParticleSystem>();
  wave.SetMaterial(StampMaterial(Stamp::Disc));
  // Nothing may start the wave but the strike, which plays it once each time. The burst comes at
  // 0.08 seconds, so `duration` has to stay longer than that.
  wave.looping = wave.playOnWake = false;
  wave.duration = 0.2f;
  wave.bursts = {{0.08f, 40}};
  wave.shape = {.kind = EmitterShape::Kind::Ring, .radius = radius * 0.2f};
  wave.lifetime = kSeconds;
  // Particles start on a ring at 0.2 of the radius and cover another 0.5 to 0.9 of it in their
  // lifetime. For a radius of 3.2 they start at 0.64, fly at about 4.6 to 8.2, and end between
  // 2.24 and 3.52 from the centre.
  wave.speed = {radius * 0.5f / kSeconds, radius * 0.9f / kSeconds};
  wave.size = {radius * 0.15f, radius * 0.3f};
  wave.startColor = {{0, color}};
  wave.colorOverLife = {{0.5f, kWhite}, {1, kWhite.WithAlpha(0)}};
  // The callback holds a reference, so the particle system must live as long as the strike state
  // does.
  strike.Do([&wave] { wave.Play(); });
  return wave;
}

/// It rears, and comes down on everything before it.
void AddStomp(EnemyRig& beast, int attack, float rearDegrees) {
  // The blow scales with the body's length. A horse 5.6 long strikes 2.24 ahead with a radius of
  // 2.8, so the blow ends 5.04 away; `furthest` is 0.5 less, 4.54, so that the player is well
  // inside when the stomp begins. The poses shift by leg length for the same reason.
  const float leg = beast.body.skeleton.LegLength(), front = beast.build.size.z * 0.4f,
              radius = beast.build.size.z * 0.5f;
  const Pose rearing = Pose()
                           .Shift(kDown * leg * 0.1f)
                           .Turn("Hips", {-rearDegrees, 0, 0})
                           .Turn("Arm.*", {-45, 0, 8})
                           .Turn("Forearm.*", {85, 0, 0})
                           .Turn("Head", {10, 0, 0});
  const Pose landed = Pose().Shift(kDown * leg * 0.12f).Turn("Hips", {7, 0, 0}).Turn("Neck", {15, 0, 0});
  const MoveStates stomp = beast.AddBlow({.name = "Stomp",
                                          .attack = attack,
                                          .furthest = front + radius - 0.5f,
                                          .warning = 1.1f,
                                          .recovery = 1.4f,
                                          .windUp = rearing,
                                          .strike = landed,
                                          .sound = "Audio/Hits/Stomp"},
                                         {0, 0.5f, front}, radius);
  AddShockwave(beast, stomp.strike, {0, 0.4f, front}, radius, Palette::Sand);
}

/// It lowers its head, paws the ground, and runs straight through where the player was.
void AddStampede(EnemyRig& beast, int attack, float speed) {
  constexpr float kReach = 20;
  const float leg = beast.body.skeleton.LegLength();
  const Pose pawing = Pose()
                          .Shift(Vec3(0, -0.12f, -0.15f) * leg)
                          .Turn("Hips", {6, 0, 0})
                          .Turn("Neck", {35, 0, 0})
                          .Turn("Arm.R", {-35, 0, 0})
                          .Turn("Forearm.R", {95, 0, 0})
                          .Turn("Tail", {110, 0, 0});
  // Dividing the reach by the speed makes every charge cover the same 20 units: about 1.5 seconds
  // at 13, and 1.1 at 18. The speed must therefore be above zero. A player nearer than 8 is left
  // to the beast's other moves.
  beast.AddCharge({.name = "Stampede",
                   .attack = attack,
                   .nearest = 8,
                   .furthest = kReach,
                   .warning = 1.2f,
                   .active = kReach / speed,
                   .recovery = 1.5f,
                   .cooldown = 9,
                   .dash = speed,
                   .windUp = pawing,
                   .sound = "Audio/Steps/Giant"});
}

// Gives both cows attacks 0 and 1. It ends with Hunt, so a move that belongs to one cow alone is
// added before this is called. The toss winds up with the neck and head twisted one way and
// strikes with them twisted the other, which makes the sweep.
void AddCowMoves(EnemyRig& cow, float speed) {
  const Pose headLow =
      Pose().Shift({0, -0.15f, -0.1f}).Turn("Hips", {10, 0, 0}).Turn("Neck", {60, 15, 0}).Turn("Head", {20, 0, 25});
  const Pose headHigh =
      Pose().Shift({0, 0, 0.25f}).Turn("Hips", {-10, 0, 0}).Turn("Neck", {-25, -15, 0}).Turn("Head", {-25, 0, -20});
  cow.voice = "Cow";
  AddStampede(cow, 0, speed);
  cow.AddBlow({.name = "Toss",
               .attack = 1,
               .furthest = 5.5f,
               .warning = 0.9f,
               .recovery = 1.2f,
               .windUp = headLow,
               .strike = headHigh},
              {0, 1, 3.6f}, 2);
  cow.Hunt(4.5f);
}

// `size` is the full size in the game, with the scale already in it, so the two have to be changed
// together.
EnemyBuild GiantCow(EnemyType type) {
  return {
      .type = type, .size = {2.4f, 4.4f, 6}, .scale = 3, .speed = 4.5f, .turnRate = 110, .mass = 900, .tumbles = false};
}

const EnemyRecipe kCow(GiantCow(EnemyType::Cow_Big), RiotCowLook, [](EnemyRig& cow) { AddCowMoves(cow, 13); });

const EnemyRecipe kFutureCow(GiantCow(EnemyType::Cow_Big_Future), FutureCowLook, [](EnemyRig& cow) {
  const Pose inhaling = Pose().Shift({0, 0, -0.12f}).Turn("Neck", {-35, 0, 0}).Turn("Head", {-20, 0, 0});
  const Pose breathing = Pose().Shift({0, -0.1f, 0.1f}).Turn("Neck", {25, 0, 0}).Turn("Head", {-20, 0, 0});
  cow.voice = "Cow";
  // Takes number 2 because AddCowMoves uses 0 and 1. Its range starts at 20, just where the
  // stampede's ends, so the two do not compete.
  cow.AddSpray({.name = "Plasma",
                .attack = 2,
                .nearest = 20,
                .furthest = 26,
                .warning = 1.1f,
                .active = 1.5f,
                .cooldown = 10,
                .windUp = inhaling,
                .strike = breathing,
                .sound = "Audio/Guns/FT01"},
               {0, 3, 4.6f}, Palette::Magenta);
  AddCowMoves(cow, 18);
});

const EnemyRecipe kHorse({.type = EnemyType::Horse_Big,
                          .size = {2, 5.6f, 5.6f},
                          .scale = 3,
                          .speed = 7,
                          .turnRate = 150,
                          .mass = 800,
                          .tumbles = false},
                         MountedPoliceLook, [](EnemyRig& horse) {
                           horse.voice = "Horse";
                           AddStampede(horse, 0, 18);
                           AddStomp(horse, 1, 48);
                           horse.Hunt(3.5f);
                         });

const EnemyRecipe kElephant(
    {.type = EnemyType::Elephant,
     .size = {3.2f, 5.8f, 7},
     .scale = 2,
     .speed = 3.5f,
     .turnRate = 90,
     .mass = 1500,
     .tumbles = false},
    WaterCannonElephantLook, [](EnemyRig& elephant) {
      const Pose trumpeting = Pose().Turn("Neck", {-25, 0, 0}).Turn("Head", {-45, 0, 0});
      const Pose hosing = Pose().Shift(kDown * 0.15f).Turn("Neck", {8, 0, 0}).Turn("Head", {-48, 0, 0});
      elephant.voice = "Elephant";
      // The hose covers 8 to 18 and the stomp reaches out to 5.8 (2.8 + 3.5 - 0.5), so in between
      // the elephant has no attack to start.
      elephant.AddSpray({.name = "Hose",
                         .attack = 0,
                         .nearest = 8,
                         .furthest = 18,
                         .warning = 1.1f,
                         .active = 1.6f,
                         .cooldown = 9,
                         .windUp = trumpeting,
                         .strike = hosing,
                         .sound = "Audio/Guns/FishWater"},
                        {0, 4, 6.4f}, Palette::Sea);
      AddStomp(elephant, 1, 32);
      elephant.Hunt(4.5f);
    });

// The sway runs up the body, as the neck lags the chest by 0.15 and the head by 0.3. The neck
// leans 14 against 7 each for chest and head, and its pitch of 8 meets -8 at the head, so the
// turns nearly cancel and the head stays fairly steady.
void Slither(Pose& pose, float phase) {
  pose.Turn("Chest", {0, 0, 7 * Wave(phase)}).Turn("Neck", {8, 0, -14 * Wave(phase - 0.15f)});
  pose.Turn("Head", {-8, 0, 7 * Wave(phase - 0.3f)}).Turn("Tail", {0, 18 * Wave(phase + 0.2f), 0});
}

const EnemyRecipe kEel(
    {.type = EnemyType::Eel, .size = {0.8f, 2.6f, 0.9f}, .speed = 5.5f, .mass = 50, .bearing = Slither}, EelLook,
    [](EnemyRig& eel) {
      // One radius serves both the blow and its shockwave, so that what the player sees matches
      // what hurts.
      constexpr float kShockRadius = 3.2f;
      const Pose coiled =
          Pose().Shift(kDown * 0.2f).Turn("Chest", {35, 0, 0}).Turn("Neck", {50, 0, 0}).Turn("Tail", {60, 0, 0});
      const Pose rigid = Pose()
                             .Shift(kUp * 0.2f)
                             .Airborne()
                             .Turn("Head", {-60, 0, 0})
                             .Turn("Arm.*", {0, 0, 100})
                             .Turn("Thigh.*", {0, 0, 35});
      const Pose reared = Pose().Turn("Chest", {-20, 0, 0}).Turn("Neck", {-25, 0, 0}).Turn("Head", {35, 0, 0});
      const Pose lunging =
          Pose().Shift({0, -0.1f, 0.15f}).Turn("Chest", {50, 0, 0}).Turn("Neck", {40, 0, 0}).Turn("Head", {-70, 0, 0});

      eel.voice = "Eel";
      // Centred on the eel itself, so it strikes all round. Its range is close to the bite's, 3
      // against 2.8, and the cooldown of 8 leaves room for bites between shocks.
      const MoveStates shock = eel.AddBlow({.name = "Shock",
                                            .attack = 0,
                                            .furthest = 3,
                                            .warning = 1.1f,
                                            .recovery = 1.2f,
                                            .cooldown = 8,
                                            .windUp = coiled,
                                            .strike = rigid,
                                            .sound = "Audio/Guns/EnergyImpact"},
                                           kUp, kShockRadius);
      // Swaps the default dust discs for glowing stars, through the reference that AddShockwave
      // returns.
      AddShockwave(eel, shock.strike, kUp, kShockRadius, Palette::Cyan)
          .SetMaterial(StampMaterial(Stamp::Star, Blend::Additive));
      eel.AddBlow(
          {.name = "Bite", .attack = 1, .furthest = 2.8f, .recovery = 0.8f, .windUp = reared, .strike = lunging},
          {0, 1, 1.8f}, 0.7f);
      eel.Hunt(2.2f);
    });

}  // namespace
}  // namespace vandrel
