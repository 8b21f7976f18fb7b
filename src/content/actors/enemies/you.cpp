// In space the player fights copies of their own avatar, each dressed as one of the police it met on the way.

#include "combat/bosses/koala_beam.h"
#include "combat/enemies/enemy_attacks.h"
#include "combat/enemies/states/boss_states.h"
#include "combat/enemies/states/show_states.h"
#include "content/actors/avatar/avatar.h"
#include "content/actors/bosses/beam_emitter.h"
#include "content/actors/enemies/enemy_rig.h"
#include "content/art/model.h"
#include "content/cut_scenes/cast.h"
#include "packages/graph/general_states.h"

namespace vandrel {
namespace {

/// A costume piece on a bone; `build` models it about the bone's origin.
void Wear(const Body& body, const char* bone, Vec3 place, const std::function<void(Model&)>& build) {
  AddStageProp(body.Bone(bone), "Costume", place, build);
}

void WoolHood(Model& hood) {
  hood.Ball({0, 0.05f, -0.01f}, {0.19f, 0.17f, 0.19f}, Palette::Cream, 7).Roughen(0.03f);
  hood.Ball({0.15f, 0.02f, 0}, {0.09f, 0.04f, 0.05f}, Palette::Charcoal, 5).Mirror();
}

void RoundEars(Model& ears, Color color, float size) {
  ears.Ball({0.13f, 0.14f, -0.02f}, {size, size, size * 0.45f}, color, 6).Mirror();
}

void MonkeyFace(Model& face) {
  RoundEars(face, Palette::Brown, 0.06f);
  face.Ball({0, -0.03f, 0.09f}, {0.1f, 0.08f, 0.06f}, Palette::Peach, 6);
}

void Antlers(Model& antlers) {
  antlers.Tube({0.06f, 0.1f, 0}, {0.16f, 0.34f, -0.03f}, 0.02f, 0.012f, Palette::Cyan).Mirror();
  antlers.Tube({0.12f, 0.24f, -0.02f}, {0.22f, 0.3f, 0.04f}, 0.014f, 0.008f, Palette::Cyan).Mirror();
}

// The turn comes before the mirror, so the two ears lean to opposite sides.
void DogEars(Model& ears) {
  ears.Taper({0.12f, 0.08f, -0.02f}, {0.07f, 0.16f, 0.04f}, {0.5f, 0.5f}, Palette::DarkBrown)
      .Turn({0, 0, -25})
      .Mirror();
}

void Stilts(Model& stilt) { stilt.Tube(kZero, kDown * 0.5f, 0.035f, 0.03f, Palette::Silver, 6); }

void Cap(Model& cap) {
  cap.Lathe({0, 0.08f, 0}, {{0.15f, 0}, {0.15f, 0.08f}, {0, 0.12f}}, Palette::Navy, 9);
  cap.Box({0, 0.09f, 0.14f}, {0.2f, 0.02f, 0.1f}, Palette::Navy);
}

/// A costume's body: a tabard in its colour over the chest.
void Tabard(const Body& body, Color color) {
  // The charcoal belt, from 0.14 to 0.06 below the bone, covers the tabard's lower edge at 0.12 -
  // 0.42 / 2 = -0.09.
  Wear(body, "Chest", kZero, [color](Model& tabard) {
    tabard.Taper({0, 0.12f, 0}, {0.44f, 0.42f, 0.3f}, {1.05f, 0.9f}, color).Roughen(0.01f);
    tabard.Box({0, -0.1f, 0}, {0.4f, 0.08f, 0.28f}, Palette::Charcoal);
  });
}

// Avatar comes first because it makes the bones that the tabard and the costume pieces hang on.
// The recipes below each pass their own pieces in dress.
Body Dressed(Object& owner, Color color, const std::function<void(const Body&)>& dress) {
  Body body = Avatar(owner, AvatarKind::You);
  Tabard(body, color);
  dress(body);
  return body;
}

// Turning an arm by a negative angle about x lifts it forward: about -90 holds it level, as in
// Aiming, and -150 takes it well above the shoulder. From here to Swung the chest twists from 25
// to -25, which carries the right arm across.
Pose Raised() { return Pose().Turn("Chest", {-14, 25, 0}).Turn("Arm.R", {-150, 0, 30}).Turn("Arm.L", {-50, 0, -15}); }
Pose Swung() {
  return Pose()
      .Shift({0, -0.1f, 0.15f})
      .Turn("Chest", {28, -25, 0})
      .Turn("Arm.R", {-65, 0, 0})
      .Turn("Arm.L", {45, 0, -20});
}
Pose Crouched() { return Pose().Shift({0, -0.25f, -0.1f}).Turn("Chest", {30, 0, 0}).Turn("Arm.*", {30, 0, 25}); }
Pose Aiming() { return Pose().Turn("Arm.R", {-88, -10, 0}).Turn("Head", {6, 0, 0}); }

void AddSwing(EnemyRig& you, float reach, float radius, int attack = 0) {
  you.AddBlow(
      {.name = "Swing", .attack = attack, .furthest = reach, .recovery = 0.9f, .windUp = Raised(), .strike = Swung()},
      {0, 0.9f, reach * 0.55f}, radius);
}

void AddShots(EnemyRig& you, GunType gun, int attack, float furthest) {
  // A hanging arm points down, so the muzzle faces down its bone; when Aiming lifts the arm by 88
  // degrees, that direction comes round to point ahead.
  Object& muzzle = you.body.Bone("Hand.R").AddChild("Muzzle", {0, -0.15f, 0.05f}, LookRotation(kDown, kForward));
  // Wind-up and strike share one pose, so the arm holds its aim from the warning through the
  // shooting. The nearest distance of 3 leaves close quarters to the other moves.
  you.AddSightedFire({.name = "Shoot",
                      .attack = attack,
                      .nearest = 3,
                      .furthest = furthest,
                      .warning = 1.1f,
                      .active = 1.2f,
                      .cooldown = 5,
                      .windUp = Aiming(),
                      .strike = Aiming(),
                      .sound = ""},
                     gun, {0, you.body.skeleton.At("Arm.R").y, 0.6f}, {muzzle});
}

// The larger copies multiply this by the same factor that they give as scale, and the two must
// agree: at 1.7 the height is 1.8 * 1.7 = 3.06.
constexpr Vec3 kPersonSize{0.8f, 1.8f, 0.8f};

const EnemyRecipe kYouSheep(
    {.type = EnemyType::You_Sheep, .size = kPersonSize, .speed = 4.5f, .tumbles = false},
    [](Object& owner) {
      return Dressed(owner, Palette::Cream, [](const Body& body) { Wear(body, "Head", kZero, WoolHood); });
    },
    [](EnemyRig& you) {
      AddSwing(you, 2, 0.75f);
      you.Hunt(1.6f);
    });

const EnemyRecipe kYouSheepMuscle(
    {.type = EnemyType::You_Sheep_Muscle,
     .size = kPersonSize * 1.7f,
     .scale = 1.7f,
     .speed = 3.5f,
     .mass = 200,
     .tumbles = false},
    [](Object& owner) {
      return Dressed(owner, Palette::White, [](const Body& body) { Wear(body, "Head", kZero, WoolHood); });
    },
    [](EnemyRig& you) {
      // Crouched, a wind-up elsewhere, serves here as the strike: the body drops from raised arms
      // into a low slam whose sphere is centred only 0.3 up.
      you.AddBlow({.name = "Slam",
                   .furthest = 3.6f,
                   .warning = 0.9f,
                   .recovery = 1.2f,
                   .windUp = Raised(),
                   .strike = Crouched(),
                   .sound = "Audio/Hits/Stomp"},
                  {0, 0.3f, 2.4f}, 1.8f);
      you.Hunt(2.6f);
    });

const EnemyRecipe kYouBear(
    {.type = EnemyType::You_Bear, .size = kPersonSize * 1.2f, .scale = 1.2f, .speed = 5, .mass = 110, .tumbles = false},
    [](Object& owner) {
      return Dressed(owner, Palette::Brown, [](const Body& body) {
        Wear(body, "Head", kZero, [](Model& ears) { RoundEars(ears, Palette::Brown, 0.07f); });
      });
    },
    [](EnemyRig& you) {
      // The tackle is for 4 to 12 away and the swing for 2.4 at most, so in the gap between them
      // the bear has to close in on foot first.
      you.AddCharge({.name = "Tackle",
                     .nearest = 4,
                     .furthest = 12,
                     .warning = 1,
                     .active = 1.1f,
                     .recovery = 1.2f,
                     .cooldown = 6,
                     .dash = 12,
                     .windUp = Crouched(),
                     .sound = "Audio/Hits/Charge"});
      AddSwing(you, 2.4f, 0.9f, 1);
      you.Hunt(2);
    });

const EnemyRecipe kYouWalker(
    {.type = EnemyType::You_Walker, .size = kPersonSize * 1.4f, .scale = 1.4f, .speed = 2.5f, .tumbles = false},
    [](Object& owner) {
      return Dressed(owner, Palette::Navy, [](const Body& body) {
        Wear(body, "Head", kZero, Cap);
        Wear(body, "Foot.R", kZero, Stilts);
        Wear(body, "Foot.L", kZero, Stilts);
      });
    },
    [](EnemyRig& you) {
      // The shots need 3 to 20 and the swing at most 2.2, so no distance suits both; attack
      // numbers 1 and 0 tell them apart.
      AddShots(you, GunType::Shot1, 1, 20);
      AddSwing(you, 2.2f, 0.9f);
      you.Hunt(1.8f);
    });

const EnemyRecipe kYouKoala(
    {.type = EnemyType::You_Koala, .size = kPersonSize, .speed = 3.5f, .tumbles = false},
    [](Object& owner) {
      return Dressed(owner, Palette::Grey, [](const Body& body) {
        Wear(body, "Head", kZero, [](Model& ears) { RoundEars(ears, Palette::Grey, 0.085f); });
      });
    },
    [](EnemyRig& you) {
      // Like the giant koalas it copies, it fires a beam from its eyes that closes in on the player. Its clip starts
      // and ends the beam; should the clip be cut short, the clock takes it on as for any other move.
      constexpr float kWarning = 0.9f, kFiring = 1.6f, kRecovery = 0.8f;
      // Timed from the start of the clip: LaserStart comes at 0.85, just before the warning ends
      // at 0.9, LaserFinish at 0.9 + 1.6 = 2.5, and the recovery ends at 3.3.
      you.AddMove({.name = "Eye beam",
                   .nearest = 2,
                   .furthest = 12,
                   .warning = kWarning,
                   .active = kFiring,
                   .recovery = kRecovery,
                   .cooldown = 4,
                   .windUp = Pose().Turn("Head", {-20, 0, 0}),
                   .strike = Pose().Turn("Head", {10, 0, 0}),
                   .sound = "",
                   .cues = {{kWarning - 0.05f, "LaserStart"}, {kWarning + kFiring, "LaserFinish"}}});
      Object& eyes = you.body.Bone("Head").AddChild("Eye beam", {0, 0.04f, 0.12f});
      // The collider put on a shot names this enemy's type and attack 0, so both must be changed
      // if the beam is reused for another enemy.
      KoalaBeam& emitter = AddBeamEmitter(eyes, Palette::Magenta, 0.08f, [](Object& shot) {
        auto& harm = shot.Add<EnemyHitColliderSpecial>();
        harm.enemyType = EnemyType::You_Koala;
        harm.attackIndex = 0;
      });
      emitter.speed = 2;
      // YouKoala gets the same graph that receives the LaserStart state below, whose name matches
      // the clip's first cue; rename one and the other must follow.
      you.object.Add<YouKoala>().graph = you.graph;
      GraphState& firing = you.graph.State("LaserStart");
      firing.Add<PlaySoundState>(AudioClip::At("Audio/Beams/Laser"));
      firing.Add<AgentYouBeam>().koalaBeam = emitter;
      // The way out if no finish cue arrives. That cue comes 2.5 - 0.85 = 1.65 after the start, so
      // a limit of 1.6 + 0.5 = 2.1 leaves it 0.45 to spare.
      firing.After(kFiring + 0.5f, "Idle");
      // It catches its breath for longer or shorter each time.
      you.graph.State("Idle").Add<TimeTransition>(kRecovery * 0.5f, kRecovery * 1.5f, EnemyRig::kChase);
      you.Hunt(4);
    });

const EnemyRecipe kYouSaru(
    {.type = EnemyType::You_Saru, .size = kPersonSize, .speed = 6, .tumbles = false},
    [](Object& owner) {
      return Dressed(owner, Palette::Orange, [](const Body& body) { Wear(body, "Head", kZero, MonkeyFace); });
    },
    [](EnemyRig& you) {
      // Begins from 2 to 5 away and relies on the dash to bring the blow home, as its sphere
      // reaches only 0.8 + 0.9 = 1.7 ahead.
      you.AddBlow({.name = "Pounce",
                   .nearest = 2,
                   .furthest = 5,
                   .warning = 0.7f,
                   .active = 0.4f,
                   .recovery = 0.8f,
                   .dash = 8,
                   .windUp = Crouched(),
                   .strike = Pose().Shift({0, 0.3f, 0.4f}).Turn("Arm.*", {-160, 0, 20})},
                  {0, 1, 0.8f}, 0.9f);
      you.Hunt(1.5f);
    });

const EnemyRecipe kYouDeerFuture(
    {.type = EnemyType::You_Deer_Future, .size = kPersonSize * 1.3f, .scale = 1.3f, .speed = 5, .tumbles = false},
    [](Object& owner) {
      return Dressed(owner, Palette::Cyan, [](const Body& body) { Wear(body, "Head", kZero, Antlers); });
    },
    [](EnemyRig& you) {
      // From 3 to 10 away both moves are in range; from there to 24 only the shots are.
      AddShots(you, GunType::Shot2, 1, 24);
      you.AddCharge({.name = "Gore",
                     .nearest = 3,
                     .furthest = 10,
                     .warning = 0.8f,
                     .active = 0.9f,
                     .recovery = 1,
                     .cooldown = 5,
                     .dash = 13,
                     .windUp = Pose().Turn("Chest", {40, 0, 0}).Turn("Head", {30, 0, 0}),
                     .sound = "Audio/Hits/Charge"});
      you.Hunt(2.2f);
    });

const EnemyRecipe kYouDog(
    {.type = EnemyType::You_Dog,
     .size = kPersonSize * 3,
     .scale = 3,
     .speed = 3,
     .turnRate = 120,
     .mass = 800,
     .tumbles = false},
    [](Object& owner) {
      return Dressed(owner, Palette::Tan, [](const Body& body) { Wear(body, "Head", kZero, DogEars); });
    },
    [](EnemyRig& you) {
      // The sphere lies near the ground, and its radius of 2.6 exceeds the 2.2 it sits ahead, so
      // it reaches back under the dog as well: standing right at its feet is no shelter.
      you.AddBlow({.name = "Stomp",
                   .furthest = 5,
                   .warning = 1.1f,
                   .recovery = 1.4f,
                   .windUp = Pose().Shift({0, 0.1f, 0}).Turn("Thigh.R", {-80, 0, 0}).Turn("Shin.R", {70, 0, 0}),
                   .strike = Pose().Shift({0, -0.1f, 0.2f}).Turn("Thigh.R", {-30, 0, 0}),
                   .sound = "Audio/Steps/Giant"},
                  {0, 0.2f, 2.2f}, 2.6f);
      you.Hunt(3.5f);
    });

}  // namespace
}  // namespace vandrel
