#pragma once

#include <map>

#include "engine/render/gl/gl.h"
#include "engine/render/view.h"

namespace vandrel {

/// Turns a draw list into OpenGL calls.
class Painter {
 public:
  /// Sends the list's vertices and instances to the graphics card; the calls below then draw from them.
  void Upload(const DrawList& list);
  /// Leaves its own framebuffer bound.
  void PaintShadows(const View& view, const DrawList& list);
  void PaintPicture(const View& view, const DrawList& list, bool sky);
  /// Frees the copies of meshes that no longer exist.
  void Sweep();

 private:
  struct Geometry {
    GlVertexArray layout;
    GlBuffer vertices, indices;
    /// Where each slot's indices start.
    std::vector<size_t> starts;
    std::weak_ptr<Mesh> source;
    uint32_t version = 0;

    void Fill(std::span<const Vertex> newVertices, std::span<const uint32_t> newIndices, GLenum usage);
  };

  /// Where a batch's data lies in the shared buffers.
  struct Offsets {
    size_t instance, index;
  };

  Geometry& GeometryOf(const std::shared_ptr<Mesh>& mesh);
  void Draw(const Batch& batch, bool mirroredView);
  void PaintBatches(const View& view, std::span<const Batch> batches);
  void PaintSky(const View& view);

  std::map<const Mesh*, Geometry> meshes;
  Geometry loose;
  GlBuffer instances;
  std::map<const Batch*, Offsets> offsets;

  GlTexture shadowMap;
  GlFramebuffer shadowFramebuffer;
  int shadowMapSize = 0;
};

}  // namespace vandrel
