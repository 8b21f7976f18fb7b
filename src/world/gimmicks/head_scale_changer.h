#pragma once

#include "engine/core/component.h"
#include "packages/tween/ease.h"
#include "packages/tween/tween.h"

namespace vandrel {

class Animator;

/// Makes a civilian grow, a step at a time: golden bullets swell its head, the giraffe's blows stretch its neck and
/// chest (the weights of its animator's layers 1 and 2). Each stops after the step that reaches its limit.
class HeadScaleChanger : public Component {
 public:
  Ref<Object> head;
  Ref<Animator> animator;
  /// The head's scale; taken from it at the start.
  float currentScale = 1;
  float currentLong_head = 0;
  float currentLong_chest = 0;
  float maxScale = 20;
  Ease ease = Ease::InCubic;
  float duration = 0.2f;
  float scaleDelta = 2;
  float longDelta = 0.05f;

  void ScalePlus();
  void LongPlus_Head();
  void LongPlus_Chest();

 private:
  void OnStart() override;
  void Stretch(float& amount, int layer);
  Tween grow;
};

}  // namespace vandrel
