/*
 * Asks a fan of rays each frame for a target and moves the aim mark on the screen accordingly.
 * FindTarget fills the stick fields that the getters in the header hand out, and RayCheck places
 * the mark from them. While the bread skin is worn the rays are not asked, so those fields keep
 * their last values.
 */
#include "player/ray_controller.h"

#include "combat/raycast_draw.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "framework/layers.h"
#include "framework/ui/touch/touch_button_manager.h"
#include "framework/ui/ui_manager.h"
#include "player/head_controller.h"
#include "player/skins/v_bread.h"

namespace vandrel {

void RayController::Marks::MarkChange(Image& image, const SpritePtr& sprite) { image.sprite = sprite; }

void RayController::OnWake() {
  TargetMark = UIManager::Instance()->ShotTargetImage;
  if (!marks.Mark_Normal) marks.Mark_Normal = TargetMark->sprite;
  RaycastDrawsList = raycastDrawsParent->GetAllInChildren<RaycastDraw>();
  for (const Ref<RaycastDraw>& ray : RaycastDrawsList) ray->IgnoreLayer = ignoreLayer;
}

void RayController::UpdateMe() {
  const bool isBread = VBread::DeerIsBread();
  if (!isBread) RayCheck();
  if (const auto touch = TouchButtonManager::Instance()) {
    // A head that is already stuck keeps the button up even when no ray finds a target.
    touch->ButtonSetActive_Neck(!isBread && (stickObj || object.Get<HeadController>()->IsStuck()));
  }
}

bool RayController::FindTarget() {
  for (const Ref<RaycastDraw>& ray : RaycastDrawsList) {
    if (!ray->RayCheck()) continue;
    Object& struck = ray->Hit.collider->BodyObject();
    // Ground or an ignored tag rules out this ray's hit, and the search goes on with the next ray,
    // not behind the hit.
    if (struck.Layer() == Layer::Ground || std::ranges::count(IgnoreTagList, struck.Tag()) > 0) continue;
    stickPosi = ray->Hit.point;
    stickNormal = ray->Hit.normal;
    stickObj = struck;
    return true;
  }
  stickPosi = kZero;
  stickObj = nullptr;
  return false;
}

void RayController::RayCheck() {
  UiRect& mark = *TargetMark->object.Get<UiRect>();
  // The share of the remaining way covered this frame: at 10 per second and a frame of 0.02
  // seconds, a fifth.
  const float follow = TargetBackSpeed * Time::Delta();
  if (FindTarget()) {
    if (object.Get<HeadController>()->CanHeadLong()) TargetMark->SetEnabled(true);
    mark.SetScreenPosition(Lerp(mark.ScreenPosition(), Vec2(Camera::Main()->WorldToScreenPoint(stickPosi)), follow));
  } else {
    TargetMark->SetEnabled(false);
    // Hidden, the mark drifts back to its resting place, from where it sets out for the next
    // target.
    mark.SetPosition(Lerp(mark.Position(), Vec2(), follow));
    Marks::MarkChange(*TargetMark, marks.Mark_Normal);
  }
}

}  // namespace vandrel
