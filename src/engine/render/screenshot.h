#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/texture.h"

namespace vandrel {

/// Empty until the next frame has been drawn; then all of that frame, widgets included.
std::shared_ptr<const std::optional<Texture>> CaptureScreen();

/// The bytes of a JPEG file. Throws for a texture that is not `Rgba`.
std::string EncodeJpeg(const Texture& texture);

}  // namespace vandrel
