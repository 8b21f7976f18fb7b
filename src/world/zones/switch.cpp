#include "world/zones/switch.h"

#include "engine/physics/collider.h"
#include "framework/layers.h"
#include "framework/ui/sound_manager.h"
#include "framework/ui/sound_number.h"
#include "packages/tween/tweens.h"

namespace vandrel {
namespace {

constexpr float kEventDelay = 0.5f;

}  // namespace

void SwitchKey::OnStart() { object.SetLayer(Layer::DeerHitCollider); }

void Switch::OnTriggerEnter(Collider& other) {
  if (!IsPressed() && IsAvailable(other)) Press(true);
}

void Switch::OnTriggerExit(Collider& other) {
  if (!IsNotPressed() && IsAvailable(other) && !IsOnceOK) Press(false);
}

bool Switch::IsAvailable(const Collider& collider) const {
  const Ref<SwitchKey> key = collider.object.Get<SwitchKey>();
  // A sensor or an attack volume passes over a plate without weighing on it: the player's police sense alone would
  // hold one down from metres away, and let it up again as the player walks off.
  if (collider.IsTrigger() && !key) return false;
  if (keyType == SwitchKeyType::Other) return true;
  return key && key->KeyType == keyType;
}

void Switch::Press(bool isPress) {
  if (!IsEnabled) return;
  if (isPress) {
    isReturning = false;
    if (std::exchange(isPressing, true)) return;
    SoundManager::PlaySound(SoundNumber::SwitchSink);
    MoveTo(Z_Pressd).OnComplete([this] { OnPressed(); });
  } else {
    isPressing = false;
    if (!std::exchange(isReturning, true)) MoveTo(Z_Normal);
  }
}

Tween Switch::MoveTo(float height) {
  tweener.Kill();
  return tweener = Tweens::LocalMove(object, Axis::Y, height, duration).SetEase(Ease::InOutQuad);
}

void Switch::OnPressed() {
  if (!IsPressed()) return;
  SoundManager::PlaySound(SoundNumber::SwitchOn);
  After(kEventDelay, [this] { pressedEvent(); });
}

void Switch::AlreadyPressed() { object.SetLocalPosition(Flat(object.LocalPosition()) + kUp * Z_Pressd); }

}  // namespace vandrel
