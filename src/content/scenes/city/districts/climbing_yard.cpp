#include "content/scenes/city/districts/climbing_yard.h"

#include "content/art/palette.h"
#include "content/art/props/climbing_gear.h"
#include "content/scenes/city/sites.h"

namespace vandrel {
namespace {

/// From the middle of the yard to its north and west walls.
constexpr float kWall = 10.5f;
constexpr float kRoof = Sites::kLadderHeight + 0.05f;
/// Within a jump of the ground.
constexpr float kFirstLedge = 2.65f;

Object& AddNorthLedge(Object& yard, Object& shop, float left, float right, float height) {
  constexpr float kPastCornice = 0.33f;
  const float depth = height == kRoof ? kPastCornice : kLedgeDepth;
  Object& ledge = AddLedge(yard, {(left + right) / 2, height, kWall - depth / 2}, {right - left, depth});
  ledge.SetParent(shop);
  return ledge;
}

/// A step, a low wall, two grabs, and a low wall onto the roof.
void AddTerraces(Object& yard, Object& shop) {
  constexpr float kWidth = 2.6f;
  float x = -2.4f;
  for (const float height : {0.4f, 1.4f, 3.4f, 5.4f}) {
    AddClimbingBlock(yard, {x, height, kWall - kWidth / 2}, {kWidth, height, kWidth}, Palette::Concrete);
    x += kWidth;
  }
  AddNorthLedge(yard, shop, 0.2f, kWall, kRoof);
}

/// Along the west wall, into the corner, and up by hops, one of them to a ledge that will not keep still.
void AddLedges(Object& yard, const YardWalls& walls) {
  AddLedge(yard, {kLedgeDepth / 2 - kWall, kFirstLedge, kWall - 3}, {kLedgeDepth, 6}).SetParent(walls.west);
  AddNorthLedge(yard, walls.northWest, -kWall, -7, kFirstLedge);
  AddNorthLedge(yard, walls.northWest, -9.8f, -7, kFirstLedge + kHopHeight);
  SetLedgeMoving(AddNorthLedge(yard, walls.northWest, -10.3f, -8.1f, kFirstLedge + 2 * kHopHeight), kRight * 1.6f, 7);
  AddNorthLedge(yard, walls.northWest, -kWall, -6.2f, kRoof);
}

/// A canopy on one pier, to go all the way round: braced at one end, and dangling at the other.
void AddCanopy(Object& yard) {
  constexpr float kPier = 2.2f;
  AddClimbingWall(yard, {7.2f, kFirstLedge - 0.1f, 2}, {kPier, kFirstLedge - 0.1f, kPier}, Palette::Brick);
  AddLedge(yard, {5.8f, kFirstLedge, 2}, {kPier + 3.3f, kPier + 2 * kLedgeDepth});
}

}  // namespace

void AddClimbingYard(Object& root, Vec3 middle, const YardWalls& walls) {
  Object& yard = root.AddChild("Climbing yard");
  yard.SetPosition(middle);
  const Site& foot =
      *std::ranges::min_element(Sites::kLadders, {}, [&](const Site& site) { return Distance(site.position, middle); });
  AddLadder(yard, foot.position - middle, Sites::kLadderHeight).SetParent(walls.northWest);
  AddTerraces(yard, walls.northEast);
  AddLedges(yard, walls);
  AddCanopy(yard);
}

}  // namespace vandrel
