/*
 * Creates a temporary object for each sound, starts it there and, if asked, leaves a routine on
 * the source that destroys the object once playback ends.
 */
#include "vehicles/dashel/sound_manager.h"

namespace vandrel::inline Brinmark::Dashel {

namespace {

Routine DestroyWhenSilent(Ref<AudioSource> source) {
  while (source->IsPlaying()) co_await NextFrame();
  source->object.Destroy();
}

}  // namespace

Ref<AudioSource> SoundManager::PlaySound(AudioClipPtr clip, Vec3 position, bool destroyAfterPlay) {
  if (!SfxOn) return nullptr;
  auto& source = Object::Create("TempAudio").Add<AudioSource>();
  source.object.SetPosition(position);
  source.clip = std::move(clip);
  source.volume = SfxVolume;
  source.Play();
  if (destroyAfterPlay) source.Run(DestroyWhenSilent(source));
  return source;
}

Ref<AudioSource> SoundManager::PlayLoop(AudioClipPtr clip, Vec3 position) {
  // Passing false leaves the object without a routine to destroy it, so the caller has to stop and
  // destroy the loop.
  const Ref<AudioSource> source = PlaySound(std::move(clip), position, false);
  if (source) source->loop = true;
  return source;
}

}  // namespace vandrel::inline Brinmark::Dashel
