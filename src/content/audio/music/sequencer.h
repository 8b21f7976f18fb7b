#pragma once

#include "content/audio/music/score.h"

namespace vandrel {

/// Plays `score` into left and right samples that loop without a seam. Every tune comes out equally loud.
std::vector<float> RenderScore(const Score& score);

}  // namespace vandrel
