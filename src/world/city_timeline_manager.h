#pragma once

#include <map>

#include "framework/singleton_behaviour.h"
#include "world/disaster_level.h"
#include "world/playable_type.h"

namespace vandrel {

class BossDeerGate;
class BossDogGate;
class Timeline;
class VehicleChanger;

/// Plays the cut-scenes of a play scene, with the game paused and the HUD hidden: the police's for each new disaster
/// level, and the story's. Each is a timeline on an object that is inactive until then. Asking for one that the scene
/// lacks is a fault, and play goes on.
class CityTimelineManager : public SingletonSerializedBehaviour<CityTimelineManager> {
 public:
  std::map<DisasterLevel, Ref<Timeline>> PolicePlayables;
  std::map<PlayableType, Ref<Timeline>> NormalPlayables;
  /// The one started last, until the frame after it has stopped.
  Ref<Timeline> currentTimeline;
  /// Optional: the gates that level A opens.
  Ref<BossDogGate> bossDogGate;
  Ref<BossDeerGate> bossDeerGate;
  /// Covers the screen for the one frame before an opening cut-scene.
  Ref<Object> LoadBlack;
  /// What the player boards when the `AKIRA` cut-scene ends.
  Ref<VehicleChanger> CurrentVehicle;

  /// The level's music, cut-scene and wave, as far as the era has them.
  void PlayTimeline(DisasterLevel level);
  void PlayTimeline(PlayableType type);
  /// Without the pause, and leaving the HUD as it is.
  void PlayTimelineOnly(PlayableType type);
  /// To its last moment; all that follows a cut-scene still does.
  void SkipTimeline();
  bool IsTimelinePlaying() const { return static_cast<bool>(currentTimeline); }
  /// No more cut-scenes start in this scene.
  void Dead() { isDead = true; }
  void BGMCheck(PlayableType type);

 private:
  using StopHandler = void (CityTimelineManager::*)(Timeline&);

  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;

  /// Sets the music for a new level, and answers whether a cut-scene follows.
  bool PrepareLevel(DisasterLevel level);
  Routine PlayPolice(DisasterLevel level);
  void Begin(Timeline& director, StopHandler onStopped);
  void Release(Timeline& director);
  void ResumePlay();

  // The stop handlers only take note; the finishes run in the next frame.
  void TimelinePlayed_Police(Timeline& director);
  void TimelinePlayed_Normal(Timeline& director);
  void TimelinePlayed_Police_2();
  void TimelinePlayed_Normal_2(Timeline& director);

  Ref<Timeline> playedPlayable_Police;
  Ref<Timeline> playedPlayable_Normal;
  bool isDead = false;
};

}  // namespace vandrel
