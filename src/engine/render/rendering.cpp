#include "engine/render/rendering.h"

#include "engine/core/phase.h"
#include "engine/core/process_state.h"
#include "engine/host/screen.h"
#include "engine/render/gl/gl.h"

namespace vandrel {
namespace {

struct FrameDrawer {
  FrameDrawer() {
    AtPhase(Phase::Draw).Add([this] {
      stats = {};
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      glViewport(0, 0, Screen::Width(), Screen::Height());
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      overlay();
    });
  }

  Event<> overlay;
  DrawStats stats;
};

}  // namespace

Event<>& Rendering::Overlay() { return ProcessState<FrameDrawer>().overlay; }
DrawStats& Rendering::Stats() { return ProcessState<FrameDrawer>().stats; }

}  // namespace vandrel
