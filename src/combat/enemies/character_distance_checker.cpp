/*
 * Collects the character's enabled renderers in the first frame, then switches them together as
 * the camera's distance and direction change.
 */
#include "combat/enemies/character_distance_checker.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace vandrel {

void CharacterDistanceChecker::OnWake() {
  // Must precede the squaring below, which fixes both limits.
  checkDistance *= 2;
  SetupDistanceSq();
  refCamera = Camera::Main();
}

void CharacterDistanceChecker::SetupDistanceSq() {
  const float far = checkDistance + checkDistanceFarOffset;
  checkDistanceSq = checkDistance * checkDistance;
  checkDistanceFarSq = far * far;
}

void CharacterDistanceChecker::OnFrame() {
  if (!obj) return;
  if (curState == State::Update) return Check();
  switchingList = obj->GetAllInChildren<Renderer>();
  std::erase_if(switchingList, [](const Ref<Renderer>& renderer) { return !renderer->Enabled(); });
  curState = State::Update;
}

void CharacterDistanceChecker::Check() {
  if (!refCamera) return;
  const Vec3 offset = obj->Position() - refCamera->object.Position();
  // With the defaults, a shown character is hidden beyond 75 units, and a hidden one returns under
  // 70.
  const bool inRange =
      isEnabled ? SquaredLength(offset) <= checkDistanceFarSq : SquaredLength(offset) < checkDistanceSq;
  const bool show = inRange && Dot(offset, refCamera->object.Forward()) > 0;
  // Renderers are touched only when the answer changes.
  if (std::exchange(isEnabled, show) == show) return;
  for (const Ref<Renderer>& renderer : switchingList) {
    if (renderer) renderer->SetEnabled(show);
  }
}

}  // namespace vandrel
