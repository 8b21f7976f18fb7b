#pragma once

// Lines that code draws while it is being developed, such as the path of a ray cast. Only a development view shows
// them: in the game's own pictures they are neither drawn nor kept.

#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace vandrel::DebugLines {

struct Line {
  Vec3 from;
  Vec3 to;
  Color color;
  /// The game time at which it goes.
  float until = 0;
};

/// Whether the pictures are development views. Off until switched on.
bool Shown();
void SetShown(bool shown);

/// A line that lasts `seconds` of game time, drawn over everything in every camera that draws to the screen. Ignored
/// while lines are not shown, so that the game pays nothing for it.
void Add(Vec3 from, Vec3 to, Color color, float seconds = 0.1f);

/// The lines still to be drawn, oldest first.
std::vector<Line> Live();

}  // namespace vandrel::DebugLines
