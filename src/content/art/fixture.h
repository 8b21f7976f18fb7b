#pragma once

#include <memory>

#include "content/art/model.h"
#include "engine/core/resources.h"

namespace vandrel {

/// How much a thing takes to wreck, and how much that is worth.
enum class WreckSize {
  /// A bin, a bench, a piece of fence.
  Small,
  /// A tree, a bus stop, a container.
  Medium,
  /// A house or a shop.
  Large,
  /// A tower.
  Huge,
};

/// A building, prop or plant, ready to be placed any number of times. It stands on its origin and faces +z.
struct Fixture {
  std::string name;
  WreckSize size = WreckSize::Small;
  std::shared_ptr<Mesh> mesh, simpleMesh, shadowMesh;
  /// Together these are its solid shape.
  std::vector<Bounds> boxes;
  std::vector<std::shared_ptr<Mesh>> hulls;
  /// Its largest block, which nothing can be seen through; empty if it has none.
  Bounds core;
  /// What hangs over the street, drawn near by on an object of its own so that the player's camera can hide it, and
  /// the box around each piece of it; null and empty if it has none. `simpleMesh` has it too.
  std::shared_ptr<Mesh> overhang;
  std::vector<Bounds> overhangBoxes;
  /// Leaves: nothing bumps into them and the camera does not keep out of them, but it finds them, to look past them,
  /// and the deer's head can take hold of them.
  std::vector<Bounds> crowns;
};

using FixturePtr = std::shared_ptr<const Fixture>;

/// Models a fixture in three layers, so that the distance and the shadows get fewer triangles.
class FixtureBuilder {
 public:
  /// Its main masses. Only these cast shadows.
  Model bulk;
  /// What still shows from far away: windows, stripes.
  Model marks;
  /// What only shows from near by: frames, sills, handles.
  Model detail;
  /// What the player stands under and the camera looks past: awnings, canopies. It is not solid. Model it through
  /// `Overhang`, so that each piece gets a box of its own.
  Model overhang;

  /// Makes the box around `piece` solid.
  Piece Solid(Piece piece);
  void Solid(Vec3 center, Vec3 size) { boxes.push_back(Bounds::Around(center, size)); }
  /// Makes a box of leaves.
  void Crown(Vec3 center, Vec3 size) { crowns.push_back(Bounds::Around(center, size)); }
  /// Adds what `build` models to the overhang as one piece.
  void Overhang(const std::function<void(Model&)>& build);
  /// Adds what `build` models to the bulk, and makes its convex hull solid.
  void SolidHull(const std::function<void(Model&)>& build);
  /// Makes the convex hull of what `build` models solid, without showing it: for the solid parts of a hollow shape.
  void Hull(const std::function<void(Model&)>& build);
  /// A solid box of bulk that stands on `foot`.
  Piece Block(Vec3 foot, Vec3 size, Color color, float bevel = 0);

  /// Moves all that `build` models, in any layer. Solids are not moved.
  void Placed(Vec3 position, float yaw, const std::function<void()>& build);
  /// Runs `build` for one wall of a block of that width and depth around `middle`: side 0 faces +z, 1 faces +x and so
  /// on. It models as if the wall were the plane z = 0 facing +z, and is told how wide that is.
  void OnWall(int side, Vec2 footprint, const std::function<void(float width)>& build, Vec3 middle = kZero);
  void OnWalls(Vec2 footprint, const std::function<void(float width)>& build, Vec3 middle = kZero);

  Fixture Build(std::string name, WreckSize size) const;

 private:
  std::vector<Bounds> boxes;
  std::vector<std::shared_ptr<Mesh>> hulls;
  std::vector<Bounds> crowns;
  Bounds core;
  /// Pieces of `overhang`, which follow it wherever `Placed` moves it.
  std::vector<Piece> overhangs;
};

/// The fixture of that name and variant, modelled by `build` when it is first wanted.
FixturePtr SharedFixture(const std::string& name, std::string_view variant, WreckSize size,
                         const std::function<void(FixtureBuilder&)>& build);
inline FixturePtr SharedFixture(const std::string& name, WreckSize size,
                                const std::function<void(FixtureBuilder&)>& build) {
  return SharedFixture(name, "", size, build);
}

/// Entry `variant` of a list, going round and round.
template <class T, size_t N>
const T& Nth(const T (&choices)[N], int variant) {
  return choices[static_cast<size_t>(variant) % N];
}

}  // namespace vandrel
