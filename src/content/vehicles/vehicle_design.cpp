/*
 * Turns a recipe into a registered design and two templates, which look the design up by its type
 * when they run.
 */
#include "content/vehicles/vehicle_design.h"

#include "content/vehicles/assembly.h"
#include "engine/core/enum.h"
#include "engine/core/registry.h"

namespace vandrel {

VehicleRecipe::VehicleRecipe(VehicleDesign design) {
  // Copied out first, since the next line moves `design` away.
  const CityVehicleType type = design.type;
  Registry<VehicleDesign>::Add(std::string(EnumName(type)), std::move(design));
  TemplateRecipe(TrafficPath(type), [type](Object& root) { TrafficVehicle(root, DesignOf(type), 0); });
  TemplateRecipe(DrivablePath(type), [type](Object& root) { DrivableVehicle(root, DesignOf(type)); });
}

const VehicleDesign& DesignOf(CityVehicleType type) {
  // Keyed by the enum's name, as in the constructor above.
  const VehicleDesign* design = Registry<VehicleDesign>::Find(EnumName(type));
  if (!design) throw std::out_of_range(fmt::format("no vehicle is designed for {}", EnumName(type)));
  return *design;
}

}  // namespace vandrel
