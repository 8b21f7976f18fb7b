/*
 * Damages hamsters, wheels and rhinos and checks what breaking them sets off. Hamsters and slave
 * wheels each hand their cables to the plant when they stop for good; the plant swaps the cable
 * material, counts down and darkens the building at the third cut. Rhinos stand apart from the
 * plant: each broken one lets out the next under its spawnParent, until the last yields a sword.
 * Most steps need a frame between creating an object and using it, which the helpers or the tests
 * run.
 */
#include "world/power_plant.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "framework/data/constant_scriptable.h"
#include "framework/props/auto_rotate.h"
#include "play/play_through.h"
#include "world/hamster_has_health_bar.h"
#include "world/rhino_has_health_bar.h"
#include "world/slave_rotator.h"

namespace vandrel {
namespace {

class PowerPlantTest : public testing::Test {
 protected:
  // The frame run here lets the plant start before a test uses it; by then it has hidden Saru and
  // lit the building.
  PowerPlant& MakePlant() {
    PowerPlant& plant = Make<PowerPlant>();
    plant.CableOFF = Material::Lit(kBlack);
    plant.Building = Material::Lit();
    plant.Saru = Scenes::Active().Create("Saru");
    RunFrames();
    return plant;
  }

  Ref<MeshRenderer> Cable() { return Scenes::Active().Create("Cable").Add<MeshRenderer>(); }

  // No frame is run here, so a caller can still change fields such as StopTime before the hamster
  // starts.
  HamsterHasHealthBar& MakeHamster(Ref<MeshRenderer> cable) {
    AutoRotate& wheel = Make<AutoRotate>();
    wheel.RotationSpeed = {-90, 0, 0};
    HamsterHasHealthBar& hamster = Make<HamsterHasHealthBar>();
    hamster.autoRotate = wheel;
    hamster.Cables = {cable};
    return hamster;
  }

  template <class T>
  T& Make() {
    return Scenes::Active().Create("Test object").Add<T>();
  }
  void RunFrames(int count = 1) {
    for (int i = 0; i < count; ++i) game.RunFrame();
  }
  void RunSeconds(double seconds) { game.Wait(seconds); }

