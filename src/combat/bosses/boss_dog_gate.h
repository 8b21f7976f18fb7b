#pragma once

#include "engine/core/component.h"

namespace vandrel {

/// Starts the dog boss's fight, once, for a player who has ever reached level A; cautions anyone else.
class BossDogGate : public Component {
 public:
  bool active = true;
  /// The dog that waits here.
  Ref<Object> Dog_Sit;

  void DogSetActive(bool shown) { Dog_Sit->SetActive(shown); }

 private:
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;
  void Caution();
};

}  // namespace vandrel
