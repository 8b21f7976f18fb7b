#pragma once

#include <string_view>
#include <utility>

#include "engine/core/layer.h"

/// The game's layers, beside the engine's `Default` (buildings and props), `Water` and `UI`.
namespace vandrel::Layer {

/// The trigger around a civilian in which the player can greet it.
inline constexpr int Greeting = 1;
/// The player's walking capsule, as a deer or upright.
inline constexpr int Player = 8;
inline constexpr int PlayerRagdoll = 9;
/// The bones of every other ragdoll.
inline constexpr int Ragdoll = 10;
/// Pieces and shells: they land on the world and push nobody.
inline constexpr int Debris = 11;
/// Zones, pickups, attack volumes and other triggers that rays should not see.
inline constexpr int Volume = 12;
/// The volumes from which the player picks things up. They raise triggers only with those on `Volume`, among which is
/// the player's reach: enemies in a crowd would otherwise keep thousands of pairs of them with each other's bodies.
inline constexpr int Grab = 15;
/// Triggers that only the player's body sets off: the tornado's lift, doors and plates that wait for the player.
inline constexpr int PlayerLift = 14;
/// Seen by the minimap's camera only.
inline constexpr int Minimap = 13;
inline constexpr int Ledge = 17;
/// Hit boxes are solid colliders on layers that push nothing.
inline constexpr int DeerHitCollider = 18;
inline constexpr int EnemyHitCollider = 19;
inline constexpr int Ladder = 20;
/// The walking bodies of enemies, civilians and mounts.
inline constexpr int Actors = 22;
inline constexpr int Vehicle = 23;
/// Seen only by the cameras that photograph the avatar editor's choices.
inline constexpr int Studio = 24;
/// Overhangs that the player's camera sees through: it hides them while they stand between it and the player. Its
/// triggers meet nothing; only the camera's rays find them.
inline constexpr int Cover = 25;
inline constexpr int Ground = 29;

/// The number of the layer of that name, as the layers above are called; -1 for a name that is none of them.
constexpr int Named(std::string_view name) {
  constexpr std::pair<std::string_view, int> kNames[] = {
      {"Default", Default},
      {"Greeting", Greeting},
      {"Water", Water},
      {"UI", UI},
      {"Player", Player},
      {"PlayerRagdoll", PlayerRagdoll},
      {"Ragdoll", Ragdoll},
      {"Debris", Debris},
      {"Volume", Volume},
      {"Minimap", Minimap},
      {"PlayerLift", PlayerLift},
      {"Grab", Grab},
      {"Ledge", Ledge},
      {"DeerHitCollider", DeerHitCollider},
      {"EnemyHitCollider", EnemyHitCollider},
      {"Ladder", Ladder},
      {"Actors", Actors},
      {"Vehicle", Vehicle},
      {"Studio", Studio},
      {"Cover", Cover},
      {"Ground", Ground},
  };
  for (const auto& [known, layer] : kNames) {
    if (known == name) return layer;
  }
  return -1;
}

}  // namespace vandrel::Layer
