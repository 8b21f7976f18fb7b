/*
 * Turns the game-wide pause and live events into pitch 0 or 1 on a list of audio sources. The
 * handlers are subscribed on waking and removed on destruction.
 */
#include "framework/sound_pause_components.h"

namespace vandrel {

void SoundPauseComponents::SEND_GAME_PAUSE(int key, EventParams param) {
  LogWarning("SoundPauseEvents::SEND_GAME_PAUSE");
  PauseSound();
}

void SoundPauseComponents::SEND_GAME_LIVE(int key, EventParams param) {
  LogWarning("SoundPauseEvents::SEND_GAME_LIVE");
  RevertSound();
}

void SoundPauseComponents::OnWake() {
  GameEventMgr& bus = GameEventMgr::Instance();
  bus.Subscribe(TGlobalEvents::PAUSE_GAME, {*this, &SoundPauseComponents::SEND_GAME_PAUSE}, TEventLayer::AUDIO_EVT);
  bus.Subscribe(TGlobalEvents::LIVE_GAME, {*this, &SoundPauseComponents::SEND_GAME_LIVE}, TEventLayer::AUDIO_EVT);
}

void SoundPauseComponents::OnDestroy() {
  GameEventMgr& bus = GameEventMgr::Instance();
  // Event, method and layer repeat those given in OnWake; a change to one list belongs in the
  // other too.
  bus.Unsubscribe(TGlobalEvents::PAUSE_GAME, {*this, &SoundPauseComponents::SEND_GAME_PAUSE}, TEventLayer::AUDIO_EVT);
  bus.Unsubscribe(TGlobalEvents::LIVE_GAME, {*this, &SoundPauseComponents::SEND_GAME_LIVE}, TEventLayer::AUDIO_EVT);
}

void SoundPauseComponents::SetPitch(float pitch) {
  for (const Ref<AudioSource>& source : CAudiosources) {
    // A null entry is skipped, so the sources after it still change.
    if (source) source->pitch = pitch;
  }
}

}  // namespace vandrel
