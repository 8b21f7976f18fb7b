#pragma once

#include "framework/update_from_ex.h"

namespace vandrel {

class BehaviourGraph;

/// Fires a beam along its object, shaped by the `BeamParameters` beside it. The aim starts behind the player and closes
/// in, so a player who keeps moving stays ahead of it.
class KoalaBeam : public UpdateFromEx {
 public:
  Ref<Object> target;
  /// The rate at which the aim closes in.
  float speed = 1;
  /// The beam, and the rings at its muzzle.
  Template Shot2, Wave;
  float Disturbance = 0;
  int ShotType = 0;
  Ref<Object> NowShot;
  /// What it aims at.
  Ref<Object> targetObj;
  /// Otherwise it keeps its own direction.
  bool isLookDeer = true;
  bool isStarted = false;

  void BeamStart();
  void BeamFinish();
  void UpdateMe() override;

 private:
  void OnDestroy() override;
};

/// Lets the animation events "LaserStart" and "LaserFinish" steer a koala's graph.
class YouKoala : public Component {
 public:
  Ref<BehaviourGraph> graph;

  void LaserStart();
  void LaserFinish();

 private:
  void OnMessage(std::string_view method, std::string_view argument) override;
};

}  // namespace vandrel
