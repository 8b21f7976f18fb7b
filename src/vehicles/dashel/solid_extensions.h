#pragma once

#include "vehicles/dashel/solid_controller.h"

namespace vandrel {

class ParticleSystem;

}  // namespace vandrel

namespace vandrel::inline Brinmark::Dashel {

/// Dresses up the `SolidController` on its object.
class SolidBehaviourExtender : public Component {
 protected:
  virtual void Initialization() {}
  virtual void OnVehicleCollisionEnter(const Collision& collision) {}

  Ref<SolidController> _controller;

 private:
  void OnStart() override;
};

/// Sparks where the car hits something.
class SolidObstacleParticlesEmitter : public SolidBehaviourExtender {
 public:
  Ref<ParticleSystem> Sparkles;
  int MinimalSpeedForSparkles = 5;

 private:
  void Initialization() override;
  void OnVehicleCollisionEnter(const Collision& collision) override;
};

/// Exhaust smoke while the gas is down.
class SolidSmokesBehaviour : public SolidBehaviourExtender {
 public:
  Ref<ParticleSystem> Smokes;

 private:
  void Initialization() override;
  void OnFrame() override;
};

}  // namespace vandrel::inline Brinmark::Dashel
