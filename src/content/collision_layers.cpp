#include "engine/core/application.h"
#include "engine/physics/physics.h"
#include "framework/layers.h"
#include "packages/fracture/fracture.h"

namespace vandrel {
namespace {

/// Triggers are raised between all layers unless that is pointless; what blocks what is listed.
void SetCollisionLayers() {
  using namespace Layer;
  using Physics::SetLayerContact;

  for (const int layer : {Greeting, Volume, Water, DeerHitCollider, EnemyHitCollider, Player, PlayerRagdoll, Ragdoll,
                          Actors, PlayerLift}) {
    SetLayerContact(layer, LayerMask::All(), LayerContact::TriggersOnly);
  }
  for (const int layer : {UI, Minimap, Debris, Cover}) SetLayerContact(layer, LayerMask::All(), LayerContact::None);
  SetLayerContact(Greeting, ~LayerMask::Of(Player, PlayerRagdoll, DeerHitCollider, Volume), LayerContact::None);
  SetLayerContact(PlayerLift, ~LayerMask::Of(Player, PlayerRagdoll), LayerContact::None);
  SetLayerContact(Grab, LayerMask::Of(Volume), LayerContact::TriggersOnly);
  SetLayerContact(Grab, ~LayerMask::Of(Volume), LayerContact::None);

  const LayerMask scenery = LayerMask::Of(Default, Ground, Ledge, Ladder);
  const LayerMask obstacles = scenery | LayerMask::Of(Vehicle);
  SetLayerContact(Debris, scenery | LayerMask::Of(Debris), LayerContact::Full);
  SetLayerContact(Player, obstacles | LayerMask::Of(Actors), LayerContact::Full);
  SetLayerContact(Actors, obstacles | LayerMask::Of(Actors), LayerContact::Full);
  // A limp body starts out inside its owner's walking body, so the two kinds never meet.
  SetLayerContact(PlayerRagdoll, obstacles | LayerMask::Of(Ragdoll), LayerContact::Full);
  SetLayerContact(Ragdoll, obstacles | LayerMask::Of(Ragdoll), LayerContact::Full);

  Fracture::Settings().pieceLayer = Debris;
}

const LaunchHook kCollisionLayers("Collision layers", SetCollisionLayers);

}  // namespace
}  // namespace vandrel
