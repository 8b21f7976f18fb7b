#pragma once

// A first-person range for trying dents out.

#include "engine/core/component.h"

namespace vandrel {

class Text;

enum class ShotType { NORMAL = 0, ADDITIVE = 1 };

class Bullet : public Component {
 public:
  ShotType shotType = ShotType::NORMAL;
  float killTime = 3;

  void Shoot(float force, ShotType type);

 private:
  void OnFrame() override;
};

/// Flies its object by keys and mouse, and fires on a click. The wheel sets the power.
class Playershoot : public Component {
 public:
  Template bulletTemplate;
  int shotPower = 2;
  ShotType shotType = ShotType::NORMAL;
  Ref<Text> shotPowerText;
  float mouseSensitivity = 100;
  float clampAngle = 80;

 private:
  void OnStart() override;
  void OnFrame() override;
  void SetPower(int power, int most);

  float rotY = 0, rotX = 0;
};

}  // namespace vandrel
