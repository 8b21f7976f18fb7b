#pragma once

#include "engine/core/component.h"

namespace vandrel {

/// The way to the future deer, which opens once the future city has reached level A. Until then a dog's hologram
/// stands in its place.
class BossDeerGate : public Component {
 public:
  Ref<Object> gateObject;
  Ref<Object> dogHolo;

  void GateActive(bool active);

 private:
  void OnStart() override;
};

}  // namespace vandrel
