#pragma once

#include "framework/singleton_behaviour.h"
#include "player/skins/animation_converter.h"

namespace vandrel {

/// Passes the human form's triggers and cross-fades on to the human body of every skin.
class SkinAnimationManager : public SingletonBehaviour<SkinAnimationManager> {
 public:
  Ref<Animator> deer_human;
  Refs<AnimationConverter> HumanAnims;

  /// Also fires on `deer_human`.
  static void SetTriger_Human(std::string_view name) {
    const auto manager = Instance();
    if (!manager) return;
    manager->deer_human->SetTrigger(name);
    for (const Ref<AnimationConverter>& mirror : manager->HumanAnims) mirror->SetTrigger(name);
  }

  void CrossFadeInFixedTime(std::string_view name, float duration, int layer) {
    for (const Ref<AnimationConverter>& mirror : HumanAnims) mirror->CrossFadeInFixedTime(name, duration, layer);
  }
};

}  // namespace vandrel
