#pragma once

#include "framework/update_from_ex.h"
#include "vehicles/dashel/solid_controller.h"

namespace vandrel {

class CowFly;
class Material;
class ParticleSystem;
class PitchRandomizer;
class SkinnedMeshRenderer;
class VVehicle;

/// A cow with a jet of milk, which pushes it the way the stick points on the screen.
class CowMilkController : public UpdateFromEx {
 public:
  Ref<RigidBody> rig;
  /// Both are multiplied by the frame time.
  float force = 100000, force_r = 100000;
  ForceMode forceMode = ForceMode::Force;
  bool enabledForce = true, enabledTorque = true;
  Ref<ParticleSystem> milk;
  Ref<PitchRandomizer> randomizer;
  bool isMilkActive = false;

  void UpdateMe() override;

 private:
  void SetMilk(bool on);
};

/// On the body of the cow car: holding Q lifts it on its milk and makes it faster.
class CarCow : public Component {
 public:
  float height_milk = 0;
  Ref<Dashel::SolidController> solidController;

 private:
  void OnStart() override;
  void OnFrame() override;

  Ref<Animator> anim;
  Ref<CowFly> cowFly;
  float height_normal = 0;
  Ref<Object> speedFX;
};

/// The coats that a cow can have.
class CowTypeChanger : public Component {
 public:
  Ref<SkinnedMeshRenderer> skinned;
  std::vector<std::shared_ptr<Material>> materials;
};

}  // namespace vandrel
