/*
 * Tells which music is playing, and records the game's sound to a file while the game runs on for
 * a given time.
 */
#include "drive/command.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/wave_file.h"
#include "framework/ui/bgm_manager.h"

namespace vandrel {
namespace {

const StateField kMusic("music", []() -> Data {
  const Ref<AudioSource> source = BGMManager::BGMAudioSource();
  if (!source || !source->clip || !source->IsPlaying()) return nullptr;
  const std::string& path = source->clip->Name();
  // "music/theme.ogg" gives "theme.ogg". Without a slash, rfind gives npos, and adding 1 wraps it
  // to 0, which keeps the whole name.
  return path.substr(path.rfind('/') + 1);
});

const Command kListen("listen", [](Arguments& arguments) -> Command::Action {
  const std::string file = arguments.Word();
  const double seconds = arguments.Seconds();
  return [file, seconds](Driver& driver) -> Data {
    AudioSystem::Current().StartRecording();
    driver.Wait(seconds);
    Disk().Write(file, EncodeWave(AudioSystem::Current().StopRecording(), 2));
    return {};
  };
});

}  // namespace
}  // namespace vandrel
