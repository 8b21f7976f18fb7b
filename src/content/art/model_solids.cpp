/*
 * Builds the basic solids by handing faces to AddFace, nearly all with the direction they should
 * look in, and returns the new faces as a piece that a caller can go on to alter. Round shapes
 * come down to two sweeps: Lathe turns a profile around the y axis, and Loft draws a cross-section
 * along a path. A method that adds faces itself notes the face count first, so that Since can mark
 * off its own.
 */
#include "content/art/model.h"

namespace vandrel {
namespace {

/// The direction of corner `index` of a regular polygon that is symmetric in x and has a flat at +y.
Vec2 Spoke(int index, int sides) {
  // Wrapping the index gives corner `sides` the very same floats as corner 0, so the seam closes
  // exactly. The half step puts a flat at +y: 4 sides have corners at 45, 135, 225 and 315
  // degrees.
  const float angle = (index % sides + 0.5f) * 2 * kPi / sides;
  return {std::sin(angle), std::cos(angle)};
}

/// Positive when a, b, c turn anticlockwise.
float Turning(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

/// Cuts an anticlockwise outline into triangles, ear by ear.
std::vector<std::array<Vec2, 3>> Triangulate(std::vector<Vec2> outline) {
  // Corner i is an ear when the outline turns left there and no other corner lies in or on its
  // triangle. Cutting one can turn a neighbour into an ear, so the search starts over at 0. It
  // ends when fewer than three corners are left or a whole pass finds no ear.
  std::vector<std::array<Vec2, 3>> triangles;
  for (size_t i = 0; outline.size() >= 3 && i < outline.size();) {
    const size_t count = outline.size();
    const Vec2 a = outline[(i + count - 1) % count], b = outline[i], c = outline[(i + 1) % count];
    const auto isInside = [&](Vec2 p) {
      return p != a && p != b && p != c && Turning(a, b, p) >= 0 && Turning(b, c, p) >= 0 && Turning(c, a, p) >= 0;
    };
    if (Turning(a, b, c) <= 0 || std::ranges::any_of(outline, isInside)) {
      ++i;
      continue;
    }
    triangles.push_back({a, b, c});
    outline.erase(outline.begin() + std::exchange(i, 0));
  }
  return triangles;
}

}  // namespace

Piece Model::Box(Vec3 center, Vec3 size, Color color, float bevel) {
  const size_t first = faces.size();
  const Vec3 half = size / 2;
  bevel = std::min({bevel, half.x, half.y, half.z});
  // The corner toward `signs` of the flat face that lies across `axis`.
  const auto corner = [&](Vec3 signs, int axis) {
    // Full reach along `axis`, pulled in by the bevel along the other two: in a 2 m cube with a
    // bevel of 0.1, the corner across x is at (1, 0.9, 0.9).
    Vec3 inset(bevel);
    inset[axis] = 0;
    return Corner{center + signs * (half - inset)};
  };

  for (int axis = 0; axis < 3; ++axis) {
    const int next = (axis + 1) % 3, other = (axis + 2) % 3;
    const auto signs = [&](float a, float b, float c) {
      Vec3 v;
      v[axis] = a, v[next] = b, v[other] = c;
      return v;
    };
    for (float a : {-1.f, 1.f}) {
      AddFace({corner(signs(a, -1, -1), axis), corner(signs(a, 1, -1), axis), corner(signs(a, 1, 1), axis),
               corner(signs(a, -1, 1), axis)},
              signs(a, 0, 0), color);
      // A strip joins the flat across `axis` to the one across `next`, so the three axes cover
      // each of the 12 edges once.
      for (float b : {-1.f, 1.f}) {
        if (bevel <= 0) break;
        AddFace({corner(signs(a, b, -1), axis), corner(signs(a, b, 1), axis), corner(signs(a, b, 1), next),
                 corner(signs(a, b, -1), next)},
                signs(a, b, 0), color);
      }
    }
  }
  for (int bits = 0; bevel > 0 && bits < 8; ++bits) {
    const Vec3 signs{bits & 1 ? 1 : -1, bits & 2 ? 1 : -1, bits & 4 ? 1 : -1};
    AddFace({corner(signs, 0), corner(signs, 1), corner(signs, 2)}, signs, color);
  }
  return Since(first);
}

Piece Model::Taper(Vec3 center, Vec3 size, Vec2 topScale, Color color, Vec2 topShift) {
  const size_t first = faces.size();
  Loop bottom, top;
  for (Vec2 signs : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
    const Vec2 low = signs * Vec2(size.x, size.z) / 2, high = low * topScale + topShift;
    bottom.push_back({center + Vec3(low.x, -size.y / 2, low.y)});
    top.push_back({center + Vec3(high.x, size.y / 2, high.y)});
  }
  const Vec3 outward[] = {kBack, kRight, kForward, kLeft};
  for (int i = 0; i < 4; ++i) AddFace({bottom[i], bottom[(i + 1) % 4], top[(i + 1) % 4], top[i]}, outward[i], color);
  AddFace(bottom, kDown, color);
  AddFace(top, kUp, color);
  return Since(first);
}

Piece Model::Ball(Vec3 center, Vec3 radii, Color color, int sides) {
  const int bands = std::max(3, (sides + 2) / 2);
  std::vector<Vec2> profile;
  // Runs from the bottom pole to the top, the order in which Lathe faces outward. Six sides give 4
  // bands, so it climbs in steps of 45 degrees.
  for (int i = 0; i <= bands; ++i) profile.push_back({std::sin(kPi * i / bands), -std::cos(kPi * i / bands)});
  return Lathe(kZero, profile, color, sides).Transform(Compose(center, {}, radii));
}

Piece Model::Tube(Vec3 from, Vec3 to, float fromRadius, float toRadius, Color color, int sides) {
  return Loft({{from, Vec2(fromRadius)}, {to, Vec2(toRadius)}}, color, sides);
}

Piece Model::Ring(Vec3 center, float radius, float thickness, Color color, int sides) {
  constexpr int kAround = 6;
  std::vector<Vec2> profile;
  // Index 6 wraps to 0, so the profile ends exactly where it began and Lathe adds no caps.
  // Counting down climbs the outer side, which turns the skin outward.
  for (int i = kAround; i >= 0; --i) profile.push_back(Vec2(radius, 0) + Spoke(i, kAround) * (thickness / 2));
  return Lathe(center, profile, color, sides);
}

Piece Model::Lathe(Vec3 base, const std::vector<Vec2>& profile, Color color, int sides) {
  const size_t first = faces.size();
  const auto at = [&](Vec2 point, int side) {
    const Vec2 spoke = Spoke(side, sides);
    return Vec3(spoke.x * point.x, point.y, spoke.y * point.x);
  };
  for (size_t i = 1; i < profile.size(); ++i) {
    // The step from a to b turned a quarter to the right, which points away from the axis where
    // the profile climbs. Adding it up at both spokes aims it at the middle of the side.
    const Vec2 a = profile[i - 1], b = profile[i], normal{b.y - a.y, a.x - b.x};
    for (int side = 0; side < sides; ++side) {
      AddFace({{base + at(a, side)}, {base + at(a, side + 1)}, {base + at(b, side + 1)}, {base + at(b, side)}},
              at(normal, side) + at(normal, side + 1), color);
    }
  }
  if (profile.front() == profile.back()) return Since(first);
  for (const auto& [end, outward] : {std::pair(profile.front(), kDown), std::pair(profile.back(), kUp)}) {
    Loop cap;
    for (int side = 0; side < sides; ++side) cap.push_back({base + at(end, side)});
    AddFace(cap, outward, color);
  }
  return Since(first);
}

Piece Model::Extrude(Vec3 center, std::vector<Vec2> outline, float depth, Color color) {
  const size_t first = faces.size();
  float area = 0;
  // Twice the signed area, as a fan from the first corner. Below zero the outline is clockwise,
  // while the side directions and Triangulate need it anticlockwise.
  for (size_t i = 2; i < outline.size(); ++i) area += Turning(outline[0], outline[i - 1], outline[i]);
  if (area < 0) std::ranges::reverse(outline);

  const auto at = [&](Vec2 point, float side) { return Corner{center + Vec3(point, side * depth / 2)}; };
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
    AddFace({at(a, -1), at(b, -1), at(b, 1), at(a, 1)}, {b.y - a.y, a.x - b.x, 0}, color);
  }
  for (const auto& [a, b, c] : Triangulate(outline)) {
    for (float side : {-1.f, 1.f}) AddFace({at(a, side), at(b, side), at(c, side)}, kForward * side, color);
  }
  return Since(first);
}

Piece Model::Profile(Vec3 center, std::vector<Vec2> outline, float width, Color color) {
  // Built at the origin, so that the quarter turn does not swing `center` around. The outline's x
  // ends up along z and the width along x.
  return Extrude(kZero, std::move(outline), width, color).Transform(Compose(center, Euler(0, -90, 0)));
}

Piece Model::Loft(const std::vector<Section>& sections, Color color, int sides) {
  const size_t first = faces.size();
  // Puts the flats at the given radius, where Lathe puts the corners: a factor of 2 for 3 sides,
  // about 1.24 for 5.
  const float toCorners = 1 / std::cos(kPi / sides);
  Loop previous;
  Vec3 across = kRight;
  Corner skin;

  for (size_t i = 0; i < sections.size(); ++i) {
    const Section& section = sections[i];
    // Zero at the first section, as `ahead` is at the last, so there the direction comes from the
    // one neighbour. In between, the loop halves the bend.
    const Vec3 behind = section.center - sections[i > 0 ? i - 1 : i].center;
    const Vec3 ahead = sections[std::min(i + 1, sections.size() - 1)].center - section.center;
    const Vec3 along = Normalized(Normalized(behind) + Normalized(ahead));
    // Carried on from the section before, so that the skin does not twist.
    across = Normalized(ProjectOnPlane(std::abs(Dot(across, along)) > 0.999f ? kForward : across, along));

    // A section that names no bone keeps the skin of the one before.
    if (const Skinning& bones = section.skinning; !bones.bone.empty()) {
      skin = {{}, {BoneIndex(bones.bone), BoneIndex(bones.second)}, bones.second.empty() ? 0 : bones.blend};
    }
    Loop loop(sides, skin);
    for (int side = 0; side < sides; ++side) {
      const Vec2 offset = Spoke(side, sides) * section.radius * toCorners;
      loop[side].position = section.center + across * offset.x + Cross(along, across) * offset.y;
    }

    for (int side = 0; i > 0 && side < sides; ++side) {
      const int next = (side + 1) % sides;
      AddFace({previous[side], loop[side], loop[next], previous[next]}, kZero, color, static_cast<int>(i));
    }
    // Taken up after the skin behind it, so a colour starts at its section and runs on to the
    // next.
    color = section.color.value_or(color);
    if (i == 0) AddFace(loop, -along, color);
    if (i + 1 == sections.size()) AddFace(loop, along, color);
    previous = std::move(loop);
  }
  return Since(first);
}

Piece Model::Panel(Vec3 center, Vec2 size, Vec3 normal, Color color) {
  // Up is no use beside a nearly vertical normal, being parallel to it.
  const Quat facing = LookRotation(-normal, std::abs(Normalized(normal).y) > 0.999f ? kForward : kUp);
  const Vec3 x = facing * kRight * (size.x / 2), y = facing * kUp * (size.y / 2);
  return Polygon({center - x - y, center + x - y, center + x + y, center - x + y}, normal, color);
}

Piece Model::Polygon(const std::vector<Vec3>& corners, Vec3 outward, Color color) {
  const size_t first = faces.size();
  Loop loop;
  for (Vec3 corner : corners) loop.push_back({corner});
  AddFace(loop, outward, color);
  return Since(first);
}

}  // namespace vandrel
