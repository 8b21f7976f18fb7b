#pragma once

#include "engine/render/material.h"
#include "framework/update_from_ex.h"

namespace vandrel {

/// Switches the city between its day and night looks.
class CityNight : public UpdateFromEx {
 public:
  std::vector<std::shared_ptr<Material>> BuildingMaterials;
  Color dayEmissiveColor = kClear;
  Color nightEmissiveColor = kWhite;
  Ref<Object> dayLight;
  Ref<Object> nightLight;
  bool isNight = false;

  void ChangeNight() { ChangeNight(!isNight); }
  void ChangeNight(bool b);

 private:
  void OnApplicationQuit() override { ChangeNight(false); }
};

}  // namespace vandrel
