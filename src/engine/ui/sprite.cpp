/*
 * Paints a picture on first use and keeps the bytes, from which single pixels are then read.
 */
#include "engine/ui/sprite.h"

namespace vandrel {

Sprite Sprite::Shaded(int width, int height, std::function<Color(Vec2)> colorAt) {
  return {width, height, [=] {
            Pixels bytes;
            for (int y = height - 1; y >= 0; --y) {
              for (int x = 0; x < width; ++x) {
                const Color color = colorAt((Vec2(x, y) + 0.5f) / Vec2(width, height));
                for (float channel : {color.r, color.g, color.b, color.a}) {
                  bytes.push_back(RoundToInt(Clamp01(channel) * 255));
                }
              }
            }
            return bytes;
          }};
}

const Sprite::Pixels& Sprite::Bytes() const {
  if (pixels.empty()) {
    pixels = paint();
    // Too few bytes are padded with zeros and extra ones cut, so `Pixel` can index without a
    // check.
    pixels.resize(width * height * 4);
  }
  return pixels;
}

Color Sprite::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return kClear;
  // Rows are stored from the top: in a 4 by 3 picture, (1, 0) starts at byte ((3 - 1 - 0) * 4 + 1)
  // * 4 = 36.
  const uint8_t* pixel = &Bytes()[((height - 1 - y) * width + x) * 4];
  return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[3] / 255.f};
}

}  // namespace vandrel
