#include "packages/fracture/shard.h"

#include <numeric>

namespace vandrel {
namespace {

using Corner = Shard::Corner;
using Face = Shard::Face;

constexpr float kCutShade = 0.72f;
/// A cut face is a shallow cone this high for its width. That looks broken rather than sawn, and keeps the cut faces of
/// overlapping solids from flickering through each other.
constexpr float kCutBulge = 0.09f;
/// A rim that holds less area than this for its width squared is the cut through a sheet, such as a window.
constexpr float kThinnestCut = 0.02f;

/// Where the plane crosses a face, running the way that the face behind the plane does.
struct Edge {
  Vec3 from;
  Vec3 to;
  const Face* face;
};

bool Before(Vec3 a, Vec3 b) { return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z); }

/// Always measured from the corner behind the plane, so the two faces along an edge agree to the last bit.
Corner Crossing(const Corner& behind, float behindBy, const Corner& before, float beforeBy) {
  const float t = behindBy / (behindBy - beforeBy);
  return {Lerp(behind.position, before.position, t), Lerp(behind.color, before.color, t),
          Lerp(behind.uv, before.uv, t)};
}

/// Sorts edges into the rims that they form by meeting end to end.
std::vector<std::vector<Edge>> Rims(const std::vector<Edge>& edges) {
  std::vector<std::pair<Vec3, size_t>> ends;
  for (size_t i = 0; i < edges.size(); ++i) ends.insert(ends.end(), {{edges[i].from, i}, {edges[i].to, i}});
  std::ranges::stable_sort(ends, Before, &std::pair<Vec3, size_t>::first);

  std::vector<size_t> leader(edges.size());
  std::iota(leader.begin(), leader.end(), 0);
  const auto root = [&](size_t i) {
    while (leader[i] != i) i = leader[i] = leader[leader[i]];
    return i;
  };
  for (size_t i = 1; i < ends.size(); ++i) {
    if (ends[i].first == ends[i - 1].first) leader[root(ends[i].second)] = root(ends[i - 1].second);
  }
  std::vector<std::vector<Edge>> rims(edges.size());
  for (size_t i = 0; i < edges.size(); ++i) rims[root(i)].push_back(edges[i]);
  std::erase_if(rims, [](const auto& rim) { return rim.empty(); });
  return rims;
}

/// Closes both sides with a fan from the middle of the rim.
void Cap(const std::vector<Edge>& rim, Vec3 normal, const CutFace& look, std::array<Shard, 2>& sides) {
  const auto lengthOf = [](const Edge& edge) { return Distance(edge.from, edge.to); };
  Vec3 middle;
  float around = 0;
  for (const Edge& edge : rim) {
    middle += (edge.from + edge.to) / 2 * lengthOf(edge);
    around += lengthOf(edge);
  }
  if (around == 0) return;
  middle /= around;
  float area = 0, reach = 0;
  for (const Edge& edge : rim) {
    area += Dot(Cross(edge.from - middle, edge.to - middle), normal) / 2;
    reach = Max(reach, Distance(edge.from, middle));
  }
  if (std::abs(area) < kThinnestCut * reach * reach) return;

  const Face& source = *std::ranges::max_element(rim, {}, lengthOf)->face;
  const Color color = look.color.value_or((source.corners[0].color * (source.inner ? 1 : kCutShade)).WithAlpha(1));
  const Quat toPlane = Inverse(LookRotation(normal));
  const auto corner = [&](Vec3 position) {
    const Vec2 across = Vec2(toPlane * (position - middle)) / (2 * reach) + 0.5f;
    const Vec2 low(look.mapping.x, look.mapping.y), high(look.mapping.z, look.mapping.w);
    return Corner{position, color, low + (high - low) * across};
  };
  const Corner peak = corner(middle + normal * (kCutBulge * std::sqrt(std::abs(area))));
  for (const Edge& edge : rim) {
    sides[0].Add({{corner(edge.to), corner(edge.from), peak}, source.slot, true});
    sides[1].Add({{corner(edge.from), corner(edge.to), peak}, source.slot, true});
  }
}

}  // namespace

