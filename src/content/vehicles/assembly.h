#pragma once

// How a design becomes objects.

#include "content/vehicles/vehicle_design.h"
#include "engine/core/enum.h"
#include "framework/layers.h"
#include "vehicles/dashel/solid_controller.h"

namespace vandrel {

/// A vehicle's origin is this far above the ground that it stands on, so that it can feel for that.
inline constexpr float kOriginHeight = 0.5f;
inline constexpr LayerMask kDrivableGround = LayerMask::Of(Layer::Default, Layer::Ground, Layer::Ledge);

inline std::string TrafficPath(CityVehicleType type) { return fmt::format("Vehicles/Traffic/{}", EnumName(type)); }
inline std::string DrivablePath(CityVehicleType type) { return fmt::format("Vehicles/Drivable/{}", EnumName(type)); }

/// The vehicle as it stands in the street, ready to be boarded.
void TrafficVehicle(Object& root, const VehicleDesign& design, int look);
/// The copy that the player drives.
void DrivableVehicle(Object& root, const VehicleDesign& design);

/// A child of `root` at the height of the ground.
Object& AddFrame(Object& root);
/// The body, springs and wheels of a car of the kit, tuned to the design's handling at a third of the steering and a
/// quarter of the gas, which is all that the rider's stick gives.
Dashel::SolidController& AddChassis(Object& root, Object& frame, const VehicleDesign& design);

/// The design's model in one of its paints, about the vehicle's origin.
std::shared_ptr<Mesh> BodyMesh(const VehicleDesign& design, int look);
/// The same, with enough vertices to take a dent anywhere.
std::shared_ptr<Mesh> DentableMesh(const VehicleDesign& design, int look);
/// `mesh` cut up until no edge is longer than that.
Mesh Subdivided(const Mesh& mesh, float longestEdge);
/// Where the middles of the four wheels are, the front ones first.
std::array<Vec3, 4> WheelPlaces(const Axles& axles);
/// A tyre on a new child of `parent`, its hub toward the side that `side` is on. Its own child is what rolls.
Object& AddTyre(Object& parent, Vec3 position, float side, const VehicleDesign& design);
/// Whether it is off the ground in the era of the scene.
bool Hovers(const VehicleDesign& design);
void AddUnderglow(Object& frame, const VehicleDesign& design);

}  // namespace vandrel
