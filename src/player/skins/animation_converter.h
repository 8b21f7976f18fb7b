#pragma once

#include "engine/animation/animator.h"
#include "framework/update_from_ex.h"

namespace vandrel {

/// Makes the animator of a skin's body follow the deer's or the human form's. It copies parameters each frame; triggers
/// and cross-fades have to be passed on to it.
class AnimationConverter : public UpdateFromEx {
 public:
  enum class AnimType { Normal = 0, Human = 1 };

  Ref<Animator> from;
  AnimType animType = AnimType::Normal;

  /// A skin that is not being worn ignores both.
  void SetTrigger(std::string_view name);
  void CrossFadeInFixedTime(std::string_view name, float duration, int layer);

  void UpdateMe() override;

 private:
  void OnWake() override { to = object.Get<Animator>(); }
  Ref<Animator> to;
};

}  // namespace vandrel
