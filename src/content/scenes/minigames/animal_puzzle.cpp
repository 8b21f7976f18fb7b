// The cube puzzle: a deer, or a dog, cut into eight cells, on a plinth in the farm's paddock, with cows looking on.

#include "content/scenes/minigames/animal_puzzle.h"

#include "combat/effects/effect_components.h"
#include "content/actors/animals/deer.h"
#include "content/actors/animals/farm_animals.h"
#include "content/art/effects/particle_kit.h"
#include "content/cut_scenes/cast.h"
#include "content/scenes/minigames/meadow.h"
#include "content/screens/achievements/achievements_panel.h"
#include "engine/audio/audio_source.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "world/minigames/animal_puzzle_manager.h"
#include "world/minigames/cube_cell.h"
#include "world/minigames/cube_manager.h"
#include "world/minigames/rotaion_to_shader.h"

namespace vandrel {
namespace {

constexpr float kCubeSize = 2.2f;
constexpr float kPlinthHeight = 0.9f;
constexpr Vec3 kCubeCentre{0, kPlinthHeight + kCubeSize / 2 + 0.05f, 0};

/// Moves and scales a model so that `bounds` fill the cube about its centre.
void FitInCube(Model& model, const Bounds& bounds) {
  const Vec3 size = bounds.Size();
  model.All().Move(-bounds.Center()).Scale(Vec3(kCubeSize * 0.94f / std::max({size.x, size.y, size.z})), kZero);
}

std::shared_ptr<Mesh> DogMesh() {
  return Shared<Mesh>("Puzzle/Dog", [] {
    Model dog = QuadrupedModel(DogLook());
    FitInCube(dog, dog.All().GetBounds());
    return dog.Build();
  });
}

/// The deer and, apart, its antlers, fitted to the cube together.
std::pair<std::shared_ptr<Mesh>, std::shared_ptr<Mesh>> DeerMeshes() {
  const QuadrupedLook look = DeerLook(Antlers::Separate);
  const auto build = [look](bool antlers) {
    Model deer = QuadrupedModel(look);
    Model crown = AntlersModel();
    crown.All().Transform(Compose(QuadrupedSkeleton(look).At("Head"), Euler(look.headTilt, 0, 0)));
    Model both = deer;
    both.Add(crown);
    const Bounds bounds = both.All().GetBounds();
    Model& part = antlers ? crown : deer;
    FitInCube(part, bounds);
    return part.Build();
  };
  return {Shared<Mesh>("Puzzle/Deer", [&] { return build(false); }),
          Shared<Mesh>("Puzzle/Antlers", [&] { return build(true); })};
}

/// The slim frame round one cell.
std::shared_ptr<Mesh> CellFrame() {
  return Shared<Mesh>("Puzzle/Cell Frame", [] {
    Model frame;
    const float half = kCubeSize / 4, bar = 0.035f;
    for (int axis = 0; axis < 3; ++axis) {
      for (float a : {-half, half}) {
        for (float b : {-half, half}) {
          Vec3 centre, size(bar);
          centre[axis] = 0;
          centre[(axis + 1) % 3] = a;
          centre[(axis + 2) % 3] = b;
          size[axis] = 2 * half + bar;
          frame.Box(centre, size, Palette::Cream);
        }
      }
    }
    return frame.Build();
  });
}

std::shared_ptr<Material> CutMaterial() {
  auto material = Material::Lit();
  material->name = "Puzzle Cell";
  material->shader = "cube_cell";
  material->doubleSided = true;
  material->Set("_CutColor", Palette::Pink * 0.9f);
  return material;
}

MeshRenderer& AddPiece(Object& cell, std::string name, std::shared_ptr<Mesh> mesh) {
  // Whatever the cell's place, the whole animal stands at the cube's centre: the shader keeps the cell's eighth.
  Object& piece = cell.AddChild(std::move(name), -cell.LocalPosition());
  MeshRenderer& renderer = piece.Add<MeshRenderer>(std::move(mesh), CutMaterial());
  renderer.castShadows = false;
  return renderer;
}

void AddCube(Scene& scene, CubeManager& cube) {
  Object& stand = scene.Create("Plinth");
  AddStageProp(stand, "Stone", kZero, [](Model& plinth) {
    plinth
        .Lathe(kZero, {{1.9f, 0}, {1.9f, 0.12f}, {1.5f, 0.2f}, {1.35f, kPlinthHeight - 0.1f}, {1.7f, kPlinthHeight}},
               Palette::Concrete, 16)
        .Mottle(0.03f);
    plinth.Ring({0, kPlinthHeight - 0.02f, 0}, 1.6f, 0.1f, Palette::Orange, 24);
  });

  Object& body = cube.object;
  body.SetPosition(kCubeCentre);
  body.SetLocalRotation(Euler(0, 0, 0));
  // Each rotator's local z axis is the axis of its half: +x, -y and +z.
  const Quat pivots[] = {Euler(0, 90, 0), Euler(90, 0, 0), Quat()};
  for (int axis = 0; axis < 3; ++axis)
    cube.Rotators[axis] = body.AddChild(fmt::format("Rotator {}", axis), kZero, pivots[axis]);

  const auto [deer, antlers] = DeerMeshes();
  const auto dog = DogMesh();
  for (int i = 0; i < 8; ++i) {
    const Vec3 side{i & 1 ? 1.f : -1.f, i & 2 ? 1.f : -1.f, i & 4 ? 1.f : -1.f};
    Object& holder = body.AddChild(fmt::format("Cell {}", i), side * (kCubeSize / 4));
    CubeCell& cell = holder.Add<CubeCell>();
    cell.XYZ = {side.x > 0, side.y > 0, side.z > 0};
    RotaionToShader& cut = holder.Add<RotaionToShader>();
    cut.plane1Reverse = side.x < 0;
    cut.plane2Reverse = side.y < 0;
    cut.plane3Reverse = side.z < 0;
    cut.skinDeer = AddPiece(holder, "Deer Piece", deer);
    // The antlers are cut with the deer's own material.
    Object& crown = cut.skinDeer->object.AddChild("Antlers");
    crown.Add<MeshRenderer>(antlers, cut.skinDeer->SharedMaterial()).castShadows = false;
    cube.Antlers.push_back(crown);
    cut.skinDog = AddPiece(holder, "Dog Piece", dog);
    holder.AddChild("Frame").Add<MeshRenderer>(CellFrame());
    cube.Cells.push_back(cell);
    cube.RotaionToShaders.push_back(cut);
  }

  Object& sound = body.AddChild("Turn Sound");
  AudioSource& source = sound.Add<AudioSource>();
  source.clip = AudioClip::At("Audio/UI/TurnCube");
  cube.se = sound.Add<PitchRandomizer>();
  cube.se->audioSource = source;

  Object& party = scene.Create("Completed Particle", kCubeCentre + Vec3(0, kCubeSize * 0.7f, 0));
  Fx::Continuous(Fx::Stars(party, Palette::Butter, 2.4f, 8), 10);
  Fx::Continuous(Fx::Chips(party, Palette::Pink, 2.2f, 10), 14);
  Fx::Continuous(Fx::Chips(party, Palette::Sky, 2.2f, 10), 14);
  cube.CompletedParticle = party;
}

/// Lets a watching cow graze while the puzzle is unsolved, and rear up in delight once it is.
class CowCheer : public Component {
 public:
  Ref<Animator> animator;

