#pragma once

#include <optional>

#include "framework/singleton_behaviour.h"
#include "framework/update_from_ex.h"
#include "world/era_type.h"

namespace vandrel {

class Animator;
class Renderer;

/// The scene's era, which the scene sets and nothing changes, and the two warps: time travel to the other era's city,
/// and the warp to the deer boss. A warp pauses the game, hides the HUD, shows its tunnel with the warp music, and
/// loads the next scene after seven real seconds. It cannot be called off.
class EraManager : public SingletonBehaviour<EraManager> {
 public:
  /// Real seconds in the tunnel.
  static constexpr float kWarpSeconds = 7;

  EraType _CurrentEra = EraType::Normal;
  /// Stopped when a warp starts.
  Ref<Animator> animator;
  /// The tunnels of time travel and of the warp to the deer boss, hidden until then.
  Ref<Object> wormhole, wormhole2;
  bool _IsTravering = false;

  /// `Normal` in a scene without a manager.
  static EraType CurrentEra() { return Instance() ? Instance()->_CurrentEra : EraType::Normal; }
  static void SetCurrentEra(EraType era);
  /// While a warp runs the player's input is ignored.
  static bool IsTravering() { return Instance() && Instance()->_IsTravering; }
  static void SetIsTravering(bool travelling);

  /// To the other era's city; from the future, the player arrives at the time-travel zone.
  void GoTo();
  /// The warp itself: the equipment stays behind, and the scene loads after the tunnel.
  void GoTo(std::string sceneName);
  void GoToBossDeer();

  /// The era that a time-travel warp is taking the player to, until a city has been built for it.
  static std::optional<EraType>& ArrivingEra();

 private:
  void StartWarp(Object& tunnel);
  Routine LoadAsyncScene(std::string sceneName);
};

/// The tunnel of a warp: its texture twists and scrolls in real time, so it moves while the game is paused.
class Wormhole : public UpdateFromEx {
 public:
  float tunnelTextureTwist = -0.1f;
  float tunnelTextureSpeed = -1;
  float tunnelMeshAnimSpeed = 1;
  /// Its animator plays the tunnel's mesh.
  Ref<Object> tunnel;

  void UpdateMe() override;

 private:
  void OnStart() override;

  Ref<Renderer> _myRenderer;
};

}  // namespace vandrel
