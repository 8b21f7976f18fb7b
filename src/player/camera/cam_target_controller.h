#pragma once

#include "framework/update_from_ex.h"
#include "packages/tween/tween.h"

namespace vandrel {

class VirtualCamera;

/// Moves what the camera follows onto the body that the player is driving, and sets the view for each state.
class CamTargetController : public UpdateFromEx {
 public:
  Ref<Object> camTarget;
  /// Its local z is minus the camera's distance.
  Ref<Object> camPivot;
  Ref<VirtualCamera> VCam;
  Ref<Object> inNormalCamTargetParent, inPuppetCamTargetParent, inRideCamTargetParent, inHumanCamTargetParent;
  /// Seconds for a change of the field of view.
  float FOVChangeSpeed = 0.6f;
  float FOV_Normal = 60, FOV_Ragdoll = 60, FOV_Ride = 60, FOV_Human = 60;
  float distance = 1;

  void ChangeCamPosi_Normal() { Follow(*inNormalCamTargetParent, FOV_Normal); }
  void ChangeCamPosi_Ragdoll() { Follow(*inPuppetCamTargetParent, FOV_Ragdoll); }
  void ChangeCamPosi_Ride() { Follow(*inRideCamTargetParent, FOV_Ride); }
  void ChangeCamPosi_Human() { Follow(*inHumanCamTargetParent, FOV_Human); }

  void CamTargetParentChange(Object& parent);
  void FOVChange(float fov) { FOVChange(fov, distance); }
  void FOVChange(float fov, float camZ);
  /// Lasts until the next change of state.
  void ChangeCamZ(float camZ);

 private:
  void OnStart() override { ChangeCamPosi_Normal(); }
  void Follow(Object& parent, float fov);

  Tween glide, dolly, zoom;
};

}  // namespace vandrel