 private:
  void OnFrame() override {
    const bool cheering = animator->GetBool("Completed");
    if (cheering == wasCheering) return;
    wasCheering = cheering;
    animator->CrossFadeInFixedTime(cheering ? "Rear" : "Graze", 0.3f);
  }

  bool wasCheering = true;
};

void AddCows(Scene& scene, CubeManager& cube) {
  Object& herd = scene.Create("Watching Cows");
  const std::pair<Vec3, float> places[] = {{{-4.5f, 0, -2}, 66}, {{-1.6f, 0, -4.9f}, 18}, {{-5, 0, 1.8f}, 110}};
  for (const auto& [place, yaw] : places) {
    Body cow = AddActor(herd, CowLook(), place, yaw);
    cow.owner.Add<CowCheer>().animator = cow.animator;
    cube.CowSkins.push_back(cow.skin);
    cube.CowAnimators.push_back(cow.animator);
  }
}

void AnimalPuzzle(Scene& scene) {
  // Seen from this corner, the half of each turn key lies on its side: left, top and right.
  AddMeadow(scene, 8, 45);
  AddMiniGameCamera(scene, {5.1f, 3.9f, 5.1f}, kCubeCentre + Vec3(0, -0.35f, 0), 38);

  Object& managers = scene.Create("Puzzle");
  CubeManager& cube = scene.Create("Cube").Add<CubeManager>();
  cube.BGM_Normal = AudioClip::At("Audio/Music/Puzzle");
  cube.BGM_Completed = AudioClip::At("Audio/Music/PuzzleSolved");
  AddCube(scene, cube);
  AddCows(scene, cube);

  AnimalPuzzleManager& puzzle = managers.Add<AnimalPuzzleManager>();
  puzzle.cubeManager = cube;
  AddPuzzleScreens(scene, puzzle, cube);
  // A win here earns an achievement, whose popup shows over the game.
  AddAchievements(scene);
}

const SceneRecipe kAnimalPuzzle("Animal Puzzle", AnimalPuzzle);

}  // namespace
}  // namespace vandrel
