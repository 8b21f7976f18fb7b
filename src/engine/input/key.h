#pragma once

#include <optional>
#include <string>

namespace vandrel {

/// A key by its place on the keyboard (its USB usage number), so W A S D stay together in every layout.
// clang-format off
enum class Key {
  A = 4, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9, Num0,
  Return, Escape, Backspace, Tab, Space,
  F1 = 58, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Home = 74, PageUp, Delete, End, PageDown, Right, Left, Down, Up,
  KeypadEnter = 88,
  LeftControl = 224, LeftShift, LeftAlt, RightControl = 228, RightShift, RightAlt,
  Count = 512,
};
// clang-format on

enum class MouseButton { Left, Right, Middle };

/// By its SDL name, such as "W", "Space" or "Left Shift".
std::optional<Key> KeyFromName(const std::string& name);

}  // namespace vandrel
