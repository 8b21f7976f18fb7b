#pragma once

#include <memory>

#include "engine/host/host.h"

namespace vandrel {

/// Opens a resizable window with an OpenGL ES 3.0 context. Throws `FatalError` when it cannot.
std::unique_ptr<Host> OpenDesktopHost(const std::string& title);

}  // namespace vandrel
