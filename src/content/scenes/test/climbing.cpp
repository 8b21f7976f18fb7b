#include "content/art/palette.h"
#include "content/art/props/climbing_gear.h"
#include "content/scenes/test/yard.h"

namespace vandrel {
namespace {

/// A wall whose face is 2 m ahead of its station.
void AddWall(Object& station, float width, float height) {
  AddClimbingWall(station, {0, height, 4}, {width, height, 4}, Palette::Brick);
}

Object& AddStrip(Object& station, float left, float right, float height) {
  return AddLedge(station, {(left + right) / 2, height, 2 - kLedgeDepth / 2}, {right - left, kLedgeDepth});
}

/// One thing to climb at each station. They stand in a row beside the start, and are climbed toward +z.
const SceneRecipe kClimbing("Test/Climbing", [](Scene& scene) {
  AddYard(scene);
  float x = -100;
  const auto station = [&](const char* name) -> Object& { return scene.Create(name, {x += 20, 0, 20}); };

  AddBlock(scene, "Kerb", station("At kerb").Position() + kForward * 22, {8, 0.15f, 40});
  AddClimbingBlock(station("At step"), {0, 0.5f, 5}, {4, 0.5f, 6}, Palette::Concrete);
  AddClimbingBlock(station("At low wall"), {0, 1, 5}, {4, 1, 6}, Palette::Concrete);

  Object& pillar = station("At pillar");
  AddWall(pillar, 4, 2.6f);
  AddLedge(pillar, {0, 2.7f, 4}, Vec2(4 + 2 * kLedgeDepth));

  // Its ledge goes on beyond its wall.
  Object& bridge = station("At bridge");
  AddClimbingWall(bridge, {-4, 2.6f, 4}, {4, 2.6f, 4}, Palette::Brick);
  AddLedge(bridge, {0, 2.7f, 4}, {12, 4 + 2 * kLedgeDepth});

  Object& corner = station("At corner");
  AddWall(corner, 8, 6);
  AddClimbingWall(corner, {3, 6, -1}, {2, 6, 6}, Palette::Brick);
  AddStrip(corner, -1.5f, 2, 2.7f);
  AddLedge(corner, {2 - kLedgeDepth / 2, 2.7f, -0.5f}, {kLedgeDepth, 5});

  Object& rungs = station("At ledges");
  AddWall(rungs, 14, 8);
  AddStrip(rungs, -1, 1, 2.7f);
  AddStrip(rungs, -1, 1, 2.7f + kHopHeight);
  AddStrip(rungs, 2.3f, 4.3f, 2.7f);
  AddClimbingBlock(rungs, {0, 3.2f, -3.4f}, {3, 3.2f, 3}, Palette::Concrete);

  Object& lift = station("At moving ledge");
  AddWall(lift, 14, 8);
  SetLedgeMoving(AddStrip(lift, -2, 2, 2.7f), {3, 2, 0}, 20);

  Object& ladder = station("At ladder");
  AddWall(ladder, 8, 6);
  AddLadder(ladder, kForward * 2, 6);
  AddStrip(ladder, 1.5f, 3.5f, 4);
});

}  // namespace
}  // namespace vandrel
