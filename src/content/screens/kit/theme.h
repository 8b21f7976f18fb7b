#pragma once

// The look of every screen. Lengths are units of a canvas that is at least 1280 x 720.

#include "content/art/palette.h"

namespace vandrel::Theme {

inline constexpr Color Accent = Palette::Orange;
/// Text and icons on panels.
inline constexpr Color Ink = Palette::Navy;
inline constexpr Color FaintInk = Palette::Slate;
inline constexpr Color Paper = Palette::Cream;
/// Buttons and rows on a panel.
inline constexpr Color Card = Palette::White;
/// Tracks and wells.
inline constexpr Color Groove = Lerp(Palette::Cream, Palette::Slate, 0.28f);
/// Plates that lie over the game, and the text on them.
inline constexpr Color Glass = (Palette::Navy * 0.7f).WithAlpha(0.78f);
inline constexpr Color Light = Palette::White;
/// Dims the game behind a dialog.
inline constexpr Color Veil = (Palette::Navy * 0.5f).WithAlpha(0.6f);
inline constexpr Color Danger = Palette::Red;
inline constexpr Color Good = Palette::Grass;

inline constexpr float TitleSize = 44;
inline constexpr float BodySize = 26;
inline constexpr float SmallSize = 20;

inline constexpr float PanelRadius = 28;
inline constexpr float CardRadius = 16;
inline constexpr float RowHeight = 60;
inline constexpr float Gap = 12;
/// From the edge of the screen or of a panel.
inline constexpr float Margin = 24;

}  // namespace vandrel::Theme

/// The order of the screen canvases.
namespace vandrel::CanvasOrder {

inline constexpr int Markers = -20;
inline constexpr int TouchControls = -10;
inline constexpr int Hud = 0;
inline constexpr int Menu = 20;
inline constexpr int Dialog = 40;
inline constexpr int Popup = 60;
inline constexpr int Cover = 100;

}  // namespace vandrel::CanvasOrder