  PlayThrough game{{.scene = "Test/Battlefield"}};
};

TEST_F(PowerPlantTest, EveryCutCountsAndTheThirdPutsTheLightsOut) {
  PowerPlant& plant = MakePlant();
  EXPECT_EQ(plant.Building->GetColor("_EmissionColor"), kWhite);
  EXPECT_FALSE(plant.Saru->IsActive());

  const Ref<MeshRenderer> first = Cable(), second = Cable(), third = Cable();
  HamsterHasHealthBar& hamster = MakeHamster(first);
  RunFrames();
  hamster.GetDamage(1000.f);
  EXPECT_EQ(first->SharedMaterial(), plant.CableOFF) << "the power is cut at once";
  EXPECT_EQ(plant.powerCount, 2);
  EXPECT_EQ(hamster.object.Parent(), &hamster.autoRotate->object) << "it turns with the wheel";
  hamster.GetDamage(1000.f);
  EXPECT_EQ(plant.powerCount, 2) << "a broken hamster breaks once";

  // The count goes 3, 2, 1, 0, and the lights stay on until it reaches 0.
  plant.OFF({second});
  EXPECT_EQ(plant.Building->GetColor("_EmissionColor"), kWhite);
  plant.OFF({third});
  EXPECT_EQ(plant.Building->GetColor("_EmissionColor"), kBlack);
  EXPECT_TRUE(plant.Saru->IsActive());
  // An empty cable list still counts as a cut, so the count passes below zero to -1 and the
  // building stays dark.
  plant.OFF({});
  EXPECT_EQ(plant.powerCount, -1);
  EXPECT_EQ(plant.Building->GetColor("_EmissionColor"), kBlack);

  // The material is held here because the plant is gone by the time its colour is read. The
  // emission colour lives on the shared material, so the plant has to put it back when destroyed.
  const auto building = plant.Building;
  plant.object.Destroy();
  RunFrames();
  EXPECT_EQ(building->GetColor("_EmissionColor"), kWhite) << "the next scene is lit";
}

TEST_F(PowerPlantTest, ABrokenHamsterCanBeTakenOnlyOnceItsWheelHasStopped) {
  // With no plant in the scene.
  HamsterHasHealthBar& hamster = MakeHamster(Cable());
  hamster.StopTime = 2;
  RunFrames();
  hamster.GetDamage(1000.f);
  // At 1.5 s of a StopTime of 2 the wheel is slower than its starting 90 but still turning, so the
  // hamster has neither tag nor body yet. One second more takes it past the stop.
  RunSeconds(1.5);
  EXPECT_FALSE(hamster.object.HasTag(ConstantScriptable::Tag_Grabbable));
  EXPECT_FALSE(hamster.object.Get<RigidBody>());
  EXPECT_LT(std::abs(hamster.autoRotate->RotationSpeed.x), 90);
  RunSeconds(1);
  EXPECT_TRUE(hamster.object.HasTag(ConstantScriptable::Tag_Grabbable));
  EXPECT_TRUE(hamster.object.Get<RigidBody>());
  EXPECT_EQ(hamster.autoRotate->RotationSpeed, kZero);
}

TEST_F(PowerPlantTest, TheWheelTurnsWithItsPushersAndStopsForGoodWithoutThem) {
  PowerPlant& plant = MakePlant();
  Object& pushers = Scenes::Active().Create("Pushers");
  Object& a = pushers.AddChild("A");
  Object& b = pushers.AddChild("B");
  SlaveRotator& wheel = Make<SlaveRotator>();
  wheel.RotationSpeed = {0, 10, 0};
  wheel.SlaveParent = pushers;
  wheel.Cables = {Cable()};
  RunFrames();
  RunSeconds(1);
  // The speed is RotationSpeed times the children under SlaveParent: 2 x 10 = 20, then 10 once A
  // leaves, then nothing.
  EXPECT_EQ(wheel.CurrentSpeed, Vec3(0, 20, 0));
  EXPECT_NEAR(wheel.object.EulerAngles().y, 20, 1);

  a.SetParent(nullptr);
  RunFrames();
  EXPECT_EQ(wheel.CurrentSpeed, Vec3(0, 10, 0));
  b.SetParent(nullptr);
  RunFrames();
  EXPECT_TRUE(wheel.isStoped);
  EXPECT_EQ(plant.powerCount, 2);
  EXPECT_EQ(wheel.Cables[0]->SharedMaterial(), plant.CableOFF);
  const float stoppedAt = wheel.object.EulerAngles().y;
  // A pusher coming back does not restart the wheel or change the count, since isStoped is final.
  b.SetParent(pushers);
  RunSeconds(1);
  EXPECT_EQ(plant.powerCount, 2) << "the plant is told once";
  EXPECT_EQ(wheel.object.EulerAngles().y, stoppedAt);
}

/// The rhino that the last one let out.
RhinoHasHealthBar* Inner(RhinoHasHealthBar& rhino) {
  // Null means that nothing was let out yet, or that its first child is no rhino.
  if (rhino.spawnParent->ChildCount() == 0) return nullptr;
  Object& total = rhino.spawnParent->Child(0);
  return total.ChildCount() ? total.Child(0).Get<RhinoHasHealthBar>().Get() : nullptr;
}

TEST_F(PowerPlantTest, ARhinoOpensSixTimesEachTougherAndTheLastHoldsTheSword) {
  Object& total = Template::At(RhinoHasHealthBar::kRhinoTotal).Instantiate({});
  // The whole nest is doubled in size, so a sword that simply took on its parents' scale would
  // fail the size check below.
  total.SetLocalScale(Vec3(2));
  RhinoHasHealthBar* rhino = total.Child(0).Get<RhinoHasHealthBar>().Get();
  ASSERT_TRUE(rhino);
  RunFrames();

  std::vector<float> durabilities;
  for (int opened = 0; opened < 5; ++opened) {
    // Far more than any of these rhinos can take: the toughest opened in this loop has durability
    // 16, which is 1,600 damage.
    rhino->GetDamage(1e6f);
    EXPECT_FALSE(rhino->hitBoxCollider->Enabled());
    EXPECT_TRUE(rhino->heart->IsActive());
    rhino = Inner(*rhino);
    ASSERT_TRUE(rhino) << "opening " << opened + 1;
    durabilities.push_back(rhino->Durability);
    RunFrames();
  }
  EXPECT_EQ(durabilities, (std::vector<float>{2, 4, 8, 16, 32}));
  EXPECT_EQ(rhino->Generation, 5);
  EXPECT_EQ(rhino->skin->SharedMaterial()->GetColor("_EmissionColor"), rhino->Colors[5]);

  // A generation-5 rhino of durability 32 takes 3,200 to break.
  rhino->GetDamage(3100.f);
  EXPECT_FALSE(rhino->hasBreak);
  rhino->GetDamage(200.f);
  ASSERT_TRUE(rhino->hasBreak);
  ASSERT_EQ(rhino->spawnParent->ChildCount(), 1);
  const Object& sword = rhino->spawnParent->Child(0);
  EXPECT_EQ(sword.Name(), "Lightsaber");
  // The expected size is read from a fresh copy of the template that has no parent, so its local
  // scale is its world scale.
  const Vec3 templateScale = Template::At(rhino->lightsaber.Path()).Instantiate({}).LocalScale();
  EXPECT_TRUE(Near(sword.Scale(), templateScale, 1e-4f)) << "it keeps its size inside the nest";
  RunSeconds(2.5);
}

}  // namespace
}  // namespace vandrel
