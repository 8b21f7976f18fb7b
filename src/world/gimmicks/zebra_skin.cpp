/*
 * Scrolls a texture offset each frame at a speed that holds until one of the SpeedChange methods
 * sets another.
 */
#include "world/gimmicks/zebra_skin.h"

#include "engine/core/time.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "player/vandrel_manager.h"

namespace vandrel {

namespace {
constexpr float kIdleSpeed = -0.005f, kRunFactor = -0.1f;
}

void ZebraSkin::OnStart() {
  mat = object.GetInChildren<SkinnedMeshRenderer>();
  if (mat) mat->OwnMaterial();
}

void ZebraSkin::UpdateMe() {
  currentOffset += Time::Delta() * speed * 0.5f;
  if (currentOffset > loopOffset) currentOffset = 0;
  // Negative speeds run down through 0 and jump to the top; at rest, 0.0025 a second crosses 0.35
  // in 140 seconds.
  if (currentOffset < 0) currentOffset = loopOffset;
  if (mat) mat->OwnMaterial().textureOffset = {currentOffset, 0};
}

void ZebraSkin::SpeedChange_Run() { speed = VandrelManager::MoveInput().y * kRunFactor; }
void ZebraSkin::SpeedChange_Normal() { speed = kIdleSpeed; }

}  // namespace vandrel
