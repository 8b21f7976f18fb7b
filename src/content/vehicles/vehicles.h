#pragma once

#include "content/scenes/city/sites.h"
#include "engine/core/scene.h"
#include "vehicles/city_vehicle_type.h"

namespace vandrel {

/// Gives a play scene what riding needs: the drivable copies, the kit's input and the skid marks.
void AddVehicleManagers(Scene& scene);
/// The kit's share of those, for a scene without the player.
void AddKitManagers(Scene& scene);

/// A vehicle standing on `site`, named after its type. Any number picks one of its looks.
Object& PlaceVehicle(Scene& scene, CityVehicleType type, const Site& site, int look = 0);

}  // namespace vandrel
