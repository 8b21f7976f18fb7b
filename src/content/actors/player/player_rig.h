#pragma once

#include "content/actors/rig/body.h"
#include "content/actors/rig/gait.h"
#include "player/vandrel_manager.h"

namespace vandrel {

/// The player while it is being built. `AddPlayer` calls the functions below in their order.
struct PlayerRig {
  Object& root;
  VandrelManager& manager;
  /// The three bodies, side by side under the root. Only the one that the state calls for is shown.
  Body deer;
  Body human;
  Body rider;
  /// Follows the body that is being driven, and feels triggers for the player.
  Object& hitBox;
};

void AddDeerBody(PlayerRig& player);
void AddDeerAttacks(PlayerRig& player);
void AddHumanForm(PlayerRig& player);
void AddRider(PlayerRig& player);
void AddSkins(PlayerRig& player);
void AddCameraRig(PlayerRig& player);
void AddDashEffects(PlayerRig& player);
void AddEquipment(PlayerRig& player);

/// How long the deer takes to get up, as its puppet gives the body back to the animation and as it rises from a
/// crouch; the trigger "GetUp" starts that crouch.
inline constexpr float kGetUpSeconds = 0.3f;

/// Running, leaping, kicking and flinching, for the deer and its four-legged skins. Only the one that `leads` lands
/// blows and gets up.
AnimatorController DeerMoves(const Skeleton& skeleton, bool leads, const Bearing& bearing = {});

}  // namespace vandrel
