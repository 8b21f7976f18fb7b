/*
 * Encodes RGBA pixels as a PNG in memory, appending what stb hands its callback to a string that
 * stays empty when encoding fails.
 */
#include "engine/storage/png.h"

#include <stb/stb_image_write.h>

namespace vandrel {

std::string EncodePng(std::span<const uint8_t> pixels, int width, int height) {
  std::string file;
  const auto append = [](void* to, void* bytes, int count) {
    static_cast<std::string*>(to)->append(static_cast<const char*>(bytes), count);
  };
  stbi_write_png_to_func(append, &file, width, height, 4, pixels.data(), width * 4);
  return file;
}

}  // namespace vandrel
