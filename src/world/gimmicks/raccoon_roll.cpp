/*
 * Mounting starts a coroutine that waits one second of game time before swapping the player's
 * meshes for the rider's parts. Dismounting hides those parts at once and leaves the player's
 * meshes alone. Each frame the movement axes drive the rider's walk.
 */
#include "world/gimmicks/raccoon_roll.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "player/skins/v_mesh.h"
#include "player/vandrel_manager.h"

namespace vandrel {

namespace {
void ShowChildren(Object& parent, bool shown) {
  for (int i = 0; i < parent.ChildCount(); ++i) parent.Child(i).SetActive(shown);
}
}  // namespace

void RaccoonRoll::OnFrame() {
  if (humanAnimator) humanAnimator->SetFloat("Walk", std::abs(Input::Axis("Horizontal") + Input::Axis("Vertical")));
}

void RaccoonRoll::Mounted() { Run(ShowRider()); }

Routine RaccoonRoll::ShowRider() {
  co_await Seconds(1);
  if (const Ref<VandrelManager> player = VandrelManager::Instance()) player->VMeshScript->AllMeshObjectHide();
  if (humanTransform) ShowChildren(*humanTransform, true);
}

void RaccoonRoll::DisMounted() {
  if (humanTransform) ShowChildren(*humanTransform, false);
}

}  // namespace vandrel