void Shard::Add(const Face& face) {
  faces.push_back(face);
  for (const Corner& corner : face.corners) bounds.Include(corner.position);
}

std::array<Shard, 2> Shard::Split(Vec3 point, Vec3 normal, const CutFace& look) const {
  std::array<Shard, 2> sides;
  for (Shard& side : sides) side.faces.reserve(faces.size());
  std::vector<Edge> edges;
  for (const Face& face : faces) {
    float height[3];
    for (int i = 0; i < 3; ++i) height[i] = Dot(face.corners[i].position - point, normal);
    const bool before[] = {height[0] > 0, height[1] > 0, height[2] > 0};
    if (before[0] == before[1] && before[1] == before[2]) {
      sides[before[0]].Add(face);
      continue;
    }
    // One corner is alone on its side.
    const int lone = before[0] == before[1] ? 2 : before[0] == before[2] ? 1 : 0;
    const int next = (lone + 1) % 3, last = (lone + 2) % 3;
    const auto crossing = [&](int other) {
      const auto [low, high] = before[lone] ? std::pair(other, lone) : std::pair(lone, other);
      return Crossing(face.corners[low], height[low], face.corners[high], height[high]);
    };
    const Corner out = crossing(next), back = crossing(last);
    sides[before[lone]].Add({{face.corners[lone], out, back}, face.slot, face.inner});
    sides[!before[lone]].Add({{out, face.corners[next], face.corners[last]}, face.slot, face.inner});
    sides[!before[lone]].Add({{out, face.corners[last], back}, face.slot, face.inner});
    edges.push_back(before[lone] ? Edge{back.position, out.position, &face} : Edge{out.position, back.position, &face});
  }
  for (const std::vector<Edge>& rim : Rims(edges)) Cap(rim, normal, look, sides);
  return sides;
}

Mesh Shard::ToMesh(size_t slotCount) const {
  Mesh mesh;
  mesh.slots.resize(slotCount);
  const size_t cornerCount = faces.size() * 3;
  mesh.positions.reserve(cornerCount);
  mesh.normals.reserve(cornerCount);
  mesh.colors.reserve(cornerCount);
  mesh.uvs.reserve(cornerCount);
  const Vec3 middle = bounds.Center();
  for (const Face& face : faces) {
    const auto& [a, b, c] = face.corners;
    const Vec3 area = Cross(b.position - a.position, c.position - a.position);
    const Vec3 normal = Length(area) > 0 ? area / Length(area) : kUp;
    for (const Corner& corner : face.corners) {
      mesh.slots[face.slot].push_back(static_cast<uint32_t>(mesh.positions.size()));
      mesh.positions.push_back(corner.position - middle);
      mesh.normals.push_back(normal);
      mesh.colors.push_back(corner.color);
      mesh.uvs.push_back(corner.uv);
    }
  }
  mesh.bounds = Bounds::Around(kZero, bounds.Size());
  return mesh;
}

Mesh Shard::Outline() const {
  constexpr Vec3 kDirections[] = {kRight, kUp, kForward, {1, 1, 1}, {1, 1, -1}, {1, -1, 1}, {-1, 1, 1}};
  Mesh outline;
  for (const Vec3& direction : kDirections) {
    // Stretched with the shard, so that a long one still has its corners found.
    const Vec3 along = direction / glm::max(bounds.Size(), 1e-3f);
    float least = kInfinity, most = -kInfinity;
    Vec3 lowest, highest;
    for (const Face& face : faces) {
      for (const Corner& corner : face.corners) {
        const float height = Dot(corner.position, along);
        if (height < least) least = height, lowest = corner.position;
        if (height > most) most = height, highest = corner.position;
      }
    }
    outline.positions.insert(outline.positions.end(), {lowest - bounds.Center(), highest - bounds.Center()});
  }
  return outline;
}

}  // namespace vandrel
