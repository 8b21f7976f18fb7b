/*
 * Takes the cut away once the box has strayed from where it last rested and puts it back after
 * half a second of stillness, marking the mesh stale on either change.
 */
#include "engine/navigation/nav_obstacle.h"

#include "engine/navigation/nav_mesh.h"

namespace vandrel {
namespace {

/// Less than this is still standing still.
constexpr float kStillDistance = 0.2f;
constexpr float kStillDegrees = 3;
constexpr float kSecondsToSettle = 0.5f;

}  // namespace

NavObstacle::Block NavObstacle::Placed() const {
  return {object.TransformPoint(center), object.Rotation(), glm::abs(size * object.Scale())};
}

void NavObstacle::OnEnable() {
  resting = Placed();
  SetCut(resting);
}

void NavObstacle::OnFrame() {
  const Block now = Placed();
  // Measured from the last resting place, not the last frame, so a slow creep adds up until it
  // counts as movement.
  if (Distance(now.center, resting.center) + Distance(now.size, resting.size) > kStillDistance ||
      Angle(now.rotation, resting.rotation) > kStillDegrees) {
    resting = now;
    restingSince = Time::Now();
    SetCut(std::nullopt);
  } else if (!cut && Time::Now() - restingSince >= kSecondsToSettle) {
    SetCut(now);
  }
}

void NavObstacle::SetCut(const std::optional<Block>& value) {
  const std::optional<Block> old = std::exchange(cut, value);
  const Ref<NavMesh> mesh = NavMesh::Current();
  if (mesh && old) mesh->Invalidate(old->GetBounds());
  if (mesh && cut) mesh->Invalidate(cut->GetBounds());
}

}  // namespace vandrel
