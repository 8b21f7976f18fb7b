/*
 * Keeps a skin's animator in step with the one it follows, by copying parameters each frame and
 * passing on triggers and cross-fades.
 */
#include "player/skins/animation_converter.h"

namespace vandrel {

void AnimationConverter::SetTrigger(std::string_view name) {
  if (IsActiveAndEnabled() && to) to->SetTrigger(name);
}

void AnimationConverter::CrossFadeInFixedTime(std::string_view name, float duration, int layer) {
  if (IsActiveAndEnabled() && to) to->CrossFadeInFixedTime(name, duration, layer);
}

void AnimationConverter::UpdateMe() {
  const auto copy = [this](std::initializer_list<const char*> floats, std::initializer_list<const char*> flags) {
    for (const char* name : floats) to->SetFloat(name, from->GetFloat(name));
    for (const char* name : flags) to->SetBool(name, from->GetBool(name));
  };
  // The two kinds of body use different parameters, and a new one has to be added to its list here
  // to reach the skin. IsAttacking is in both, so an attack that sets just that flag needs no
  // trigger passed on.
  if (animType == AnimType::Normal) {
    copy({"Speed", "Turn", "VerticalSpeed"}, {"Grounded", "IsAttacking"});
  } else {
    copy({"Horizontal", "Vertical", "Forward", "Turn"}, {"IsAttacking"});
  }
}

}  // namespace vandrel
