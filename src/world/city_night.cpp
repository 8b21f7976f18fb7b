/*
 * Keeps the flag, the two optional lights and the glow of the building materials in step with each
 * other.
 */
#include "world/city_night.h"

namespace vandrel {

void CityNight::ChangeNight(bool b) {
  isNight = b;
  if (dayLight) dayLight->SetActive(!isNight);
  if (nightLight) nightLight->SetActive(isNight);
  for (const auto& material : BuildingMaterials) {
    material->Set("_Emissive_Color", isNight ? nightEmissiveColor : dayEmissiveColor);
  }
}

}  // namespace vandrel
