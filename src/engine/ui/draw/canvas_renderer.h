#pragma once

namespace vandrel {

/// From now on every drawn frame shows the canvases. Calling it again does nothing.
void StartDrawingCanvases();

}  // namespace vandrel
