#pragma once

#include "engine/physics/rigid_body.h"
#include "player/human/grabbable.h"

namespace vandrel {

inline constexpr char kCratePath[] = "Prefabs/Items/Crate";

/// A child of `parent` with a trigger, `radius` wide in the parent's space, from which the player can pick things up.
Object& AddGrabVolume(Object& parent, float radius);

/// Lets the human form carry `body`. The volume goes on `bone`, or else on the body.
template <class Kind = Grabbable>
Kind& MakeGrabbable(RigidBody& body, float radius, Ref<Object> bone = nullptr) {
  auto& grabbable = AddGrabVolume(bone ? *bone : body.object, radius).Add<Kind>();
  grabbable.GrabTarget = body;
  return grabbable;
}

}  // namespace vandrel
