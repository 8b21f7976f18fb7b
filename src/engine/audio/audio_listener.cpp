/*
 * Lists the enabled listeners of the process in the order they were enabled, beside one overall
 * volume. Disabling the newest hands hearing back to the one enabled before it.
 */
#include "engine/audio/audio_listener.h"

#include "engine/core/process_state.h"
#include "engine/render/camera.h"

namespace vandrel {
namespace {

struct Listeners {
  Refs<AudioListener> enabled;
  float volume = 1;
};

}  // namespace

float AudioListener::Volume() { return ProcessState<Listeners>().volume; }

void AudioListener::SetVolume(float volume) { ProcessState<Listeners>().volume = Clamp01(volume); }

Ref<Object> AudioListener::Ears() {
  const Refs<AudioListener>& enabled = ProcessState<Listeners>().enabled;
  if (!enabled.empty()) return enabled.back()->object;
  const Ref<Camera> camera = Camera::Main();
  return camera ? &camera->object : nullptr;
}

void AudioListener::OnEnable() { ProcessState<Listeners>().enabled.push_back(this); }

// Listeners may be disabled in any order, so this one is looked for in the whole list.
void AudioListener::OnDisable() { std::erase(ProcessState<Listeners>().enabled, Ref(this)); }

}  // namespace vandrel
