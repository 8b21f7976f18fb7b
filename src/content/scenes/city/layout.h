#pragma once

// The plan of the city, the same in both eras. North is +z; the plaza is at the origin.
//
//            x = -120     -60        0        60       120
//   z = 190                       airstrip
//       120    farm ---- farm      towers    arena --- arena
//        60    park      towers    town hall arena --- arena
//         0    park      towers    PLAZA     shops     towers
//       -60    houses    houses    shops     towers    power plant
//      -120    houses    building  harbour   harbour   power plant
//      -175    beach     beach     quay      quay      quay
//                                  sea

#include <span>
#include <vector>

#include "engine/core/geometry.h"

namespace vandrel::City {

/// Roads run along both axes at these coordinates, except through a block of more than one cell.
inline constexpr float kRoadLines[] = {-150, -90, -30, 30, 90, 150};
inline constexpr float kRoadSpacing = 60;
inline constexpr float kRoadWidth = 10;
/// From the middle of a road to the middle of a lane. Traffic keeps right.
inline constexpr float kLaneOffset = 2.4f;
inline constexpr float kPavementWidth = 3.5f;
/// Roads are at height 0; pavements, lots and the land around are at this.
inline constexpr float kKerb = 0.15f;
/// The outer edge of the pavement around the ring road.
inline constexpr float kTownEdge = 160;
/// The sea is shallow enough to wade in.
inline constexpr float kSeaLevel = -1, kSeaBed = -1.7f;
inline constexpr float kFloorHeight = 3.2f;

enum class District { Plaza, Downtown, Suburb, FarmAndPark, PowerPlant, Arena, Airstrip, Harbour };

// Rectangles on the ground are in x and z.
inline Vec3 OnGround(Vec2 point, float height = kKerb) { return {point.x, height, point.y}; }
inline Vec2 FromAbove(Vec3 point) { return {point.x, point.z}; }
inline Rect Inset(Rect rect, float margin) { return {rect.min + margin, rect.max - margin}; }
/// Clockwise from the south-west.
std::vector<Vec3> Corners(Rect rect, float height = kKerb);

inline constexpr Rect kAirfield{{-150, kTownEdge}, {150, 220}};
inline constexpr Rect kRunway{{-130, 192}, {130, 212}};
inline constexpr Rect kQuay{{-30, -186}, {kTownEdge, -kTownEdge}};
inline constexpr Rect kPier{{27, -226}, {33, kQuay.min.y}};
inline constexpr Rect kBreakwater{{144, -238}, {156, kQuay.min.y}};
/// Whether the quay, the pier or the breakwater covers that point.
inline bool IsDeck(Vec2 point) { return kQuay.Contains(point) || kPier.Contains(point) || kBreakwater.Contains(point); }

/// The land between some roads.
struct Block {
  District district;
  /// From the middle of the roads around it.
  Rect cell;

  Rect Kerb() const { return Inset(cell, kRoadWidth / 2); }
  /// Inside the pavement.
  Rect Lot() const { return Inset(Kerb(), kPavementWidth); }
  /// The corners of a walk around its pavement that no street furniture stands on.
  std::vector<Vec3> PavementLoop() const { return Corners(Inset(Kerb(), kPavementWidth * 0.66f)); }
};
std::span<const Block> Blocks();
/// Around all of a district's ground; it may take in some of another's.
Rect DistrictBounds(District district);

/// A road from one junction to the next, northward or eastward.
struct Road {
  Vec3 from, to;
};
std::vector<Road> Roads();
/// Whether a road passes over that point.
bool IsRoad(Vec2 point);

/// The corners of a drive in the right-hand lane through `junctions` and back to the first. Each must be a turn.
std::vector<Vec3> LaneLoop(const std::vector<Vec3>& junctions);
/// Around these there is road all the way: `LaneLoop(Corners(kBusRoute, 0))`. The tram's rails lie in its clockwise
/// lane.
inline constexpr Rect kRingRoad{{-150, -150}, {150, 150}};
inline constexpr Rect kBusRoute{{-90, -90}, {90, 30}};
inline constexpr Rect kTramRoute{{-30, -30}, {30, 150}};

/// The land is a grid of squares this wide, each split from south-west to north-east.
inline constexpr float kFacet = 20;
/// The height of the lots, fields, hills, beach and sea bed.
float LandHeight(Vec2 point);

}  // namespace vandrel::City
