#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/art/palette.h"
#include "engine/core/mesh.h"

namespace vandrel {

class Model;

/// The bones that a vertex follows: one, or two with `blend` of the second.
struct Skinning {
  std::string bone;
  std::string second;
  float blend = 0.5f;
};

/// "Arm.L" for "Arm.R" and the reverse; a bone in the middle is its own other side.
std::string OtherSide(std::string bone);

/// One cross-section of a loft: an ellipse across the path.
struct Section {
  Vec3 center;
  /// Half its width (along x where the path allows) and half its thickness.
  Vec2 radius;
  /// From here on; otherwise the colour carries on from the section before.
  std::optional<Color> color;
  Skinning skinning;
};

/// The faces that one call added to a model. Each operation changes them in place and can be chained.
class Piece {
 public:
  Piece Move(Vec3 offset);
  /// About `pivot`, or else the middle of the piece.
  Piece Turn(Vec3 degrees, std::optional<Vec3> pivot = {}) { return Turn(Euler(degrees), pivot); }
  Piece Turn(Quat rotation, std::optional<Vec3> pivot = {});
  Piece Scale(Vec3 factor, std::optional<Vec3> pivot = {});
  Piece Transform(const Mat4& matrix);
  /// Moves every corner; corners that were together must stay together.
  Piece Bend(const std::function<Vec3(Vec3)>& move);
  /// Shakes the corners by up to `amount`, for rocks, foliage and wool.
  Piece Roughen(float amount, int seed = 0);

  Piece Paint(Color color);
  /// Repaints the faces that `where` picks by their middle and normal: bellies, stripes, patches.
  Piece Paint(Color color, const std::function<bool(Vec3 middle, Vec3 normal)>& where);
  /// Repaints every other band of its lofts.
  Piece PaintBands(Color color);
  /// Makes each face up to `amount` lighter or darker.
  Piece Mottle(float amount);
  Piece Slot(int materialSlot);
  /// Fixes the whole piece to one bone.
  Piece Bone(const std::string& name);

  /// Adds its mirror image across x = 0, with bones ending in ".L" and ".R" swapped, and answers both.
  Piece Mirror();
  /// Adds copies until there are `count`, each one `step` on from the last, and answers them all.
  Piece Repeat(int count, const Mat4& step);
  Piece Repeat(int count, Vec3 step) { return Repeat(count, Compose(step, {})); }

  Bounds GetBounds() const;

 private:
  friend class Model;
  Piece(Model& model, size_t first, size_t last) : model(&model), first(first), last(last) {}
  auto Faces() const;
  Piece Duplicate() const;

  Model* model;
  size_t first;
  size_t last;
};

/// Builds a flat-shaded, vertex-coloured mesh out of simple solids, which may overlap.
///
///     Model lamp;
///     lamp.Tube({0, 0, 0}, {0, 4, 0}, 0.08f, 0.05f, Palette::Charcoal);
///     lamp.Ball({0.4f, 4, 0}, 0.25f, GlowAtNight(Palette::Butter)).Mirror();
///     return lamp.Build();
class Model {
 public:
  /// `bevel` cuts that much off every edge.
  Piece Box(Vec3 center, Vec3 size, Color color, float bevel = 0);
  /// A box whose top is `topScale` of its bottom in x and z, and moved by `topShift`: cabins, roofs, plinths.
  Piece Taper(Vec3 center, Vec3 size, Vec2 topScale, Color color, Vec2 topShift = {});
  Piece Ball(Vec3 center, Vec3 radii, Color color, int sides = 8);
  Piece Ball(Vec3 center, float radius, Color color, int sides = 8) { return Ball(center, Vec3(radius), color, sides); }
  /// A cylinder, or a cone when one radius is 0.
  Piece Tube(Vec3 from, Vec3 to, float fromRadius, float toRadius, Color color, int sides = 6);
  /// Lying flat, around the y axis.
  Piece Ring(Vec3 center, float radius, float thickness, Color color, int sides = 12);
  /// Turns a profile of (radius, height) points about the upright axis through `base`. Listed from the bottom up it
  /// faces outward; its ends are closed.
  Piece Lathe(Vec3 base, const std::vector<Vec2>& profile, Color color, int sides = 8);
  /// An outline in x and y, which may be concave, made `depth` thick along z around `center`.
  Piece Extrude(Vec3 center, std::vector<Vec2> outline, float depth, Color color);
  /// The same for an outline in z and y made `width` thick along x: a vehicle or a gun seen from the side.
  Piece Profile(Vec3 center, std::vector<Vec2> outline, float width, Color color);
  /// A skin through the sections, closed at both ends. Radii reach the flats, so four sides make a square beam.
  Piece Loft(const std::vector<Section>& sections, Color color, int sides = 8);
  /// A one-sided rectangle, `size` wide and high as seen against `normal`: windows, markings.
  Piece Panel(Vec3 center, Vec2 size, Vec3 normal, Color color);
  /// A one-sided convex polygon that faces toward `outward`.
  Piece Polygon(const std::vector<Vec3>& corners, Vec3 outward, Color color);

  Piece Add(const Model& other);
  /// Everything that `build` adds, as one piece.
  Piece Group(const std::function<void()>& build);
  Piece All() { return {*this, 0, faces.size()}; }

  Mesh Build() const;
  /// With weights for `bones`; faces that name none follow the first. Throws for a bone that is not listed.
  Mesh Build(const std::vector<std::string>& bones) const;

 private:
  friend class Piece;

  struct Corner {
    Vec3 position;
    /// Indices into `boneNames`.
    uint8_t bones[2] = {};
    float blend = 0;
  };
  struct Face {
    std::vector<Corner> corners;
    Color color;
    int slot = 0;
    /// On a loft, the number of the section that it ends at.
    int band = 0;

    Vec3 Middle() const;
    /// Its normal times twice its area.
    Vec3 Area() const;
  };
  using Loop = std::vector<Corner>;

  uint8_t BoneIndex(const std::string& name);
  /// Keeps the order of `corners` when `outward` is zero.
  void AddFace(Loop corners, Vec3 outward, Color color, int band = 0);
  Piece Since(size_t first) { return {*this, first, faces.size()}; }

  std::vector<Face> faces;
  std::vector<std::string> boneNames{""};
};

}  // namespace vandrel
