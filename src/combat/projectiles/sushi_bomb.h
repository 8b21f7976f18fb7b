#pragma once

#include "combat/projectiles/shell.h"

namespace vandrel {

class MeshRenderer;
class VEquip_Sushi;

/// Marks the mesh of a sushi bomb, whose look the bomb picks.
class SushiMeshRandomizer : public Component {
 public:
  Ref<MeshRenderer> meshFilter;
};

/// A piece of sushi thrown in an arc that sticks to whatever it hits, riding along on it, until the sushi gun sets it
/// off. The gun keeps the live ones in throw order.
class SushiBomb : public ThrownProjectile {
 public:
  Ref<VEquip_Sushi> sushi;
  /// The "Sushi Position" anchor on what it stuck to. It goes with the bomb.
  Ref<Object> target;
  Ref<MeshRenderer> meshFilter;

  void Initialize(const ProjectileData& data) override;
  /// Hurts all around it and goes back to its pool.
  void Explode();
  void Destroy() override;
  void UpdateMe() override;

 private:
  void OnDisable() override;
  void OnCollisionEnter(const Collision& collision) override;
  void LetGo();
};

}  // namespace vandrel
