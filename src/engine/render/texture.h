#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/color.h"

namespace vandrel {

struct GpuTexture;

/// A picture, bottom row first. The graphics card gets its copy when it is first drawn.
class Texture {
 public:
  enum class Format {
    /// Four bytes a pixel.
    Rgba,
    /// One byte a pixel, read as the opacity of white.
    Alpha,
    /// Has no pixels of its own: a camera draws into it.
    Target,
  };
  enum class Filter { Nearest, Linear, Mipmaps };
  enum class Wrap { Clamp, Repeat };

  /// Starts fully transparent.
  Texture(int width, int height, Format format = Format::Rgba);
  /// Asks `paint` for the colour at each pixel's centre, in 0..1 from the bottom left.
  static Texture Painted(int width, int height, const std::function<Color(Vec2 uv)>& paint);

  int Width() const { return width; }
  int Height() const { return height; }
  Format GetFormat() const { return format; }

  /// A place outside the picture is clamped or wrapped, as in drawing.
  Color Pixel(int x, int y) const;
  /// Throws for a place outside the picture.
  void SetPixel(int x, int y, Color color);
  const std::vector<uint8_t>& Bytes() const { return bytes; }
  /// The bytes, for changing; the picture is uploaded again when next drawn.
  std::vector<uint8_t>& EditBytes() {
    uploaded = false;
    return bytes;
  }

  // Set these before it is first drawn.
  Filter filter = Filter::Linear;
  Wrap wrap = Wrap::Clamp;

 private:
  friend struct GpuTexture;

  int width;
  int height;
  Format format;
  std::vector<uint8_t> bytes;
  mutable std::shared_ptr<GpuTexture> gpu;
  mutable bool uploaded = false;
};

}  // namespace vandrel
