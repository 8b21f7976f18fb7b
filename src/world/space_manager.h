#pragma once

#include "engine/audio/audio_source.h"
#include "framework/singleton_behaviour.h"

namespace vandrel {

class IconRow;
class PitchRandomizer;
class Timeline;
class ValueBar;

/// The space battle: one long timeline that sends the waves, while the boss's bar shows how much of it is left. Each
/// loss gives the next attempt one more heart, and enough of them skip the first wave and then the second.
class SpaceManager : public SingletonBehaviour<SpaceManager> {
 public:
  /// The first wave is skipped with more hearts than this; the second too with more than the next.
  static constexpr int SkipWave1Count = 3;
  static constexpr int SkipWave2Count = 9;
  static constexpr int kMostHearts = 25;
  /// Seconds in one unit of `wave2Time` and `wave3Time`.
  static constexpr double kTimelineUnit = 166.6 / 9997;

  Ref<Timeline> battleTimeline;
  double battleTimelineDuration = 0;
  /// The boss's bar.
  Ref<ValueBar> bar;
  /// The voice of the enemies, who are all the player's avatar.
  Ref<PitchRandomizer> audio;
  /// Of `hpMaxValue`, how much of the battle has been played.
  int currentTime = 0;
  /// Where the later waves begin, in `kTimelineUnit`s.
  float wave2Time = 0;
  float wave3Time = 0;
  std::vector<AudioClipPtr> Voices;
  std::vector<AudioClipPtr> Voices_Damaged;
  /// One heart for each of the attempt's.
  Ref<IconRow> repeated;
  /// "Menu" does not skip the cut-scene that is playing.
  bool CantSkip = false;
  int hCount = 1;
  bool playedPlayable = false;
  Ref<Object> wave1;
  Ref<Object> wave2;
  int hpMaxValue = 100;

  /// The hearts of the next attempt: one more for each loss since the battle was last won, and never fewer than 1.
  static int SpaceLoseCount();
  static bool IsWave1Skip() { return SpaceLoseCount() > SkipWave1Count; }

  void StartBattle();
  /// The battle's stop handler, which only takes note.
  void FinishBattle(Timeline& director);
  /// The end cut-scene, from the frame after the battle stopped.
  void FinishBattle();
  /// Pauses the battle and counts the loss.
  void Dead();
  /// Pauses the battle, or resumes it unless a scene is loading.
  void DoMenu(bool open);
  void YouDieVoicePlay();
  void YouDamagedVoicePlay();

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;
  Routine StartAfterFrame();
  void PlayVoice(const std::vector<AudioClipPtr>& voices);
};

}  // namespace vandrel
