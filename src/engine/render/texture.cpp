/*
 * Stores pixels as bytes in rows from the bottom, and converts them to and from colours with
 * channels in 0..1. Changes go through `EditBytes`, which marks the graphics card's copy as out of
 * date.
 */
#include "engine/render/texture.h"

#include <stdexcept>

namespace vandrel {
namespace {

uint8_t ToByte(float channel) { return static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5f); }

// A `Target` has 0, which leaves its byte list empty; `Pixel` and `SetPixel` test for that.
int BytesPerPixel(Texture::Format format) {
  return format == Texture::Format::Rgba ? 4 : format == Texture::Format::Alpha ? 1 : 0;
}

}  // namespace

Texture::Texture(int width, int height, Format format) : width(width), height(height), format(format) {
  if (width < 1 || height < 1) throw std::invalid_argument("a texture needs at least one pixel");
  bytes.resize(static_cast<size_t>(width) * height * BytesPerPixel(format));
}

Texture Texture::Painted(int width, int height, const std::function<Color(Vec2)>& paint) {
  Texture texture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) texture.SetPixel(x, y, paint({(x + 0.5f) / width, (y + 0.5f) / height}));
  }
  return texture;
}

Color Texture::Pixel(int x, int y) const {
  if (bytes.empty()) return kClear;
  const auto inside = [this](int at, int size) {
    // The remainder of a negative number is negative in C++, hence the second step: for a size of
    // 4, -1 gives -1, then 3.
    return wrap == Wrap::Repeat ? (at % size + size) % size : std::clamp(at, 0, size - 1);
  };
  const uint8_t* pixel = &bytes[(inside(y, height) * width + inside(x, width)) * BytesPerPixel(format)];
  if (format == Format::Alpha) return kWhite.WithAlpha(pixel[0] / 255.f);
  return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[3] / 255.f};
}

void Texture::SetPixel(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= width || y >= height || bytes.empty()) throw std::out_of_range("no such pixel");
  uint8_t* pixel = &EditBytes()[(y * width + x) * BytesPerPixel(format)];
  // After three colour bytes the pointer stands on alpha; in the `Alpha` format it starts there
  // and the colour is dropped.
  if (format == Format::Rgba) {
    for (float channel : {color.r, color.g, color.b}) *pixel++ = ToByte(channel);
  }
  *pixel = ToByte(color.a);
}

}  // namespace vandrel
