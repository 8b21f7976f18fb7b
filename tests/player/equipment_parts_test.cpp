/*
 * Runs shots, a booster and homing particles through timed waits in a loaded scene and checks what
 * is left or allowed afterwards. Shots are watched through a Ref, which turns false once its
 * object is freed.
 */
#include "combat/projectiles/particle_homing.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "play/play_through.h"
#include "player/equipment/booster.h"
#include "player/equipment/projectile_effect_script.h"

namespace vandrel {
namespace {

class EquipmentParts : public testing::Test {
 protected:
  EquipmentParts() { game.Wait(0.5); }

  static Object& Make(const char* name, Vec3 at) { return Scenes::Active().Create(name, at); }

  PlayThrough game{{.scene = "Test/Armoury"}};
};

TEST_F(EquipmentParts, AnEffectShotBurstsOnceShortlyAfterItFirstTouchesSomething) {
  int impacts = 0;
  const Template impact("Test/Impact", [&impacts](Object&) { ++impacts; });
  for (const bool ignored : {false, true}) {
    impacts = 0;
    Object& shot = Make("Shot", {0, 1.5f, 5});
    // Held by reference, since a shot that bursts is freed.
    const Ref<Object> held = shot;
    shot.Add<RigidBody>().SetVelocity({0, 0, 12});
    shot.Add<SphereCollider>(0.2f);
    auto& effect = shot.Add<ProjectileEffectScript>();
    effect.impactParticle = impact;
    effect.impactWaitTime = 0.3f;
    if (ignored) effect.ignoreLayer = LayerMask::Of(Layer::Default);
    game.Wait(0.5);
    // Read through a plain reference, so the shot must still exist. It has to touch between 0.2
    // and 0.5 s into its flight: sooner, and its 0.3 s wait would be over by now.
    EXPECT_EQ(effect.hasCollided, !ignored);
    game.Wait(0.3);
    EXPECT_EQ(impacts, ignored ? 0 : 1) << ignored;
    EXPECT_EQ(!held, !ignored) << ignored;
    if (held) held->Destroy();
  }
}

TEST_F(EquipmentParts, AnEffectShotEndsWhenItsTimeIsUp) {
  const Ref<Object> shot = Make("Shot", {0, 30, 0});
  shot->Add<ProjectileEffectScript>().lifeTime = 0.5f;
  game.Wait(0.4);
  EXPECT_TRUE(shot);
  game.Wait(0.3);
  EXPECT_FALSE(shot) << "freed once its time is up";
}

TEST_F(EquipmentParts, SidewaysBurstsShareOneCoolTime) {
  auto& booster = Make("Booster", {0, 1, -20}).Add<BoosterController>();
  booster.boostCoolTime = 0.5f;
  game.Wait(0.6);
  // A granted boost starts the cool time and a refused one does not: 0.3 s after the first it is
  // refused, 0.6 s after it is granted again.
  EXPECT_TRUE(booster.CanBoost());
  game.Wait(0.3);
  EXPECT_FALSE(booster.CanBoost());
  game.Wait(0.3);
  EXPECT_TRUE(booster.CanBoost());
}

TEST_F(EquipmentParts, EachParticleHeadsForTheClosestTarget) {
  Object& emitter = Make("Emitter", {0, 5, 0});
  auto& system = emitter.Add<ParticleSystem>();
  system.playOnWake = false;
  // Almost no speed, and no spread or gravity, keeps the particle at the emitter, so the distances
  // stay 4 and 3 and index 1 is the closest.
  system.speed = 0.01f;
  system.shape.radius = 0;
  system.gravity = 0;
  system.lifetime = 5;
  auto& homing = emitter.Add<particleHomingMultiTarget>();
  homing.targetSelection = TSOP::closest;
  homing.target = {Make("Left", {-4, 5, 0}), Make("Right", {3, 5, 0})};
  system.Emit(1);
  game.Wait(0.5);
  ASSERT_EQ(system.Particles().size(), 1u);
  EXPECT_EQ(homing.index, 1);
}

}  // namespace
}  // namespace vandrel
