// The land around the town, and the sea.

#include "content/art/water.h"
#include "content/scenes/city/city_feature.h"
#include "content/scenes/city/ground.h"
#include "content/scenes/city/layout.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace vandrel {
namespace {

using namespace City;

/// The land comes in square pieces that are culled one by one. The town takes the place of four of them.
constexpr float kPiece = 160, kLandEdge = 480;
constexpr float kSeaEdge = 1400, kRockHeight = 52;

Color LandColor(Vec3 middle) {
  // Beach is the low ground south of the town, up to a height of 0.45.
  if (middle.z < -kTownEdge && middle.y < kKerb + 0.3f) return Palette::Sand;
  const float patchiness = PerlinNoise(middle.x * 0.02f, middle.z * 0.02f);
  if (middle.y > kRockHeight + patchiness * 14) return Lerp(Palette::Grey, Palette::Olive, 0.3f);
  return Lerp(Palette::Grass, Palette::Green, middle.y / kRockHeight * 1.3f + patchiness - 0.5f);
}

void AddLandPiece(Object& land, Vec2 corner) {
  const auto at = [](float x, float z) { return Vec3(x, LandHeight({x, z}), z); };
  Model whole, shown;
  for (float x = corner.x; x < corner.x + kPiece; x += kFacet) {
    for (float z = corner.y; z < corner.y + kPiece; z += kFacet) {
      // Both triangles share the diagonal from south-west to north-east, the same split LandHeight
      // uses, so the land drawn and the height returned agree.
      for (Vec3 third : {at(x + kFacet, z), at(x, z + kFacet)}) {
        const std::vector<Vec3> facet{at(x, z), at(x + kFacet, z + kFacet), third};
        const Color color = LandColor((facet[0] + facet[1] + facet[2]) / 3);
        whole.Polygon(facet, kUp, color);
        // Facets entirely at or under sea level aren't drawn, but they stay in `whole`, so the
        // collider still gives the sea a bed.
        if (std::ranges::max(facet, {}, &Vec3::y).y > kSeaLevel) shown.Polygon(facet, kUp, color);
      }
    }
  }
  shown.All().Mottle(0.025f);
  AddSurface(land, "Land", shown).Add<MeshCollider>(std::make_shared<Mesh>(whole.Build()));
}

/// Paler toward the shore, where it foams. Its outermost cells stretch to the horizon.
Mesh SeaMesh() {
  std::vector<float> columns{-kSeaEdge}, rows{-kSeaEdge};
  // These steps match the land's grid, so the depth is read at the facets' own corners.
  for (float x = -kLandEdge; x <= kLandEdge; x += kFacet) columns.push_back(x);
  columns.push_back(kSeaEdge);
  for (float z = -380; z <= -kTownEdge; z += kFacet) rows.push_back(z);

  Mesh mesh;
  mesh.slots.resize(1);
  const uint32_t stride = columns.size();
  for (float z : rows) {
    for (float x : columns) {
      // 0 at the waterline, 1 over the full depth of 0.7 and negative under dry land, so a cell
      // that straddles the shore blends through 0 between its corners.
      const float depth = Clamp((kSeaLevel - LandHeight({x, z})) / (kSeaLevel - kSeaBed), -1, 1);
      const Color open = Lerp(Palette::Sea, Palette::Blue, InverseLerp(-200, -380, z) * 0.6f);
      const uint32_t here = mesh.positions.size();
      mesh.positions.push_back({x, 0, z});
      mesh.colors.push_back(
          Lerp(Lerp(Palette::Mint, Palette::Cyan, 0.5f), open, depth).WithAlpha(0.42f + depth * 0.58f));
      // The first column and row have no neighbour to the west or south; the indices below would
      // reach into the wrong row or before the first vertex.
      if (x == columns[0] || z == rows[0]) continue;
      mesh.slots[0].insert(mesh.slots[0].end(),
                           {here - stride - 1, here - 1, here, here, here - stride, here - stride - 1});
    }
  }
  // The positions were filled in by hand, so the bounds have to be worked out after the last one.
  mesh.RecalculateBounds();
  return mesh;
}

const CityFeature kLandscape("Landscape", CityStage::Ground, [](Scene& scene, EraType) {
  Object& land = scene.Create("Landscape");
  const Rect town{Vec2(-kTownEdge), Vec2(kTownEdge)};
  for (float x = -kLandEdge; x < kLandEdge; x += kPiece) {
    for (float z = -kLandEdge; z < kLandEdge; z += kPiece) {
      // The south-west corner decides: pieces that start at -160 or 0 on both axes belong to the
      // town.
      if (!town.Contains({x, z})) AddLandPiece(land, {x, z});
    }
  }
  // The sea gets no collider here; what falls in sinks to the land's collider below.
  Object& sea = scene.Create("Sea", {0, kSeaLevel, 0});
  sea.SetLayer(Layer::Water);
  sea.Add<MeshRenderer>(std::make_shared<Mesh>(SeaMesh()), WaterMaterial()).castShadows = false;
});

}  // namespace
}  // namespace vandrel
