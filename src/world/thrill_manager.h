#pragma once

#include "engine/ui/image.h"
#include "framework/singleton_behaviour.h"
#include "world/disaster_level.h"

namespace vandrel {

/// The thrill meter, which wrecking fills, and the disaster level that it raises. Neither ever falls within a scene.
class ThrillManager : public SingletonBehaviour<ThrillManager> {
 public:
  /// What anything wrecked or killed is worth on top of its durability.
  static constexpr float kBaseThrill = 0.3f;

  /// As the scene sets it, the level that it starts at.
  DisasterLevel CurrentDisasterLV = DisasterLevel::E;
  DisasterLevel maxLevel = DisasterLevel::A;
  float CurrentThrill = 0;
  /// By level, what it takes to leave it.
  std::vector<float> NecessaryThrill;

  // The badge: each level's letter, a fill that lags a little, the true fill, and the letter behind them.
  std::vector<SpritePtr> AlphabetSprites;
  Ref<Image> DisasterLVImage_Front;
  Ref<Image> DisasterLVImage_Front2;
  Ref<Image> DisasterLVImage_Back;

  /// Ignored at the top level and while the player is dead.
  void AddThrill(float addThrill);
  /// With its cut-scene, and so its wave.
  void SetDisasterLV(DisasterLevel level);
  /// The badge, the time of day and the saved progress only.
  void SetDisasterLVOnly(DisasterLevel level);

  bool DisasterLVUpCheck() const;
  /// Straight to the highest level that the thrill has earned.
  void DisasterLVUp();
  void ThirillBarUpdate();
  void SetLVSprite(DisasterLevel level);
  void SetTime(DisasterLevel level);

 private:
  void OnStart() override;
  void PunchBadge();
};

}  // namespace vandrel
