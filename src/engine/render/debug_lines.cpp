/*
 * Keeps timed lines in one process-wide list and draws them as a world overlay. Adding, drawing
 * and listing each drop expired lines first, so no separate update is needed. While lines are
 * switched off, the list stays empty.
 */
#include "engine/render/debug_lines.h"

#include <algorithm>

#include "engine/core/process_state.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/gl/gl.h"
#include "engine/render/rendering.h"

namespace vandrel {
namespace {

class LineList {
 public:
  LineList() {
    // The handler captures `this`, so the list must not move while the event can still call it.
    Rendering::WorldOverlay().Add([this](Camera& camera) { Draw(camera); });
  }

  void Forget() {
    // A line added at time 10 for 0.1 seconds goes once the time reaches 10.1; one with zero
    // seconds is gone before it can be drawn.
    std::erase_if(lines, [now = Time::Now()](const DebugLines::Line& line) { return line.until <= now; });
  }

  std::vector<DebugLines::Line> lines;
  bool shown = false;

 private:
  struct Vertex {
    Vec3 position;
    Color color;
  };

  void Draw(const Camera& camera) {
    Forget();
    if (!shown || lines.empty() || camera.targetTexture) return;
    std::vector<Vertex> vertices;
    for (const DebugLines::Line& line : lines) {
      vertices.push_back({line.from, line.color});
      vertices.push_back({line.to, line.color});
    }
    const ShaderProgram& shader = ShaderProgram::Get("debug_line");
    shader.Use();
    shader.Set("toClip", camera.Projection() * camera.WorldToCamera());
    glBindVertexArray(vertexArray.Name());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
    glBufferData(GL_ARRAY_BUFFER, std::span(vertices).size_bytes(), vertices.data(), GL_STREAM_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, false, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, false, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, color)));
    // Blending is on for this draw alone, so that translucent lines work and later draws find it
    // off.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(vertices.size()));
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    ++Rendering::Stats().draws;
  }

  GlVertexArray vertexArray;
  GlBuffer vertexBuffer;
};

}  // namespace

bool DebugLines::Shown() { return ProcessState<LineList>().shown; }

void DebugLines::SetShown(bool shown) {
  LineList& list = ProcessState<LineList>();
  list.shown = shown;
  // Otherwise lines that had not yet expired would reappear if switched on again soon.
  if (!shown) list.lines.clear();
}

void DebugLines::Add(Vec3 from, Vec3 to, Color color, float seconds) {
  LineList& list = ProcessState<LineList>();
  if (!list.shown) return;
  // Keeps the list from growing with expired lines while no camera draws them.
  list.Forget();
  list.lines.push_back({from, to, color, Time::Now() + seconds});
}

std::vector<DebugLines::Line> DebugLines::Live() {
  LineList& list = ProcessState<LineList>();
  list.Forget();
  return list.lines;
}

}  // namespace vandrel
