#pragma once

#include <cstdint>

#include "engine/audio/audio_clip.h"

namespace vandrel {

/// One clip on its way from start to end. It moves on whether or not anybody hears it.
struct SoundPlayback {
  AudioClipPtr clip;
  float gain = 1;
  /// Seconds into the clip.
  double position = 0;
  /// Names it to the sound device. 0 until it is next mixed, and again after a jump.
  uint64_t id = 0;
  /// It began in this frame.
  bool isNew = true;
};

}  // namespace vandrel
