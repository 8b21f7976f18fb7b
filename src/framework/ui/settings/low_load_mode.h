#pragma once

/// The choice of low-load mode, which the publisher's key-value file and the settings record both hold.
namespace vandrel::LowLoadMode {

inline constexpr char kKey[] = "isLowLoadMode";

bool IsOn();
/// Notes the choice in both places, in memory. The mode runs the game at 30 frames a second instead of 60.
void Set(bool on);

}  // namespace vandrel::LowLoadMode
