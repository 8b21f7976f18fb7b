#pragma once

#include <memory>

#include "engine/host/host.h"

namespace vandrel {

/// Where the player's files go: under XDG_DATA_HOME, or HOME, or else the current directory, which is then logged.
std::string DesktopDataDirectory();

/// A window's place on the desktop, or a part of the desktop, in SDL's window units.
struct WindowPlace {
  int x = 0, y = 0, width = 0, height = 0;

  bool operator==(const WindowPlace&) const = default;
};

/// `window` as it is when it lies within `usable`, the part of a screen that panels leave free. Else it is shrunk about
/// its centre, in the same shape, until it fits, and moved as little as it takes to lie within.
WindowPlace FitWindow(WindowPlace window, WindowPlace usable);

/// Opens a resizable window with an OpenGL ES 3.0 context. Throws `FatalError` when it cannot, also when no display
/// shows it.
std::unique_ptr<Host> OpenDesktopHost(const std::string& title);

}  // namespace vandrel
