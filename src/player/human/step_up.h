#pragma once

#include "framework/update_from_ex.h"

namespace vandrel {

class Kestova;

/// A trigger above the height of a kerb, which tells a wall from one.
class StepUpChild : public UpdateFromEx {
 public:
  bool IsTriggerStay = false;
  vandrel::LayerMask LayerMask;
  /// How long a report lasts, since a collider that vanishes sends no exit.
  float remainTime = 0.5f;

  void UpdateMe() override;

 private:
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override { IsTriggerStay = false; }

  float lastStayTime = 0;
};

/// A trigger at the human form's toes, which lifts it onto the kerb that it walks into.
class StepUp : public UpdateFromEx {
 public:
  /// Above the trigger's own height.
  float up = 0.4f;
  LayerMask layerMask;
  float duration = 0.1f;
  float waitTime = 0.2f;
  Ref<StepUpChild> stepUpChild;

  void UpdateMe() override { remainingTime -= Time::Delta(); }

 private:
  void OnStart() override;
  void OnTriggerStay(Collider& other) override;

  Ref<Kestova> tpe;
  float remainingTime = 0;
};

}  // namespace vandrel
