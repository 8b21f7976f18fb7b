/*
 * Draws the canvases over each frame, in one pass for the screen and one per camera for the world.
 * Both passes lay out triangles with the same painter and atlas, then `Submit` uploads them and
 * draws batch by batch. A pass must therefore submit what it painted before the other starts,
 * because `Paint` clears the painter. The GL state that a pass switches on is switched off again
 * at its end.
 */
#include "engine/ui/draw/canvas_renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/process_state.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/render/rendering.h"
#include "engine/ui/draw/atlas.h"
#include "engine/ui/draw/ui_painter.h"
#include "engine/ui/text/fonts.h"
#include "engine/ui/widget_tree.h"

namespace vandrel {
namespace {

constexpr int kGlyphUnit = 0, kSpriteUnit = 1, kTextureUnit = 2;

// Canvas units start at the bottom left corner, so the canvas is moved back by half its size to
// centre it on its object. 400 by 200 units at 0.01 metres each put that corner at (-2, -1).
Mat4 WorldPlacement(const Canvas& canvas, const Camera& camera) {
  const Object& object = canvas.object;
  // A billboard takes the camera's rotation instead of its own, which keeps it parallel to the
  // view.
  const Mat4 frame = canvas.mode == Canvas::Mode::Billboard
                         ? Compose(object.Position(), camera.object.Rotation(), object.Scale())
                         : object.LocalToWorld();
  const float scale = canvas.metresPerUnit;
  return frame * Compose(Vec3(canvas.Size() * (-scale / 2), 0), {}, {scale, scale, 0});
}

/// A canvas has no back.
bool IsSeen(const Canvas& canvas, const Camera& camera) {
  const Object& object = canvas.object;
  // A canvas is read by looking along its forward axis, so a negative product means that the
  // camera is on the far side. Billboards turn with the camera and skip the test.
  const bool fromBehind =
      canvas.mode == Canvas::Mode::World && Dot(object.Forward(), object.Position() - camera.object.Position()) < 0;
  return !fromBehind && camera.cullingMask.Has(object.Layer()) &&
         camera.Sees(Bounds{kZero, Vec3(canvas.Size(), 0)}.Transformed(WorldPlacement(canvas, camera)));
}

class CanvasRenderer {
 public:
  CanvasRenderer() {
    // Both callbacks hold a bare `this`, so the renderer has to live as long as they can be
    // called.
    Rendering::Overlay().Add([this] { DrawScreen(); });
    Rendering::WorldOverlay().Add([this](Camera& camera) { DrawWorld(camera); });
  }

 private:
  void DrawScreen() {
    Paint([&] {
      for (const Ref<Canvas>& canvas : ShownCanvases(true)) {
        painter.PaintCanvas(*canvas, Compose(kZero, {}, Vec3(Vec2(canvas->ScaleFactor()), 0)));
      }
    });
    // Matches `DrawScreen`'s placement, which yields pixels counted from the bottom left.
    Submit(glm::ortho(0.f, Screen::Size().x, 0.f, Screen::Size().y));
  }

  void DrawWorld(const Camera& camera) {
    const Vec3 eye = camera.object.Position();
    const auto distance = [&](const Ref<Canvas>& canvas) { return Distance(canvas->object.Position(), eye); };
    Refs<Canvas> canvases = ShownCanvases(false);
    std::erase_if(canvases, [&](const Ref<Canvas>& canvas) {
      return distance(canvas) > canvas->drawDistance || !IsSeen(*canvas, camera);
    });
    // Farthest first, because blending needs what is behind to be drawn already. The stable sort
    // keeps canvases at equal distance in their given order, so they don't swap from frame to
    // frame.
    std::ranges::stable_sort(canvases, std::greater(), distance);
    Paint([&] {
      for (const Ref<Canvas>& canvas : canvases) painter.PaintCanvas(*canvas, WorldPlacement(*canvas, camera));
    });
    // The scene's depth is tested but not written: walls can hide a canvas, while its own
    // overlapping widgets, which share one plane, leave no depth behind.
    glEnable(GL_DEPTH_TEST);
    glDepthMask(false);
    Submit(camera.Projection() * camera.WorldToCamera());
    glDepthMask(true);
    glDisable(GL_DEPTH_TEST);
  }

