/*
 * Keeps each growth amount in a field, and each call adds one step and passes the new total to the
 * tween or the animator layer.
 */
#include "world/gimmicks/head_scale_changer.h"

#include "engine/animation/animator.h"
#include "framework/ui/sound_manager.h"
#include "framework/ui/sound_number.h"
#include "packages/tween/tweens.h"

namespace vandrel {

void HeadScaleChanger::OnStart() {
  if (head) currentScale = head->LocalScale().x;
}

void HeadScaleChanger::ScalePlus() {
  // The limit is tested before the step: from 1 in steps of 2, a head at 19 still grows to 21,
  // then stops.
  if (currentScale >= maxScale) return;
  currentScale += scaleDelta;
  if (head) grow = Tweens::Scale(*head, Vec3(currentScale), duration).SetEase(ease);
  SoundManager::PlaySound(SoundNumber::Grow, 1, object.Position());
}

void HeadScaleChanger::LongPlus_Head() { Stretch(currentLong_head, 1); }
void HeadScaleChanger::LongPlus_Chest() { Stretch(currentLong_chest, 2); }

void HeadScaleChanger::Stretch(float& amount, int layer) {
  if (amount >= 1) return;
  SoundManager::PlaySound(SoundNumber::Grow, 1, object.Position());
  amount += longDelta;
  if (animator) animator->SetLayerWeight(layer, amount);
}

}  // namespace vandrel
