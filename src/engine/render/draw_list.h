#pragma once

// What renderers fill in for one picture. It touches no OpenGL.

#include <array>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/mesh.h"
#include "engine/render/material.h"

namespace vandrel {

using PackedColor = std::array<uint8_t, 4>;

inline PackedColor Pack(Color color) {
  const auto byte = [](float channel) { return static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5f); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

inline bool IsMirroring(const Mat4& m) { return Dot(Cross(Vec3(m[0]), Vec3(m[1])), Vec3(m[2])) < 0; }

struct Vertex {
  Vec3 position;
  Vec3 normal = kUp;
  Vec2 uv;
  PackedColor color{255, 255, 255, 255};

  static Vertex Of(const Mesh& mesh, size_t i) {
    return {mesh.positions[i], mesh.normals.empty() ? kUp : mesh.normals[i], mesh.uvs.empty() ? Vec2() : mesh.uvs[i],
            Pack(mesh.colors.empty() ? kWhite : mesh.colors[i])};
  }
};

/// One placing of a mesh.
struct Instance {
  Instance(const Mat4& localToWorld, Color tint);
  std::array<Vec4, 3> rows;
  Color tint;
};

/// One draw: either a slot of a mesh many times over, or triangles of the list's own vertices once.
struct Batch {
  struct Key {
    const Material* material = nullptr;
    const Mesh* mesh = nullptr;
    size_t slot = 0;
    bool mirrored = false;
    bool pointLit = false;
    PackedColor tint{};

    auto operator<=>(const Key&) const = default;
  };

  Key key;
  std::shared_ptr<Mesh> mesh;
  std::vector<Instance> instances;
  std::vector<uint32_t> indices;
  float nearest = 0;
};

/// A point of a ribbon.
struct RibbonPoint {
  Vec3 position;
  float width = 1;
  Color color;
  /// The way the ribbon faces there; zero for toward the camera.
  Vec3 normal;
};

/// Gathers the triangles of a picture and of its shadows into as few batches as it can. Renderers are submitted from
/// far to near.
class DrawList {
 public:
  /// Where the camera is, and the axes of its picture.
  struct Eye {
    Vec3 position, right, up;
  } eye;

  /// What is known of the renderer being submitted.
  struct Subject {
    float distance = 0;
    bool seen = false;
    bool castsShadow = false;
    bool pointLit = false;
  } subject;

  /// In world space.
  std::vector<Vertex> vertices;

  void AddInstance(const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Mesh>& shadowMesh, size_t slot,
                   const Material& material, const Mat4& localToWorld, Color tint);
  /// `indices` count from `vertices[first]`.
  void AddTriangles(std::span<const uint32_t> indices, uint32_t first, const Material& material, Color tint = kWhite,
                    bool mirrored = false);
  /// The whole texture on the quad that reaches `right` and `up` to each side of `center`.
  void AddQuad(Vec3 center, Vec3 right, Vec3 up, Color color, const Material& material);
  /// The texture's u runs along it.
  void AddRibbon(std::span<const RibbonPoint> points, const Material& material);

  /// Puts the opaque batches in the order that hides most, nearest first.
  void Finish();
  void Clear();

  /// Batches that may take their members in any order.
  struct Pool {
    std::vector<Batch> batches;
    std::map<Batch::Key, size_t> places;

    Batch& For(const Batch::Key& key);
  };
  Pool shadows, opaque, additive;
  /// From far to near.
  std::vector<Batch> blended;

 private:
  Batch& SeenBatch(Batch::Key key);
  bool Casts(const Material& material) const { return subject.castsShadow && material.blend == Blend::Opaque; }
};

}  // namespace vandrel
