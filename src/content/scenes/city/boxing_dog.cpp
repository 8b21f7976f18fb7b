// The arena's mascot by its gate: a dog with six boxing arms, two of which are always punching, and a bark to go with
// each flurry.

#include "content/actors/animals/farm_animals.h"
#include "content/actors/rig/quadruped.h"
#include "content/art/model.h"
#include "content/scenes/city/city_feature.h"
#include "content/scenes/city/layout.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "world/gimmicks/prop_gimmicks.h"

namespace vandrel {
namespace {

using namespace Palette;

// Keep this even: the arms are laid out in left and right pairs.
constexpr int kArms = 6;
// Applied to the whole dog, arms included, so the arm offsets below are in unscaled units: 0.18 to
// the side becomes 0.45.
constexpr float kScale = 2.5f;

// The shoulder is at the origin and the glove out along +x, so turning the arm's object swings it
// from the shoulder.
Mesh ArmMesh() {
  Model model;
  model.Tube(kZero, {0.5f, 0.06f, 0.22f}, 0.06f, 0.05f, Tan, 5);
  model.Ball({0.58f, 0.07f, 0.26f}, 0.13f, Red, 6);
  return model.Build();
}

// The gold rim spans 0.59 to 0.65, sinking slightly into the 0.6 high block. Its top is the height
// at which the dog is placed.
Mesh PlinthMesh() {
  Model model;
  model.Box({0, 0.3f, 0}, {3.4f, 0.6f, 4.4f}, Navy, 0.08f);
  model.Box({0, 0.62f, 0}, {3.6f, 0.06f, 4.6f}, Gold, 0.02f);
  return model.Build();
}

const CityFeature kBoxingDog("Boxing dog", CityStage::Inhabitants, [](Scene& scene, EraType) {
  Object& plinth = scene.Create("Boxing Dog", {78.5f, City::kKerb, 41.5f}, AngleAxis(180, kUp));
  plinth.Add<MeshRenderer>(Shared<Mesh>("Arena/Plinth", PlinthMesh));
  plinth.Add<BoxCollider>(Vec3(3.4f, 0.65f, 4.4f), kUp * 0.33f);
  Object& dog = plinth.AddChild("Dog", kUp * 0.65f);
  dog.SetLocalScale(Vec3(kScale));
  const Body body = Quadruped(dog, DogLook());
  auto& punches = dog.Add<DogArm>();
  for (int i = 0; i < kArms; ++i) {
    const float side = i % 2 ? 1.f : -1.f;
    // Even arms go left and odd ones right, and i / 2 drops the remainder to give the row. Arm 4
    // is on the left in row 2, at (-0.18, -0.07, 0.25). The mesh reaches towards +x, so left arms
    // are turned round.
    Object& arm = body.Bone("Chest").AddChild("Arm", {side * 0.18f, 0.05f - (i / 2) * 0.06f, 0.05f + (i / 2) * 0.1f},
                                              AngleAxis(side > 0 ? -10.f : 190.f, kUp));
    arm.Add<MeshRenderer>(Shared<Mesh>("Arena/Boxing arm", ArmMesh));
    punches.Arms.push_back(arm);
  }
  auto& bark = dog.Add<AudioSource>();
  bark.clip = AudioClip::At("Audio/Voices/Dog/Attack");
  bark.spatialBlend = 1;
  bark.volume = 0.6f;
  // Nothing here plays the bark; the source is handed to the component that has the arms.
  punches.Wan = bark;
});

}  // namespace
}  // namespace vandrel
