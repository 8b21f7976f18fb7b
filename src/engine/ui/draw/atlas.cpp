/*
 * Packs glyph distance fields and shrunken sprites into two texture pages and answers where they
 * lie. The first `Find` for a key uploads the picture, and later ones reuse the stored place. What
 * does not fit is remembered as absent and sets `overflowed`. `MakeRoom` then forgets everything
 * and returns true, after which places handed out earlier no longer hold and must be asked for
 * again.
 */
#include "engine/ui/draw/atlas.h"

#include <stb/stb_rect_pack.h>

#include "engine/ui/text/fonts.h"

namespace vandrel {
namespace {

constexpr int kLargestSprite = AtlasPage::kSize / 2;

/// RGBA with the colours multiplied by alpha, which is what filters correctly.
struct Picture {
  int width;
  int height;
  Sprite::Pixels bytes;

  explicit Picture(const Sprite& sprite) : width(sprite.Width()), height(sprite.Height()), bytes(sprite.Bytes()) {
    for (size_t i = 0; i < bytes.size(); ++i) {
      // `i | 3` is the index of the same pixel's alpha: for 5 it is 7. A colour of 200 with alpha
      // 128 becomes 100.
      if (i % 4 != 3) bytes[i] = bytes[i] * bytes[i | 3] / 255;
    }
  }

  // Averages blocks of 2x2, where adding 2 rounds to nearest. An odd last row or column is
  // dropped, so 5x5 becomes 2x2.
  void Halve() {
    const auto at = [&](int x, int y, int channel) { return bytes[(y * width + x) * 4 + channel]; };
    Sprite::Pixels half;
    for (int y = 0; y + 1 < height; y += 2) {
      for (int x = 0; x + 1 < width; x += 2) {
        for (int c = 0; c < 4; ++c) {
          half.push_back((at(x, y, c) + at(x + 1, y, c) + at(x, y + 1, c) + at(x + 1, y + 1, c) + 2) / 4);
        }
      }
    }
    bytes = std::move(half);
    width /= 2;
    height /= 2;
  }
};

// Halves while the result is still at least as wide as shown, and further if a side exceeds
// `kLargestSprite`. A small enough sprite 256 wide, shown at 60, goes to 128 and then 64, so the
// answer is 2. Stopping at a side of 1 keeps `Halve` from reaching zero.
int Halvings(const Sprite& sprite, float shownWidth) {
  int count = 0;
  for (int width = sprite.Width(), height = sprite.Height(); std::min(width, height) > 1; width /= 2, height /= 2) {
    if (width < 2 * shownWidth && std::max(width, height) <= kLargestSprite) break;
    ++count;
  }
  return count;
}

}  // namespace

// The context points into `nodes`, so a packer must not be moved or copied once made; the page
// holds it by pointer.
struct AtlasPage::Packer {
  Packer() { stbrp_init_target(&context, kSize, kSize, nodes, kSize); }
  stbrp_context context;
  stbrp_node nodes[kSize];
};

AtlasPage::AtlasPage(int channels) : channels(channels) { Clear(); }
AtlasPage::~AtlasPage() = default;

void AtlasPage::Clear() { packer = std::make_unique<Packer>(); }

void AtlasPage::Bind(int unit) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture.Name());
  // The storage is made at the first bind and cannot be made twice for one texture.
  if (std::exchange(allocated, true)) return;
  glTexStorage2D(GL_TEXTURE_2D, 1, channels == 1 ? GL_R8 : GL_RGBA8, kSize, kSize);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

std::optional<Rect> AtlasPage::Add(int width, int height, const uint8_t* pixels) {
  // The edge is repeated once all round, so that filtering never reaches a neighbour.
  stbrp_rect place{.w = width + 2, .h = height + 2};
  if (!stbrp_pack_rects(&packer->context, &place, 1)) return std::nullopt;
  std::vector<uint8_t> framed;
  framed.reserve(place.w * place.h * channels);
  for (int y = -1; y <= height; ++y) {
    // Clamping makes row -1 repeat the first row and row `height` repeat the last.
    const uint8_t* row = pixels + std::clamp(y, 0, height - 1) * width * channels;
    const uint8_t* end = row + width * channels;
    framed.insert(framed.end(), row, row + channels);
    framed.insert(framed.end(), row, end);
    framed.insert(framed.end(), end - channels, end);
  }
  Bind(0);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, place.x, place.y, place.w, place.h, channels == 1 ? GL_RED : GL_RGBA,
                  GL_UNSIGNED_BYTE, framed.data());
  // Steps over the frame, so the answer covers just the picture itself.
  const Vec2 corner(place.x + 1, place.y + 1);
  return Rect{corner, corner + Vec2(width, height)};
}

const UiAtlas::Glyph* UiAtlas::Find(const Font& font, uint32_t id) {
  const auto [entry, isNew] = glyphs.try_emplace({&font, id});
  // The entry stays empty for a glyph without a shape, such as a space, so it is not looked up in
  // the font again.
  if (isNew) {
    if (const GlyphField field = font.Field(id); field.width > 0) {
      const std::optional<Rect> texels = glyphPage.Add(field.width, field.height, field.distances.data());
      const Rect box{(field.corner - Vec2(0, field.height)) / Font::kFieldSize,
                     (field.corner + Vec2(field.width, 0)) / Font::kFieldSize};
      if (texels) entry->second = Glyph{*texels, box};
      overflowed |= !texels;
    }
  }
  return entry->second ? &*entry->second : nullptr;
}

std::optional<Rect> UiAtlas::Find(const SpritePtr& sprite, float shownWidth) {
  const int halvings = Halvings(*sprite, shownWidth);
  // The halvings are part of the key, so one sprite shown at two sizes may take two places.
  const auto [entry, isNew] = sprites.try_emplace({sprite, halvings});
  if (isNew) {
    Picture picture(*sprite);
    for (int i = 0; i < halvings; ++i) picture.Halve();
    entry->second = spritePage.Add(picture.width, picture.height, picture.bytes.data());
    overflowed |= !entry->second;
  }
  return entry->second;
}

bool UiAtlas::MakeRoom() {
  if (!std::exchange(overflowed, false)) return false;
  glyphs.clear();
  sprites.clear();
  glyphPage.Clear();
  spritePage.Clear();
  return true;
}

}  // namespace vandrel
