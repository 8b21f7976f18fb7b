/*
 * Gives the game static access to the current host's screen, and keeps the cursor and quality
 * settings in ProcessState. Sizes are asked of the host at each call and not cached, so they
 * follow a resized window.
 */
#include "engine/host/screen.h"

#include "engine/core/process_state.h"

namespace vandrel {
namespace {

struct CursorState {
  bool visible = true;
  bool locked = false;
};

void SetCursor(bool visible, bool locked) {
  // Host can be told of the cursor but not asked, so the last request is remembered here. That
  // lets one setting change while the other is passed on as it was.
  ProcessState<CursorState>() = {visible, locked};
  Host::Current().SetCursor(visible, locked);
}

}  // namespace

Vec2 Screen::Size() { return {Width(), Height()}; }
int Screen::Width() { return Host::Current().ScreenSize().width; }
int Screen::Height() { return Host::Current().ScreenSize().height; }
PixelSize Screen::DisplaySize() { return Host::Current().DisplaySize(); }
float Screen::Dpi() { return Host::Current().Dpi(); }
bool Screen::IsFullScreen() { return Host::Current().IsFullScreen(); }

void Screen::SetResolution(int width, int height, bool fullScreen) {
  // A zero or negative side becomes 1, so 0x720 asks for 1x720.
  Host::Current().SetWindow({std::max(width, 1), std::max(height, 1)}, fullScreen);
}

bool Screen::IsCursorVisible() { return ProcessState<CursorState>().visible; }
void Screen::SetCursorVisible(bool visible) { SetCursor(visible, IsCursorLocked()); }
bool Screen::IsCursorLocked() { return ProcessState<CursorState>().locked; }
void Screen::SetCursorLocked(bool locked) { SetCursor(IsCursorVisible(), locked); }
void Screen::FreeCursor() { SetCursor(true, false); }

QualitySettings& Quality() { return ProcessState<QualitySettings>(); }

}  // namespace vandrel
