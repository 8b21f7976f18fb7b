/*
 * Packs a draw list into shared buffers on the graphics card and draws its batches from them,
 * instanced. `Upload` has to run first for each list, since `Draw` looks a batch up by its
 * address, and the list must then stay where it is until the painting is over. Mesh copies are
 * made when first drawn and kept until `Sweep`. `PaintShadows` comes before `PaintPicture`,
 * because it leaves the shadow map bound to the unit that surfaces read it from.
 */
#include "engine/render/gl/painter.h"

#include "engine/render/gl/uniforms.h"
#include "engine/render/rendering.h"

namespace vandrel {
namespace {

// As surface.glsl declares them.
enum Attribute : GLuint { kPosition, kNormal, kUv, kColor, kFirstRow, kTint = kFirstRow + 3 };

// With a buffer bound, OpenGL reads its pointer arguments as byte offsets into that buffer.
const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

void Count(size_t triangles) {
  ++Rendering::Stats().draws;
  Rendering::Stats().triangles += static_cast<int>(triangles);
}

// Sets each of these states outright, on or off, so nothing carries over from the material before.
void SetSurfaceState(const Material& material) {
  Switch(GL_CULL_FACE, !material.doubleSided);
  Switch(GL_DEPTH_TEST, material.depthTest);
  Switch(GL_POLYGON_OFFSET_FILL, material.decal);
  Switch(GL_BLEND, material.blend != Blend::Opaque);
  // Blended surfaces are still tested against depth but do not write it, so they never hide what
  // is drawn after them.
  glDepthMask(material.blend == Blend::Opaque);
  // Additive keeps all of the colour behind it, where alpha blending fades it. The second pair
  // builds up coverage: opacity 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, material.blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                      GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

void Painter::Geometry::Fill(std::span<const Vertex> newVertices, std::span<const uint32_t> newIndices, GLenum usage) {
  // The layout must be bound first, since it records the index buffer binding and the attribute
  // pointers set below.
  glBindVertexArray(layout.Name());
  glBindBuffer(GL_ARRAY_BUFFER, vertices.Name());
  glBufferData(GL_ARRAY_BUFFER, newVertices.size_bytes(), newVertices.data(), usage);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.Name());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, newIndices.size_bytes(), newIndices.data(), usage);
  glVertexAttribPointer(kPosition, 3, GL_FLOAT, false, sizeof(Vertex), Offset(offsetof(Vertex, position)));
  glVertexAttribPointer(kNormal, 3, GL_FLOAT, false, sizeof(Vertex), Offset(offsetof(Vertex, normal)));
  glVertexAttribPointer(kUv, 2, GL_FLOAT, false, sizeof(Vertex), Offset(offsetof(Vertex, uv)));
  glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, true, sizeof(Vertex), Offset(offsetof(Vertex, color)));
  // Attributes 0 to 3 advance per vertex, and 4 to 7 per instance (divisor 1). The latter get no
  // pointer here, as `Draw` aims them anew for each batch.
  for (GLuint attribute = kPosition; attribute <= kTint; ++attribute) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribDivisor(attribute, attribute >= kFirstRow);
  }
}

Painter::Geometry& Painter::GeometryOf(const std::shared_ptr<Mesh>& mesh) {
  Geometry& geometry = meshes[mesh.get()];
  // A new entry has an expired source, so it falls through and is filled. The same check catches a
  // new mesh that was allocated at the address of a dead one.
  if (!geometry.source.expired() && geometry.version == mesh->version) return geometry;
  geometry.source = mesh;
  geometry.version = mesh->version;
  std::vector<Vertex> vertices;
  for (size_t i = 0; i < mesh->positions.size(); ++i) vertices.push_back(Vertex::Of(*mesh, i));
  std::vector<uint32_t> indices;
  // Holds one entry more than there are slots, so a slot's end is the next one's start. Slots of 6
  // and 12 indices give {0, 6, 18}.
  geometry.starts = {0};
  for (const auto& slot : mesh->slots) {
    indices.insert(indices.end(), slot.begin(), slot.end());
    geometry.starts.push_back(indices.size());
  }
  geometry.Fill(vertices, indices, GL_STATIC_DRAW);
  return geometry;
}

void Painter::Sweep() {
  // Erasing an entry deletes its OpenGL objects, so this needs the context too.
  std::erase_if(meshes, [](const auto& entry) { return entry.second.source.expired(); });
}

void Painter::Upload(const DrawList& list) {
  std::vector<Instance> allInstances;
  std::vector<uint32_t> allIndices;
  offsets.clear();
  for (const auto* batches : {&list.shadows.batches, &list.opaque.batches, &list.blended, &list.additive.batches}) {
    for (const Batch& batch : *batches) {
      // Noted before the batch is appended, so these are the positions of its first instance and
      // first index.
      offsets[&batch] = {allInstances.size(), allIndices.size()};
      allInstances.insert(allInstances.end(), batch.instances.begin(), batch.instances.end());
      allIndices.insert(allIndices.end(), batch.indices.begin(), batch.indices.end());
    }
  }
  // Batches without a mesh are drawn with no base vertex, so their indices must count from the
  // start of the whole `list.vertices`.
  loose.Fill(list.vertices, allIndices, GL_STREAM_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, instances.Name());
  glBufferData(GL_ARRAY_BUFFER, std::span(allInstances).size_bytes(), allInstances.data(), GL_STREAM_DRAW);
}

