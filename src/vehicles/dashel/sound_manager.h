#pragma once

#include "engine/audio/audio_source.h"

namespace vandrel::inline Brinmark::Dashel {

/// Plays the kit's sounds, each on an object of its own. Both calls answer null while the effects are off.
class SoundManager : public Component {
 public:
  bool SfxOn = true;
  float SfxVolume = 1;
  float MusicVolume = 0.3f;

  Ref<AudioSource> PlaySound(AudioClipPtr clip, Vec3 position, bool destroyAfterPlay = true);
  Ref<AudioSource> PlayLoop(AudioClipPtr clip, Vec3 position);
};

}  // namespace vandrel::inline Brinmark::Dashel
