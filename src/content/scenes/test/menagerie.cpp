// Every animal on the two rigs, side by side.

#include "content/actors/animals/deer.h"
#include "content/actors/animals/farm_animals.h"
#include "content/actors/animals/wild_animals.h"
#include "content/actors/person.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "framework/props/scene_props.h"
#include "player/camera/camera_aids.h"

namespace vandrel {
namespace {

// Both the places of the animals and the camera's step derive from this, so a change here keeps
// one step equal to one animal.
constexpr float kSpacing = 2.2f;

void AddLawn(Scene& scene) {
  const auto mesh = Shared<Mesh>("Test/Lawn", [] {
    Model lawn;
    lawn.Panel(kZero, {120, 120}, kUp, Palette::Grass);
    return lawn.Build();
  });
  scene.Create("Lawn").Add<MeshRenderer>(mesh).castShadows = false;
}

/// A camera that the mouse swings round the middle of the line-up, and A and D step along the row one animal.
void AddCamera(Scene& scene) {
  // This object is what the camera follows: Move2 shifts it along the row and TPVCamera has it as
  // its target, so the steering sits on the target and not on the camera.
  Object& middle = scene.Create("Middle of the line-up", {0, 0, -1});
  auto& steps = middle.Add<Move2>();
  steps.spacing = kSpacing;
  steps.speed = 3 * kSpacing;
  Object& eye = scene.Create("Camera", {0, 5, -14}, Euler(12, 0, 0));
  eye.Add<Camera>();
  auto& swing = eye.Add<TPVCamera>();
  swing.Target = middle;
  swing.DistanceToPlayerM = 16;
  swing.HeightM = 1.6f;
}

void Menagerie(Scene& scene) {
  AddLawn(scene);
  AddCamera(scene);
  // Seven to a row, centred on x = 0, with each further row 4 deeper in z. Index 9 gives column 9
  // % 7 - 3 = -1, so x = -2.2, and row 9 / 7 = 1, so z + 4.
  const auto place = [&](const std::string& name, int index, float z) -> Object& {
    return scene.Create(name, {kSpacing * (index % 7 - 3), 0, z + 4 * (index / 7)}, Euler(0, 140, 0));
  };
  int index = 0;
  for (const QuadrupedLook& look :
       {DeerLook(), SheepLook(), DogLook(), RabbitLook(), RaccoonLook(), TigerLook(), BearLook(), PandaLook(),
        CowLook(), HorseLook(), ZebraLook(), GiraffeLook(), RhinoLook(), ElephantLook()}) {
    Quadruped(place(look.name, index++, 0), look);
  }
  // The count starts again so that the seven bipeds fill one full row of their own at z = -6, in
  // front of the two rows of quadrupeds at 0 and 4.
  index = 0;
  for (const BipedLook& look : {UprightDeerLook(), PersonLook(1), PersonLook(2), KoalaLook(), MonkeyLook(),
                                Upright(TigerLook()), Upright(GiraffeLook())}) {
    Biped(place(look.name, index++, -6), look);
  }
}

const SceneRecipe kMenagerie("Test/Menagerie", Menagerie);

}  // namespace
}  // namespace vandrel
