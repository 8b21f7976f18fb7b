#pragma once

#include "engine/physics/collider.h"
#include "framework/data/constant_scriptable.h"
#include "framework/scene_changer.h"

namespace vandrel {

/// A trigger that reloads the scene when the player falls into it.
class DeerWarp : public Component {
  void OnTriggerEnter(Collider& other) override {
    if (other.object.HasTag(ConstantScriptable::Tag_VHitBox)) SceneChanger::Reload();
  }
};

}  // namespace vandrel
