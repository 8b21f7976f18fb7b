#pragma once

#include "engine/audio/audio_source.h"
#include "framework/game_event_mgr.h"

namespace vandrel {

/// Holds its sources still while a full-screen ad covers the game.
class SoundPauseComponents : public Component {
 public:
  Refs<AudioSource> CAudiosources;

  void PauseSound() { SetPitch(0); }
  /// To pitch 1, whatever it was before.
  void RevertSound() { SetPitch(1); }

  void SEND_GAME_PAUSE(int key, EventParams param);
  void SEND_GAME_LIVE(int key, EventParams param);

 private:
  void OnWake() override;
  void OnDestroy() override;
  void SetPitch(float pitch);
};

class LocalPositionPrinter : public Component {};

}  // namespace vandrel
