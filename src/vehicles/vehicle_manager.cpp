/*
 * Answers a camera distance per vehicle type, or 1 with a log line when manager or entry is
 * absent.
 */
#include "vehicles/vehicle_manager.h"

#include "engine/core/log.h"

namespace vandrel {

float VehicleManager::VehicleCamZ(VehicleType type) {
  const auto manager = Instance();
  if (manager && manager->VehicleCamZs.contains(type)) return manager->VehicleCamZs[type];
  Log("CamZなかった");
  return 1;
}

}  // namespace vandrel
