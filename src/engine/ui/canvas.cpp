/*
 * Works out how a canvas maps its reference units to the screen.
 */
#include "engine/ui/canvas.h"

#include "engine/core/process_state.h"
#include "engine/host/screen.h"
#include "engine/ui/draw/canvas_renderer.h"
#include "engine/ui/pointer_router.h"

namespace vandrel {

Canvas::Canvas() {
  ProcessState<PointerRouter>();
  StartDrawingCanvases();
}

// A 1920x1200 screen over 1280x720 gives ratios 1.5 and 1.67; the smaller wins, and `Size` becomes
// 1280x800.
float Canvas::ScaleFactor() const {
  if (mode != Mode::Screen) return 1;
  const Vec2 ratio = glm::max(Screen::Size(), Vec2(1)) / referenceSize;
  return Min(ratio.x, ratio.y);
}

Vec2 Canvas::Size() const { return mode == Mode::Screen ? Screen::Size() / ScaleFactor() : referenceSize; }

}  // namespace vandrel
