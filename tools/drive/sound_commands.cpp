#include "drive/command.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/wave_file.h"

namespace vandrel {
namespace {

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
