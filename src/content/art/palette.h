#pragma once

#include "engine/core/color.h"

/// Every colour in the game is one of these, or one of these made lighter or darker.
namespace vandrel::Palette {

inline constexpr Color White = Color::Hex(0xfdfaf3);
inline constexpr Color Cream = Color::Hex(0xf7e9c8);
inline constexpr Color Silver = Color::Hex(0xd3d7de);
inline constexpr Color Concrete = Color::Hex(0xc4bdb2);
inline constexpr Color Grey = Color::Hex(0x92979f);
inline constexpr Color Asphalt = Color::Hex(0x5c6170);
inline constexpr Color Charcoal = Color::Hex(0x3a3c48);
inline constexpr Color Black = Color::Hex(0x1f1d26);

inline constexpr Color Sand = Color::Hex(0xecd197);
inline constexpr Color Tan = Color::Hex(0xd9a566);
inline constexpr Color Fawn = Color::Hex(0xc57c3c);
inline constexpr Color Brown = Color::Hex(0x8f5a34);
inline constexpr Color DarkBrown = Color::Hex(0x553624);
inline constexpr Color Brick = Color::Hex(0xbf5b43);

inline constexpr Color Maroon = Color::Hex(0x8e2c3a);
inline constexpr Color Red = Color::Hex(0xe5413a);
inline constexpr Color Coral = Color::Hex(0xf77f68);
inline constexpr Color Orange = Color::Hex(0xf78c25);
inline constexpr Color Gold = Color::Hex(0xf2b632);
inline constexpr Color Yellow = Color::Hex(0xffdc4a);
inline constexpr Color Butter = Color::Hex(0xfdeb9d);

inline constexpr Color Lime = Color::Hex(0xb3d94c);
inline constexpr Color Grass = Color::Hex(0x7cbf4e);
inline constexpr Color Green = Color::Hex(0x44a054);
inline constexpr Color Pine = Color::Hex(0x276e4a);
inline constexpr Color Olive = Color::Hex(0x77803f);
inline constexpr Color Mint = Color::Hex(0xa2e0c0);
inline constexpr Color Teal = Color::Hex(0x26a69f);

inline constexpr Color Cyan = Color::Hex(0x4fe3f2);
inline constexpr Color Ice = Color::Hex(0xcdeaf7);
inline constexpr Color Sky = Color::Hex(0x7fc4f0);
inline constexpr Color Sea = Color::Hex(0x2b9bd1);
inline constexpr Color Blue = Color::Hex(0x3572d6);
inline constexpr Color Slate = Color::Hex(0x61789b);
inline constexpr Color Navy = Color::Hex(0x25376b);

inline constexpr Color Lavender = Color::Hex(0xbba8e8);
inline constexpr Color Purple = Color::Hex(0x7e4fc4);
inline constexpr Color Magenta = Color::Hex(0xf03fa6);
inline constexpr Color Pink = Color::Hex(0xf7a8b8);
inline constexpr Color Peach = Color::Hex(0xf6c6a0);

}  // namespace vandrel::Palette

namespace vandrel {

// A lit surface reads its vertices' alpha as how it glows, so that a building with its windows is one draw.

/// For windows and lamps.
constexpr Color GlowAtNight(Color color) { return color.WithAlpha(0.5f); }
/// For neon, screens and fire.
constexpr Color Glow(Color color) { return color.WithAlpha(0); }

}  // namespace vandrel
