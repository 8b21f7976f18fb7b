/*
 * Numbers the kinds of traffic vehicle explicitly, so that reordering the names leaves their
 * values unchanged.
 */
#pragma once

namespace vandrel {

/// A kind of traffic vehicle.
enum class CityVehicleType {
  Other = 0,
  Bike_Bike = 1,
  Bike_Scooter = 2,
  Car_Bus = 3,
  Car_CargoTruck = 4,
  Car_Large = 5,
  Car_Small = 6,
  Car_Truck = 7,
  Car_Van = 8,
  Plane_Ground_Jet = 9,
  Plane_Propellor = 10,
  Tram = 11,
  Cow_Milk = 12,
  Cow_VR = 13,
  Robo = 14,
  AKIRA = 15,
  Ship = 16,
};

}  // namespace vandrel
