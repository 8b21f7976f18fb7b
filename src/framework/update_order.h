#pragma once

namespace vandrel {

/// The update manager's lists, in the order they are stepped.
enum class UpdateOrder {
  Order0 = 0,
  /// Kept across scene changes.
  Order1 = 1,
  Order2 = 2,
  Order3 = 3,
  /// Registered but never stepped.
  Static = 4,
  Max = 5,
  OrderStart = 0,
};

/// The list meant for each kind of component.
enum class ApplicationUpdateOrder {
  Default = 0,
  Singleton = 1,
  AgentController = 2,
  AnimalControllerInput = 2,
  Animal = 2,
  VVehicle = 2,
  Vandrel = 2,
  HeadController = 2,
  GravityController = 2,
  StepsManager = 2,
  LookAt = 2,
  Mountable = 2,
  VEquipChecker = 2,
  VEquipment = 2,
  AgentAnimationController = 2,
  VCivilChecker = 2,
  TVMan = 2,
  SheepMissile = 2,
  Fragment = 3,
  EnemyController = 4,
  ObjectHasHealthBar = 4,
  RaycastDraw = 4,
  CarPath = 4,
  RigidbodyAddForce = 4,
  EnemyAgentController = 4,
  EnemyHitBox = 4,
  EnemyBlowOff = 4,
  EnemyCivil = 4,
  Fighter = 4,
  EventZone = 4,
  VandrelStatic = 4,
  VEquipChanger = 4,
  EnemyHitColliderSpecial = 4,
};

}  // namespace vandrel
