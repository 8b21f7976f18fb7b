/*
 * Answers questions about the city's plan: what ground a district takes up, where roads run, where
 * a lane turns and how high the land is. Roads aren't listed anywhere: IsRoad takes what no block
 * covers within the ring road's outer edge as road, and Roads tests stretches with it. LandHeight
 * interpolates CornerHeight over the facet grid, so the land is flat within a triangle.
 */
#include "content/scenes/city/layout.h"

#include "engine/core/random.h"

namespace vandrel::City {
namespace {

constexpr Block At(District district, int column, int row, int columns = 1, int rows = 1) {
  // Columns and rows index kRoadLines, so column + columns may be 5 at most. At(Arena, 3, 3, 2, 2)
  // spans 30 to 150 on both axes.
  return {district, {{kRoadLines[column], kRoadLines[row]}, {kRoadLines[column + columns], kRoadLines[row + rows]}}};
}

using enum District;
// Together these fill all 25 cells of the grid; a cell left out would count as road.
constexpr Block kBlocks[] = {
    At(Plaza, 2, 2),
    At(Downtown, 2, 4),
    At(Downtown, 1, 3),
    At(Downtown, 2, 3),
    At(Downtown, 1, 2),
    At(Downtown, 3, 2),
    At(Downtown, 4, 2),
    At(Downtown, 2, 1),
    At(Downtown, 3, 1),
    At(Suburb, 0, 1),
    At(Suburb, 1, 1),
    At(Suburb, 0, 0),
    At(Suburb, 1, 0),
    At(FarmAndPark, 0, 4, 2, 1),
    At(FarmAndPark, 0, 2, 1, 2),
    At(PowerPlant, 4, 0, 1, 2),
    At(Arena, 3, 3, 2, 2),
    At(Harbour, 2, 0),
    At(Harbour, 3, 0),
};

constexpr Rect kLowland{{-180, -1000}, {180, 220}};
constexpr float kHillHeight = 75, kHillRun = 190;
constexpr float kBeachTop = -180, kBeachWidth = 40;

float CornerHeight(Vec2 point) {
  // This is 0 inside the lowland, which keeps the hills out of the town and its ground level at
  // kKerb.
  const float outside = Distance(point, glm::clamp(point, kLowland.min, kLowland.max));
  const float bumps = PerlinNoise(point.x * 0.009f + 3.3f, point.y * 0.009f + 7.1f) * 1.5f +
                      PerlinNoise(point.x * 0.031f, point.y * 0.031f) * 0.45f - 0.3f;
  const float hills = SmoothStep(0, kHillHeight, outside / kHillRun) * Max(bumps, 0.1f);
  // Headlands reach out on both sides of the bay; under the quay the shore gives way at once.
  const bool underQuay = point.x > kQuay.min.x && point.x <= kQuay.max.x;
  // Beside the bay the shore moves south by up to 190 * 0.7 = 133. Under the quay it is at -160
  // and drops within 1, so grid corners at -160 are land and those at -180 are sea bed.
  const float shore = underQuay ? kQuay.max.y : kBeachTop - Min(outside, kHillRun) * 0.7f;
  const float seaward = Clamp01((shore - point.y) / (underQuay ? 1 : kBeachWidth));
  return Lerp(kKerb + hills * SmoothStep(0, 1, (point.y - shore) / kHillRun * 2), kSeaBed, seaward);
}

}  // namespace

std::vector<Vec3> Corners(Rect rect, float height) {
  return {OnGround(rect.min, height),
          {rect.min.x, height, rect.max.y},
          OnGround(rect.max, height),
          {rect.max.x, height, rect.min.y}};
}

std::span<const Block> Blocks() { return kBlocks; }

Rect DistrictBounds(District district) {
  if (district == Airstrip) return kAirfield;
  // An inside-out rectangle lets the first block found set both ends. The harbour starts from its
  // quay, which no block covers.
  Rect bounds = district == Harbour ? kQuay : Rect{Vec2(kInfinity), Vec2(-kInfinity)};
  for (const Block& block : kBlocks) {
    if (block.district == district)
      bounds = {glm::min(bounds.min, block.cell.min), glm::max(bounds.max, block.cell.max)};
  }
  return bounds;
}

bool IsRoad(Vec2 point) {
  return Inset(kRingRoad, -kRoadWidth / 2).Contains(point) &&
         std::ranges::none_of(kBlocks, [=](const Block& block) { return block.Kerb().Contains(point); });
}

std::vector<Road> Roads() {
  std::vector<Road> roads;
  for (float x : kRoadLines) {
    for (float z : kRoadLines) {
      for (Vec3 step : {kRight * kRoadSpacing, kForward * kRoadSpacing}) {
        const Vec3 from{x, 0, z};
        // The middle of the stretch decides: from {30, 90} eastward it is {60, 90}, inside the
        // arena, so there is no road.
        if (IsRoad(FromAbove(from + step / 2))) roads.push_back({from, from + step});
      }
    }
  }
  return roads;
}

std::vector<Vec3> LaneLoop(const std::vector<Vec3>& junctions) {
  std::vector<Vec3> lane;
  for (size_t i = 0, count = junctions.size(); i < count; ++i) {
    const Vec3 here = junctions[i];
    const Vec3 in = Normalized(here - junctions[(i + count - 1) % count]),
               out = Normalized(junctions[(i + 1) % count] - here);
    // Coming north and leaving east, in + out is {1, 0, 1} and the cross product {1, 0, -1}, which
    // puts the corner 2.4 to the right of both roads. Going straight on would double the offset,
    // and turning back would cancel it.
    lane.push_back(here + Cross(kUp, in + out) * kLaneOffset);
  }
  return lane;
}

float LandHeight(Vec2 point) {
  const Vec2 corner = glm::floor(point / kFacet) * kFacet, within = (point - corner) / kFacet;
  const float first = CornerHeight(corner), last = CornerHeight(corner + kFacet);
  const float third = CornerHeight(corner + (within.x > within.y ? Vec2(kFacet, 0) : Vec2(0, kFacet)));
  // On the diagonal both weights are equal and `third` cancels out, so the two triangles meet
  // without a step.
  return first + (third - first) * Max(within.x, within.y) + (last - third) * Min(within.x, within.y);
}

}  // namespace vandrel::City
