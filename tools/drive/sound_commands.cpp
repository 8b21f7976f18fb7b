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
  return path.substr(path.rfind('/') + 1);
});

const Command kListen("listen", [](Driver& driver, Arguments& arguments) -> Data {
  const std::string file = arguments.Word();
  const float seconds = arguments.Number();
  AudioSystem::Current().StartRecording();
  driver.Wait(seconds);
  Disk().Write(file, EncodeWave(AudioSystem::Current().StopRecording(), 2));
  return {};
});

}  // namespace
}  // namespace vandrel
