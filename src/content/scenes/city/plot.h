#pragma once

#include "content/art/fixture.h"
#include "content/scenes/city/city_feature.h"
#include "content/scenes/city/sites.h"
#include "engine/core/random.h"

namespace vandrel {

/// The yaws at which a fixture faces each way.
inline constexpr float kNorth = 0, kEast = 90, kSouth = 180, kWest = 270;

/// A piece of ground being furnished. Places are x and z from its origin; things stand on the ground there.
class Plot {
 public:
  Plot(Scene& scene, EraType era, const std::string& name, Vec2 origin = {});

  Object& root;
  const EraType era;
  RandomSource random;

  /// Places something that can be wrecked, `lift` above the ground.
  Object& Put(const FixturePtr& fixture, Vec2 place, float yaw = 0, float lift = 0, float scale = 1);
  /// Turned and sized by chance.
  Object& Plant(const FixturePtr& plant, Vec2 place, float scale = 1);
  /// The first and last stand at the ends.
  void Row(const FixturePtr& fixture, Vec2 from, Vec2 to, int count, float yaw = 0);
  /// Pieces end to end, as many as fit.
  void Fence(const FixturePtr& piece, Vec2 from, Vec2 to);
  /// Plants up to `count`, picked from `plants`, wherever nothing is yet: so call it last.
  void Scatter(const std::vector<FixturePtr>& plants, Rect area, int count, float scale = 1);

  // Paint on the ground. A higher coat covers a lower one.
  void Pave(Rect area, Color color, int coat = 1);
  void PaveInSlabs(Rect area, float slab, Color first, Color second, int coat = 1);
  void Disc(Vec2 center, float radius, Color color, int coat = 1);
  /// For more of it, in world space, at `CoatHeight`.
  Model paint;
  static float CoatHeight(int coat);

  /// Shows the paint.
  void Finish();

 private:
  bool IsFree(Vec2 place, float radius) const;

  Vec2 origin;
  /// In world space.
  std::vector<Rect> taken;
  std::vector<Site> sites = Sites::All();
};

/// Registers scenery that `furnish` puts on a plot of its own.
struct PlotFeature : CityFeature {
  PlotFeature(const std::string& name, Vec2 origin, std::function<void(Plot&)> furnish);
};

}  // namespace vandrel
