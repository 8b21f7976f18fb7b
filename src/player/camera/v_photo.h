#pragma once

#include "framework/update_from_ex.h"

namespace vandrel {

/// Shows the selfie object at the player, in place of whatever would spoil the picture.
class VPhoto : public UpdateFromEx {
 public:
  VPhoto() : UpdateFromEx(UpdateOrder::Static) {}

  Ref<Object> SelfieObj;
  Refs<Object> HideObjsInPhoto;

  void DoSelfie(bool active);
};

/// Switches the camera's effects from a pair of quality buttons.
class CamQ : public UpdateFromEx {
 public:
  Refs<UpdateFromEx> CamEffectList;

  void OnClick_HighQ() { SetEffects(true); }
  void OnClick_Low() { SetEffects(false); }

 private:
  void SetEffects(bool on);
};

}  // namespace vandrel
