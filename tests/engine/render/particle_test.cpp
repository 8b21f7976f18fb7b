/*
 * Runs particle systems for a set time and checks how many particles live, when a system counts as
 * finished, where particles are drawn and what they hit.
 */
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "support/picture_test.h"

namespace vandrel {
namespace {

using ParticleTest = PictureTest;

TEST_F(ParticleTest, RatesAndBurstsGiveTheSameCountsAtAnyFrameRate) {
  for (double rate : {11., 60., 144.}) {
    fps = rate;
    auto& system = Make<ParticleSystem>();
    system.lifetime = 100;
    system.rate = 10;
    system.bursts = {{0, 20}, {0.9f, 5}};
    RunSeconds(2.55);
    // The system loops every second: 2.55 s at a rate of 10 give 25, the burst at 0 fires at 0, 1
    // and 2 s, and the one at 0.9 fires at 0.9 and 1.9 s. With a lifetime of 100 none has died.
    EXPECT_EQ(system.ParticleCount(), 25 + 3 * 20 + 2 * 5) << rate;
  }
}

TEST_F(ParticleTest, AOneShotLivesUntilItsChildrensParticlesAreGoneAndCanPlayAgain) {
  auto& parent = Make<ParticleSystem>();
  auto& child = parent.object.AddChild("Sparks").Add<ParticleSystem>();
  parent.looping = child.looping = false;
  child.bursts = {{0, 3}};
  child.lifetime = 2;
  RunSeconds(1.5);
  EXPECT_FALSE(parent.IsPlaying());
  EXPECT_TRUE(parent.IsAlive());
  RunSeconds(1);
  EXPECT_FALSE(parent.IsAlive());

  parent.Play();
  RunFrames();
  // Switching the component off and on keeps its particles, whereas deactivating the parent object
  // clears them.
  child.SetEnabled(false);
  child.SetEnabled(true);
  EXPECT_EQ(child.ParticleCount(), 3);
  parent.object.SetActive(false);
  EXPECT_EQ(child.ParticleCount(), 0);
}

TEST_F(ParticleTest, OnlyUnscaledSystemsRunDuringAPause) {
  auto &normal = Make<ParticleSystem>(), &unscaled = Make<ParticleSystem>();
  normal.rate = unscaled.rate = 10;
  unscaled.unscaledTime = true;
  Time::SetScale(0);
  RunSeconds(0.55);
  EXPECT_EQ(normal.ParticleCount(), 0);
  EXPECT_EQ(unscaled.ParticleCount(), 5);
}

TEST_F(ParticleTest, ASteeredParticleIsDrawnWhereItWentInItsColourOfTheMoment) {
  auto& system = Make<ParticleSystem>();
  system.SetMaterial(StampMaterial(Stamp::Disc));
  system.size = 2;
  system.colorOverLife = {{0, {1, 0, 0}}, {1, {0, 0, 1}}};
  system.Emit(1);
  // Steering works only after Emit, when the particle exists. At 8 m/s it reaches x = 4 in half a
  // second, where its colour is halfway from red to blue.
  system.Particles()[0].velocity = {8, 0, 0};
  RunFrames(29);
  Draw();
  EXPECT_TRUE(Near(At({4, 0, 0}), {0.5f, 0, 0.5f}));
  EXPECT_TRUE(Near(At(kZero), kBlack));
}

TEST_F(ParticleTest, FastParticlesBounceAndTellBothSidesOnce) {
  struct Listener : Component {
    Refs<Object> others;
    void OnParticleCollision(Object& other) override { others.push_back(other); }
  };
  auto &wall = Make<Listener>({0, 0, 5}), &gun = Make<Listener>();
  wall.object.Add<BoxCollider>(Vec3(10, 10, 0.1f));
  auto& system = gun.object.Add<ParticleSystem>();
  system.collisionMask = LayerMask::All();
  system.shape.angle = 0;
  system.speed = 100;
  system.Emit(4);
  RunSeconds(0.2);
  // Four particles hit, yet each side hears of the other once. They keep 0.3 of their speed, so
  // 100 turns into -30.
  EXPECT_EQ(wall.others, Refs<Object>{gun.object});
  EXPECT_EQ(gun.others, Refs<Object>{wall.object});
  EXPECT_TRUE(Near(system.Particles()[0].velocity, {0, 0, -30}));
}

}  // namespace
}  // namespace vandrel
