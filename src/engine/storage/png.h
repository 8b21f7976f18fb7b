#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace vandrel {

/// The bytes of a PNG file, from RGBA bytes with the top row first.
std::string EncodePng(std::span<const uint8_t> pixels, int width, int height);

}  // namespace vandrel
