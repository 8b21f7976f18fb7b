#pragma once

#include "framework/singleton_behaviour.h"
#include "world/playable_type.h"

namespace vandrel {

/// Plays the cut-scenes of a play scene.
// TODO: all of its bodies.
class CityTimelineManager : public SingletonSerializedBehaviour<CityTimelineManager> {
 public:
  bool IsTimelinePlaying() const { return false; }
  void PlayTimeline(PlayableType type) {}
  void SkipTimeline() {}
  void Dead() {}
};

}  // namespace vandrel
