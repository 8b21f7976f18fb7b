#pragma once

#include "engine/core/component.h"

namespace vandrel {

class BehaviourGraph;
class EnemyGunWithoutHit;

/// One of the armed future deer. It dodges whatever touches the volume in front of it, except while it attacks, and its
/// animation events fire its guns and drop its weapons. In space it fights on, but drops nothing and never dodges.
class BossDeer : public Component {
 public:
  Ref<BehaviourGraph> graph;
  Ref<EnemyGunWithoutHit> gunR, gunL;
  /// The trigger in front of it, tagged "BossDeerHitChecker".
  Ref<Object> hitChecker;
  /// Where what it drops appears.
  Ref<Object> dropPosition;
  bool isDeer2 = false;
  bool isSpace = false;
  bool isFirstDropGun = true;

  void ResetGraph() { GoTo("Appear"); }
  /// Called with false as an attack begins, and with true as it ends.
  void HitCheck(bool isEnable);
  void Dodge() { GoTo("Dodge"); }
  void Fire_Both();
  void Fire_R();
  void Fire_L();
  /// Each deer drops its gun once: the first a pistol, the second a rifle.
  void DropGun();
  void DropKatana();
  void DropLightSaber();
  /// A butt of its head.
  void SoundHead();
  void SoundLightSaber() {}
  void SoundKatana() {}

 private:
  void OnStart() override;
  void OnMessage(std::string_view method, std::string_view argument) override;
  void GoTo(std::string_view state);
};

}  // namespace vandrel
