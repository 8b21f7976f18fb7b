#pragma once

#include "combat/object_has_health_bar.h"
#include "engine/core/color.h"
#include "engine/core/template.h"

namespace vandrel {

class Animator;
class Collider;
class ImpulseSource;
class Renderer;

/// A rhino that opens like a nest when it breaks, and lets out a tougher one; the sixth to open holds a lightsaber.
/// It gives no thrill and leaves no pieces.
class RhinoHasHealthBar : public ObjectHasHealthBar {
 public:
  static constexpr char kRhinoTotal[] = "Prefabs/City Residents/Rhino Total";
  /// Generations 0 to 4 hold a rhino; 5 holds the sword.
  static constexpr int kLastGeneration = 5;

  int Generation = 0;
  /// Its trigger "Open" parts the shell.
  Ref<Animator> animator;
  Ref<Object> spawnParent;
  /// The closed rhino's hit box, and the opened shell's colliders.
  Ref<Collider> hitBoxCollider;
  Refs<Collider> colliders;
  Template lightsaber;
  /// The glow of each generation.
  std::vector<Color> Colors;
  Ref<Renderer> skin;
  Refs<Renderer> Skins;
  Ref<ImpulseSource> impulseSource_Big;
  float impulseWait = 2;
  /// Shown inside once it is open.
  Ref<Object> heart;

  void Destroy() override;
  /// Its durability doubles with each generation, and its body takes that generation's glow.
  void SetGeneration(int generation);
  void GenerateRhino();
  void GenerateLightsaber();

 private:
  Routine ShakeLater();
};

}  // namespace vandrel
