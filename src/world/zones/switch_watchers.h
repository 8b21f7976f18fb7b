#pragma once

#include "engine/render/material.h"
#include "framework/update_from_ex.h"

namespace vandrel {

class MeshRenderer;
class Switch;

/// Calls the robot once every one of its plates is down: a cut-scene, after which the robot stands there for good.
class SwitchCallRobo : public UpdateFromEx {
 public:
  Ref<Object> robo;
  Refs<Switch> Switches;
  /// Game seconds to the next look at the plates.
  float timeleft = 1;
  bool FinishedTimeline = false;

  void RoboSpawn(bool shown);
  void RoboTimelineStart();
  void UpdateMe() override;

 private:
  void OnStart() override;
};

/// Opens the time-travel portal once the deer's plate and the dog's plate are both down; each plate's cables light
/// up while it is. In the future, and once it has been opened, the portal is open from the start.
class SwitchTimeTravel : public UpdateFromExSerialized {
 public:
  Ref<Switch> switch_Deer, switch_Dog;
  float timeleft = 1;
  Ref<Object> portal;
  Refs<MeshRenderer> Cable_Deer, Cable_Dog;
  std::shared_ptr<Material> on, off;
  bool FinishedTimeline = false;

  /// Open at once, without the cut-scene.
  void OpenSimple();
  Routine PortalOpen();
  void UpdateMe() override;

 private:
  void OnStart() override;
  void Light(const Refs<MeshRenderer>& cables, bool lit) const;
};

}  // namespace vandrel
