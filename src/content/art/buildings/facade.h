#pragma once

// What buildings are made of. Wall parts are modelled on the plane z = 0, facing +z: see `FixtureBuilder::OnWall`.

#include "content/art/fixture.h"
#include "engine/core/random.h"
#include "world/era_type.h"

namespace vandrel {

inline constexpr float kStorey = 3.2f;

struct Livery {
  Color wall = Palette::Cream;
  Color trim = Palette::White;
  Color roof = Palette::Grey;
  Color accent = Palette::Red;
  Color glass = Lerp(Palette::Sky, Palette::Slate, 0.45f);
};

/// A `FixtureBuilder` with the colours of one building.
class Facade {
 public:
  Facade(FixtureBuilder& builder, const Livery& livery, int seed) : b(builder), livery(livery), random(seed) {}

  FixtureBuilder& b;
  const Livery livery;

  /// Glass of a slightly different shade each time, most of it lit at night.
  Color Pane();
  /// Only the glass.
  void Glazing(Vec2 at, Vec2 size, float depth = 0.08f);
  void FramedWindow(Vec2 at, Vec2 size);
  /// With glazing bars and a sill, for windows seen from close by.
  void HouseWindow(Vec2 at, Vec2 size = {1.2f, 1.35f});
  void Door(float x, Vec2 size = {1.2f, 2.2f});
  /// A wide ribbed door.
  void Shutter(float x, Vec2 size, Color color);
  void Awning(Vec2 at, float width);
  void Sign(std::string_view text, Vec2 at, float letterHeight, Color board, Color letters);
  /// Calls `place` with the middle of each of `count` equal bays across `width`.
  static void Bays(float width, int count, const std::function<void(float x)>& place);

  // Whole-building parts, around the y axis.

  /// A course that runs around all four walls.
  Piece Band(Vec2 footprint, float y, float height, Color color, float projection = 0.15f);
  void FlatRoof(Vec2 footprint, float y);
  /// The ridge runs along x.
  void GableRoof(Vec3 eaves, Vec2 footprint, float rise);
  void HipRoof(Vec3 eaves, Vec2 footprint, float rise);
  void AirConditioner(Vec3 foot);
  void WaterTank(Vec3 foot);
  void Mast(Vec3 foot, float height);

 private:
  RandomSource random;
};

/// The building of that name, variant and era. The future darkens `livery` and turns its trim to neon.
FixturePtr SharedBuilding(const std::string& name, int variant, EraType era, WreckSize size, const Livery& livery,
                          const std::function<void(Facade&)>& build);

}  // namespace vandrel
