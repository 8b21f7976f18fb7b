#pragma once

#include "engine/audio/audio_source.h"
#include "framework/data/effect_data_scriptable.h"
#include "framework/singleton_behaviour.h"
#include "world/disaster_level.h"

namespace vandrel {

/// Plays the music on the audio source of its own object. Without a manager the static operations do nothing.
class BGMManager : public SingletonBehaviour<BGMManager> {
 public:
  static constexpr float audioVolumeSilent = 0.03f;

  float fadeTime = 1;
  /// Raised each time `PlayBGM` starts a track.
  Event<> BGMChanged;
  /// What plays while the city is calm: the era's track, the jukebox's or the sea's.
  AudioClipPtr BGM_Normal;

  /// Null without a manager.
  static Ref<AudioSource> BGMAudioSource();
  static const vandrel::BGM& BGM();

  /// Makes the era's calm track the normal one.
  static void InitBGM_Normal();
  /// Starts `clip` at full volume, unless it is already playing.
  static void PlayBGM(AudioClipPtr clip, float time = 0);
  static void PlayBGM(DisasterLevel level);
  static void PlayBGM_WARP() { PlayTrack(&vandrel::BGM::BGM_WARP); }
  static void PlayBGM_Title() { PlayTrack(&vandrel::BGM::BGM_Title); }
  static void PlayBGM_KOALA() { PlayTrack(&vandrel::BGM::BGM_KOALA); }
  static void PlayBGM_BossDog() { PlayTrack(&vandrel::BGM::BGM_BossDog); }
  static void PlayBGM_BossDeer() { PlayTrack(&vandrel::BGM::BGM_BossDeer); }
  /// The second boss track: from its start for the credits, else from where the first one is.
  static void PlayBGM_BossDeer2(bool isCredit);
  /// The boss track from the end of the passage that goes with its cut-scene.
  static void PlayBGM_BossDeer_Skip();
  static void PlayBGM_Credits();
  static void PlayBGM_KOALA_DIED();
  static void PlayJuke();
  static void StopJuke();
  /// The sea battle's track, or the fuller one for both battles at once; either flag keeps the position.
  static void PlayDLC(bool isBoth, bool sameTime);
  static void StopDLC();
  static bool IsNormalBGM_DLC();

  /// Pauses.
  static void StopBGM();
  static void ResumeBGM();
  /// Stops.
  static void DeleteBGM();
  /// The death sound in place of the music.
  static void PlayInDead();

  /// Fades to `volume`, unless this is a track that never goes quiet.
  void ChangeBGMVolume(float volume);
  void ChangeBGMVolume_Silent() { ChangeBGMVolume(audioVolumeSilent); }
  void ChangeBGMVolume_Original();
  bool IsOriginalVolume();
  /// Fades out in real time.
  static void ChangeBGMVolume_Zero();

 private:
  using Track = ResourceRef<AudioClip> vandrel::BGM::*;

  static void PlayTrack(Track track);
  static void ReturnToLevelTrack();
  AudioSource& Source();
  void _InitBGM_Normal();
  void FadeTo(float volume, float seconds, float (*elapsed)());
  Routine Fade(float volume, float seconds, float (*elapsed)());

  Ref<AudioSource> _audioSource;
  /// The source's volume when it was found, at which every track starts.
  float audioVolumeOriginal = 1;
  RoutineHandle fade;
};

/// Lets a cut-scene's signals drive the music.
class PlayableBGMController : public Component {
 public:
  DisasterLevel disasterLevel = DisasterLevel::E;

  void PlayBGM() { BGMManager::PlayBGM(disasterLevel); }
  void StopBGM() { BGMManager::StopBGM(); }
  void ResumeBGM() { BGMManager::ResumeBGM(); }
};

}  // namespace vandrel
