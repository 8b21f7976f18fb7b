#pragma once

#include <memory>

#include "engine/host/host.h"

namespace vandrel {

/// Where the player's files go: under XDG_DATA_HOME, or HOME, or else the current directory, which is then logged.
std::string DesktopDataDirectory();

/// Opens a resizable window with an OpenGL ES 3.0 context. Throws `FatalError` when it cannot, also when no display
/// shows it.
std::unique_ptr<Host> OpenDesktopHost(const std::string& title);

}  // namespace vandrel
