/*
 * Furnishes one piece of the city with fixtures, plants, fences and paint. Callers give places
 * relative to the plot's origin, and the plot turns them into world positions and records each
 * footprint in one list, in world space. Scattering reads that list, so it avoids only what was
 * put down before it. Paint gathers in a single model that becomes visible when the plot is
 * finished, after the furnishing function has run.
 */
#include "content/scenes/city/plot.h"

#include "content/art/props/yard_props.h"
#include "content/scenes/city/ground.h"
#include "content/scenes/city/wreckable.h"
#include "engine/render/mesh_renderer.h"

namespace vandrel {
namespace {

using namespace City;

constexpr float kCoat = 0.012f;
constexpr int kTriesPerPlant = 8;
/// Flowers and the like are drawn only this near.
constexpr float kSoftDrawDistance = 36;

/// The quay and its piers are decks above the land.
float GroundHeight(Vec2 point) { return IsDeck(point) ? kKerb : LandHeight(point); }

Rect Square(Vec2 center, float half) { return {center - half, center + half}; }

}  // namespace

// The same name length and origin give the same sequence, so a plot looks alike on each run: five
// letters at (10, -3) seed 5067. `origin` in the seed is the parameter, as the member is declared
// after `random` and is not yet set.
Plot::Plot(Scene& scene, EraType era, const std::string& name, Vec2 origin)
    : root(scene.Create(name)),
      era(era),
      random(name.size() * 1000 + RoundToInt(origin.x * 7 + origin.y)),
      origin(origin) {}

Object& Plot::Put(const FixturePtr& fixture, Vec2 place, float yaw, float lift, float scale) {
  place += origin;
  Object& object = PlaceFixture(root, *fixture, OnGround(place, GroundHeight(place) + lift), yaw, scale);
  const Ref<MeshRenderer> renderer = object.Get<MeshRenderer>();
  const Bounds bounds = renderer->WorldBounds();
  // World bounds already include yaw and scale, so a turned fixture takes the upright rectangle
  // around it.
  taken.push_back({FromAbove(bounds.min), FromAbove(bounds.max)});
  // A fixture with collision shapes can be wrecked; one without is soft dressing. Its draw
  // distance grows with its size: extents of length 2.5 give 90, and those under 1 keep 36.
  if (!fixture->boxes.empty() || !fixture->hulls.empty()) {
    MakeWreckable(object, fixture->size);
  } else {
    renderer->castShadows = false;
    renderer->drawDistance = kSoftDrawDistance * Max(Length(bounds.Extents()), 1);
  }
  return object;
}

Object& Plot::Plant(const FixturePtr& plant, Vec2 place, float scale) {
  const float yaw = random.Range(0, 360);
  Object& object = Put(plant, place, yaw, 0, scale * random.Range(0.85f, 1.15f));
  object.Get<MeshRenderer>()->tint = {random.Range(0.88f, 1.08f), random.Range(0.94f, 1.04f), 1};
  return object;
}

void Plot::Row(const FixturePtr& fixture, Vec2 from, Vec2 to, int count, float yaw) {
  for (int i = 0; i < count; ++i) Put(fixture, Lerp(from, to, InverseLerp(0, count - 1, i)), yaw);
}

void Plot::Fence(const FixturePtr& piece, Vec2 from, Vec2 to) {
  const Vec2 step = Normalized(to - from) * kFenceLength;
  // The 0.01 keeps rounding from costing a piece: 2.999 lengths still give 3. What is left over
  // stays open at the `to` end.
  const int count = FloorToInt(Distance(from, to) / kFenceLength + 0.01f);
  // Pieces are placed by their middles, hence half a step in from either end of the run.
  Row(piece, from + step / 2, from + step * (count - 0.5f), count, Yaw(OnGround(step)) + 90);
}

bool Plot::IsFree(Vec2 place, float radius) const {
  // A negative inset grows the rectangle, here by half the radius, so plants may overlap
  // footprints a little; sites keep the full radius clear.
  const auto within = [&](const Rect& rect) { return Inset(rect, -radius / 2).Contains(place); };
  const auto onSite = [&](const Site& site) {
    return Distance(FromAbove(site.position), place) < site.radius + radius;
  };
  return GroundHeight(place) > kSeaLevel && std::ranges::none_of(taken, within) && std::ranges::none_of(sites, onSite);
}

void Plot::Scatter(const std::vector<FixturePtr>& plants, Rect area, int count, float scale) {
  // Crowded ground may yield fewer plants than asked: 10 plants get at most 80 tries.
  for (int tries = count * kTriesPerPlant; tries > 0 && count > 0; --tries) {
    const FixturePtr plant = random.Pick(plants);
    const Vec2 place = area.min + area.Size() * Vec2{random.Value(), random.Value()};
    // `place` is relative to the plot, but the test works in world space; `Plant` adds the origin
    // itself.
    if (!IsFree(origin + place, Length(Flat(plant->mesh->bounds.Extents())) * scale)) continue;
    Plant(plant, place, scale);
    --count;
  }
}

// Coats lie 0.012 apart so that overlapping paint doesn't flicker.
float Plot::CoatHeight(int coat) { return kKerb + coat * kCoat; }

void Plot::Pave(Rect area, Color color, int coat) { PaveInSlabs(area, kInfinity, color, color, coat); }

void Plot::PaveInSlabs(Rect area, float slab, Color first, Color second, int coat) {
  Tiles(paint, taken.emplace_back(origin + area.min, origin + area.max), CoatHeight(coat), slab, first, second);
}

void Plot::Disc(Vec2 center, float radius, Color color, int coat) {
  // The square is a little narrower than the disc, though its corners reach past the rim: radius
  // 10 takes 18 by 18.
  taken.push_back(Square(origin + center, radius * 0.9f));
  const int sides = 10 + RoundToInt(radius);
  std::vector<Vec3> rim;
  for (int side = 0; side < sides; ++side) {
    rim.push_back(OnGround(origin + center, CoatHeight(coat)) +
                  AngleAxis(side * 360.f / sides, kUp) * kForward * radius);
  }
  paint.Polygon(rim, kUp, color);
}

void Plot::Finish() {
  if (!paint.All().GetBounds().IsEmpty()) AddSurface(root, "Paving", paint);
}

PlotFeature::PlotFeature(const std::string& name, Vec2 origin, std::function<void(Plot&)> furnish)
    : CityFeature(name, CityStage::Scenery, [=](Scene& scene, EraType era) {
        Plot plot(scene, era, name, origin);
        furnish(plot);
        plot.Finish();
      }) {}

}  // namespace vandrel
