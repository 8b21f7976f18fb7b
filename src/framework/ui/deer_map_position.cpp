/*
 * Places a minimap marker by linear interpolation between two reference points. They are measured
 * once on waking, so moving them later has no effect.
 */
#include "framework/ui/deer_map_position.h"

#include "engine/render/camera.h"
#include "player/vandrel_manager.h"

namespace vandrel {
namespace {

Vec2 OnGround(Vec3 position) { return {position.x, position.z}; }

}  // namespace

void DeerMapPosition::OnWake() {
  w00 = OnGround(world00->Position());
  w11 = OnGround(world11->Position());
  c00 = canvas00->Position();
  c11 = canvas11->Position();
  wLength = w11 - w00;
  cLength = c11 - c00;
}

void DeerMapPosition::UpdateMe() {
  // Each axis is scaled on its own: with w00.x 0, wLength.x 200 and cLength.x 100, a player at x
  // 50 lands 25 beyond c00.x.
  object.Get<UiRect>()->SetPosition(c00 + (OnGround(VandrelManager::VPosition()) - w00) / wLength * cLength);
  if (const Ref<Camera> camera = Camera::Main()) object.SetLocalEulerAngles({0, 0, -camera->object.EulerAngles().y});
}

}  // namespace vandrel
