#pragma once

#include "engine/core/component.h"

namespace vandrel {

class Animator;
class AudioSource;
class AutoRotate;
class BehaviourGraph;
class EnemyHitColliderSpecial;

/// The last stage of the dog boss: the dog without its giant, which spins until it is beaten.
class BossDogOnly : public Component {
 public:
  static constexpr float kSpinDelay = 3;

  Ref<Animator> animator;
  Ref<AutoRotate> autoRotate;
  Ref<BehaviourGraph> graph;
  Ref<EnemyHitColliderSpecial> hitCollider;
  Ref<AudioSource> rotateSound, endBGM;
  Template ragdollTemplate;

  void Die();
  /// Leaves a limp body in its place.
  void ChangeRagdoll();

 private:
  void OnStart() override;
  Routine SpinSoon();
  void Spin(bool on);
};

/// Passes the animation event "_ChangeRagdoll" up from the dog's figure.
class BossDogOnlyChild : public Component {
 public:
  Ref<BossDogOnly> bossDogOnly;

  void _ChangeRagdoll() { bossDogOnly->ChangeRagdoll(); }

 private:
  void OnMessage(std::string_view method, std::string_view) override {
    if (method == "_ChangeRagdoll") _ChangeRagdoll();
  }
};

}  // namespace vandrel