void Painter::Draw(const Batch& batch, bool mirroredView) {
  // Throws `std::out_of_range` for a batch that was not in the last uploaded list.
  const Offsets at = offsets.at(&batch);
  Geometry& geometry = batch.mesh ? GeometryOf(batch.mesh) : loose;
  const size_t first = batch.mesh ? geometry.starts.at(batch.key.slot) : at.index;
  const size_t count = batch.mesh ? geometry.starts.at(batch.key.slot + 1) - first : batch.indices.size();

  glBindVertexArray(geometry.layout.Name());
  glBindBuffer(GL_ARRAY_BUFFER, instances.Name());
  for (GLuint attribute = kFirstRow; attribute <= kTint; ++attribute) {
    // The draw call below has no parameter for a first instance, so the pointers themselves are
    // moved to the batch's first one. The tint lies three `Vec4`s into an instance.
    glVertexAttribPointer(attribute, 4, GL_FLOAT, false, sizeof(Instance),
                          Offset(at.instance * sizeof(Instance) + (attribute - kFirstRow) * sizeof(Vec4)));
  }
  // Mirroring turns the winding round, and two mirrorings cancel out: clockwise is the front when
  // both or neither apply, counter-clockwise when just one does.
  glFrontFace(batch.key.mirrored == mirroredView ? GL_CW : GL_CCW);
  glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, Offset(first * sizeof(uint32_t)),
                          batch.instances.size());
  // 36 indices in 5 instances count as 60 triangles but one draw.
  Count(count / 3 * batch.instances.size());
}

// Needs `view.worldToShadow` to be set, as it is read without a check.
void Painter::PaintShadows(const View& view, const DrawList& list) {
  const int size = QualityTier::Current().shadowMapSize;
  glActiveTexture(GL_TEXTURE0 + kShadowUnit);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer.Name());
  // The stored size starts at 0, so the first call allocates the map; later ones do so only when
  // the quality tier changes its size.
  if (std::exchange(shadowMapSize, size) != size) {
    glBindTexture(GL_TEXTURE_2D, shadowMap.Name());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
    for (GLenum way : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) glTexParameteri(GL_TEXTURE_2D, way, GL_LINEAR);
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    // Makes a lookup return the result of a depth comparison instead of the depth, which the
    // linear filter then softens.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap.Name(), 0);
  }
  // The map must not be readable through this unit while it is being drawn into.
  glBindTexture(GL_TEXTURE_2D, 0);
  glViewport(0, 0, size, size);
  // Goes before the clear, which does nothing to depth while the depth mask is off, and before the
  // polygon offset, which it would switch off again.
  SetSurfaceState(Material());
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depth away from the light, so that a lit surface does not shadow itself.
  glPolygonOffset(1.5f, 2);

  const ShaderProgram& program = ShaderProgram::Get("shadow");
  program.Use();
  program.Set("worldToClip", *view.worldToShadow);
  for (const Batch& batch : list.shadows.batches) Draw(batch, false);
  glBindTexture(GL_TEXTURE_2D, shadowMap.Name());
}

void Painter::PaintBatches(const View& view, std::span<const Batch> batches) {
  const Batch::Key* current = nullptr;
  for (const Batch& batch : batches) {
    // Compares with the previous batch only, so batches that share a material save state changes
    // just when they are neighbours.
    if (!current || current->material != batch.key.material || current->pointLit != batch.key.pointLit) {
      SetSurfaceState(*batch.key.material);
      UseMaterial(view, *batch.key.material, batch.key.pointLit);
      current = &batch.key;
    }
    // An ordinary view matrix mirrors, since camera space is right-handed.
    Draw(batch, !IsMirroring(view.worldToCamera));
  }
}

void Painter::PaintSky(const View& view) {
  SetSurfaceState(Material());
  if (const std::shared_ptr<Mesh>& clouds = view.air.clouds) {
    UseClouds(view);
    Geometry& geometry = GeometryOf(clouds);
    glBindVertexArray(geometry.layout.Name());
    // Clouds have no instance data, and these pointers may be unset or left from another draw.
    // They are switched on again below because the layout is kept with the mesh.
    for (GLuint attribute = kFirstRow; attribute <= kTint; ++attribute) glDisableVertexAttribArray(attribute);
    glFrontFace(IsMirroring(view.worldToCamera) ? GL_CW : GL_CCW);
    // The last start is the total number of indices, so this draws all slots at once.
    glDrawElements(GL_TRIANGLES, geometry.starts.back(), GL_UNSIGNED_INT, nullptr);
    for (GLuint attribute = kFirstRow; attribute <= kTint; ++attribute) glEnableVertexAttribArray(attribute);
    Count(geometry.starts.back() / 3);
  }
  UseSky(view);
  glDisable(GL_CULL_FACE);
  // The depth test stays on, so the sky is still checked against what is solid but leaves no depth
  // for the blended things to fail against.
  glDepthMask(false);
  glBindVertexArray(0);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  Count(1);
}

void Painter::PaintPicture(const View& view, const DrawList& list, bool sky) {
  // Pulls decals towards the camera. `PaintShadows` sets the opposite sign, so this is set again
  // for every picture.
  glPolygonOffset(-1, -2);
  PaintBatches(view, list.opaque.batches);
  // Last of the solid things, so that only the pixels left over pay for it.
  if (sky) PaintSky(view);
  PaintBatches(view, list.blended);
  PaintBatches(view, list.additive.batches);

  glBindVertexArray(0);
  // Blended batches leave the mask off, and a later depth clear would then have no effect.
  glDepthMask(true);
  for (GLenum feature : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND, GL_POLYGON_OFFSET_FILL}) glDisable(feature);
}

}  // namespace vandrel
