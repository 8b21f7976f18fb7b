#pragma once

#include "engine/host/host.h"
#include "engine/render/gl/gl.h"

namespace vandrel {

/// Where the world is drawn: the screen itself, or a buffer when it is anti-aliased or drawn at another size.
class SceneBuffer {
 public:
  /// Readies it for a frame at the current screen size and quality.
  void Prepare();
  GLuint Framebuffer() { return IsScreen() ? 0 : drawn.Name(); }
  PixelSize Size() const { return size; }
  /// Brings what was drawn to the screen.
  void Resolve();

 private:
  bool IsScreen() const { return samples == 0 && size == screen; }

  PixelSize screen, size;
  int samples = 0;
  GlFramebuffer drawn, resolved;
  GlRenderbuffer color, depth, resolvedColor;
};

}  // namespace vandrel
