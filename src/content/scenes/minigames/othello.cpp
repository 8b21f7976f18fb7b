// Reversi on a paddock of six by six squares, whose stones are black cows and white cows.

#include "content/scenes/minigames/othello.h"

#include "combat/effects/effect_manager.h"
#include "content/actors/animals/farm_animals.h"
#include "content/cut_scenes/cast.h"
#include "content/scenes/minigames/meadow.h"
#include "content/screens/achievements/achievements_panel.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "packages/tween/tweens.h"
#include "world/minigames/othello.h"
#include "world/minigames/othello_cell.h"
#include "world/minigames/othello_manager.h"
#include "world/minigames/othello_select.h"

namespace vandrel {
namespace {

constexpr int kSize = 6;
constexpr float kSquare = 3;
constexpr float kBoardHeight = 0.3f;
/// The first square, from which the others run toward -x and -z.
constexpr Vec3 kFirstSquare{(kSize - 1) * kSquare / 2, kBoardHeight, (kSize - 1) * kSquare / 2};

QuadrupedLook BlackCowLook() {
  QuadrupedLook look = CowLook();
  look.name = "Black Cow";
  look.coat = look.head.coat = Palette::Charcoal;
  look.belly = Palette::Black;
  look.pattern = nullptr;
  return look;
}

/// A cow that pops up as it is put down, facing roughly the way of the others.
void StoneCow(Object& owner, const QuadrupedLook& look) {
  Object& body = owner.AddChild("Body", kZero, Euler(0, 200 + Random().Range(-25, 25), 0));
  Quadruped(body, look);
  body.SetLocalScale(Vec3(0.8f));
  Tweens::Scale(body, Vec3(1.25f), 0.35f).SetEase(Ease::OutBack);
}

const TemplateRecipe kBlackCow("Prefabs/Othello/Black Cow", [](Object& cow) { StoneCow(cow, BlackCowLook()); });
const TemplateRecipe kWhiteCow("Prefabs/Othello/White Cow", [](Object& cow) { StoneCow(cow, CowLook()); });

std::shared_ptr<Mesh> HintMesh(const char* name, Color color) {
  return Shared<Mesh>(fmt::format("Othello/{} Hint", name), [color] {
    Model mark;
    // A glowing frame just inside the square's lines; an alpha of 0 shines whatever the light.
    const Color glow = color.WithAlpha(0);
    const float half = kSquare / 2 - 0.22f, bar = 0.22f;
    for (float side : {-1.f, 1.f}) {
      mark.Box({side * half, 0.03f, 0}, {bar, 0.04f, 2 * half + bar}, glow);
      mark.Box({0, 0.03f, side * half}, {2 * half - bar, 0.04f, bar}, glow);
    }
    mark.Panel({0, 0.02f, 0}, Vec2(2 * half - bar), kUp, Lerp(Palette::Green, color, 0.35f));
    return mark.Build();
  });
}

/// The square that is copied onto the whole board: its collider for the pointer and its two hint marks.
Object& AddCellTemplate(Object& board) {
  Object& cell = Template("Othello/Cell", [](Object& square) {
                   square.Add<BoxCollider>(Vec3(kSquare, 0.1f, kSquare));
                   square.Add<OthelloCell>();
                   square.Add<MeshRenderer>(HintMesh("Black", Palette::Sky)).castShadows = false;
                   square.AddChild("White Hint").Add<MeshRenderer>(HintMesh("White", Palette::Coral)).castShadows =
                       false;
                 }).Instantiate({.parent = board});
  cell.SetLocalPosition(kFirstSquare);
  return cell;
}

void Boards(Model& board) {
  const float half = kSize * kSquare / 2;
  board.Box({0, kBoardHeight / 2, 0}, {2 * half + 1.2f, kBoardHeight, 2 * half + 1.2f}, Palette::Brown, 0.06f);
  board.Box({0, kBoardHeight - 0.01f, 0}, {2 * half, 0.04f, 2 * half}, Palette::Green);
  for (int i = 0; i <= kSize; ++i) {
    const float at = -half + i * kSquare;
    board.Box({at, kBoardHeight + 0.02f, 0}, {0.12f, 0.03f, 2 * half + 0.12f}, Palette::Cream);
    board.Box({0, kBoardHeight + 0.02f, at}, {2 * half + 0.12f, 0.03f, 0.12f}, Palette::Cream);
  }
  // Studs where the four middle squares meet, as on a real board.
  for (float x : {-kSquare, kSquare}) {
    for (float z : {-kSquare, kSquare}) board.Ball({x, kBoardHeight + 0.03f, z}, {0.2f, 0.05f, 0.2f}, Palette::Cream);
  }
}

OthelloSelect& AddCursor(Object& board) {
  Object& cursor = board.AddChild("Cursor", kFirstSquare);
  Object& marker = AddStageProp(cursor, "Marker", kZero, [](Model& frame) {
    const float half = kSquare / 2 - 0.05f, bar = 0.16f;
    for (float side : {-1.f, 1.f}) {
      frame.Box({side * half, 0.15f, 0}, {bar, 0.22f, 2 * half + bar}, Palette::Orange.WithAlpha(0), 0.04f);
      frame.Box({0, 0.15f, side * half}, {2 * half - bar, 0.22f, bar}, Palette::Orange.WithAlpha(0), 0.04f);
    }
    frame.Tube({0, 3.2f, 0}, {0, 2.5f, 0}, 0.35f, 0, Palette::Orange.WithAlpha(0), 4);
  });
  marker.Get<MeshRenderer>()->castShadows = false;
  Tweens::LocalMove(marker, Axis::Y, 0.25f, 0.6f)
      .SetEase(Ease::InOutSine)
      .SetLoops(Tween::kForever, LoopMode::PingPong);
  return cursor.Add<OthelloSelect>();
}

void OthelloScene(Scene& scene) {
  AddMeadow(scene, 14, 270);
  AddMiniGameCamera(scene, {-19.5f, 20.5f, 0}, {0.4f, 0, 0}, 46);
  scene.Create("EffectManager").Add<EffectManager>();

  Object& board = scene.Create("Board");
  AddStageProp(board, "Boards", kZero, Boards).Get<MeshRenderer>()->castShadows = false;
  Othello& othello = board.Add<Othello>();
  othello.CellFolder = board.AddChild("Cells");
  othello.cellTemplate = AddCellTemplate(board);
  othello.blackTemplate = kBlackCow;
  othello.whiteTemplate = kWhiteCow;
  othello.OthelloSelectScript = AddCursor(board);
  othello.OthelloSelectScript->othello = othello;
  othello.OthelloSelectScript->maxCell = kSize;

  OthelloManager& front = scene.Create("Othello").Add<OthelloManager>();
  front.BGM = AudioClip::At("Audio/Music/Othello");
  front.othello = othello;
  AddOthelloScreens(scene, front);
  // A win here earns an achievement, whose popup shows over the game.
  AddAchievements(scene);
}

const SceneRecipe kOthello("Othello", OthelloScene);

}  // namespace
}  // namespace vandrel