  // `paint` may run twice, so it must give the same result when repeated. Emptying the atlas pages
  // makes the texture coordinates of the first run stale, which is why all of it is painted again
  // and not just what found no room.
  void Paint(const std::function<void()>& paint) {
    painter.Clear();
    paint();
    if (!atlas.MakeRoom()) return;
    painter.Clear();
    paint();
  }

  void Upload() {
    using Vertex = UiPainter::Vertex;
    // Bound first, because the attribute pointers and the index buffer binding are recorded in it.
    glBindVertexArray(vertexArray.Name());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
    glBufferData(GL_ARRAY_BUFFER, std::span(painter.vertices).size_bytes(), painter.vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(painter.indices).size_bytes(), painter.indices.data(),
                 GL_STREAM_DRAW);
    GLuint location = 0;
    size_t offset = 0;
    // The float counts of `UiPainter::Vertex` in field order: position, uv, colour, box, style.
    // They start at bytes 0, 12, 20, 36 and 52, so a change to that struct must be repeated here.
    for (const int floats : {3, 2, 4, 4, 4}) {
      glEnableVertexAttribArray(location);
      glVertexAttribPointer(location++, floats, GL_FLOAT, false, sizeof(Vertex), reinterpret_cast<void*>(offset));
      offset += floats * sizeof(float);
    }
  }

  void Submit(const Mat4& toClip) {
    if (painter.indices.empty()) return;
    atlas.glyphPage.Bind(kGlyphUnit);
    atlas.spritePage.Bind(kSpriteUnit);
    Upload();

    glEnable(GL_BLEND);
    // Expects colours already multiplied by their alpha: half transparent white arrives as 0.5 in
    // all four channels and keeps half of what is behind it.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const UiPainter::Batch& batch : painter.batches) Draw(batch, toClip);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
  }

  void Draw(const UiPainter::Batch& batch, const Mat4& toClip) {
    const ShaderProgram& shader = ShaderProgram::Get("ui", batch.texture ? "PICTURE" : batch.plain ? "" : "ATLAS");
    shader.Use();
    shader.Set("toClip", toClip);
    shader.Set("glyphSpread", static_cast<float>(Font::kSpread));
    shader.Set("glyphs", kGlyphUnit);
    shader.Set("sprites", kSpriteUnit);
    shader.Set("picture", kTextureUnit);
    if (batch.texture) GpuTexture::Bind(*batch.texture, kTextureUnit);
    if (batch.clip) {
      // Clips that don't meet can give a negative size, which `glScissor` rejects; it becomes 0
      // and nothing is drawn.
      const glm::ivec2 corner(glm::round(batch.clip->min)), size(glm::max(glm::round(batch.clip->Size()), Vec2()));
      glEnable(GL_SCISSOR_TEST);
      glScissor(corner.x, corner.y, size.x, size.y);
    }
    // With an index buffer bound, the last argument is an offset in bytes: first index 6 becomes
    // 24.
    glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(batch.firstIndex * sizeof(uint32_t)));
    if (batch.clip) glDisable(GL_SCISSOR_TEST);
    ++Rendering::Stats().draws;
    Rendering::Stats().triangles += batch.indexCount / 3;
  }

  // The painter holds a reference to this, and it outlasts the frame, so a picture is packed once
  // and then reused until the pages are emptied.
  UiAtlas atlas;
  UiPainter painter{atlas};
  GlVertexArray vertexArray;
  GlBuffer vertexBuffer;
  GlBuffer indexBuffer;
};

}  // namespace

void StartDrawingCanvases() { ProcessState<CanvasRenderer>(); }

}  // namespace vandrel
