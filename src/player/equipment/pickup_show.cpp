/*
 * Grounds and straightens the object once at the start, then poses the model each frame from the
 * clock alone.
 */
#include "player/equipment/pickup_show.h"

#include "engine/physics/physics.h"

namespace vandrel {
namespace {

constexpr float kSearchAbove = 2;
constexpr float kSearchBelow = 40;

}  // namespace

void PickupShow::OnStart() {
  // Starting 2 above also finds ground slightly higher than the pickup; the ray's 42 then reaches
  // 40 below it.
  const Vec3 above = object.Position() + kUp * kSearchAbove;
  if (const auto hit = Physics::Raycast(above, kDown, kSearchAbove + kSearchBelow, ground, Triggers::Ignore)) {
    object.SetPosition(hit->point);
  }
  object.SetRotation(AngleAxis(object.EulerAngles().y, kUp));
}

void PickupShow::UpdateMe() {
  if (!model) return;
  const float now = Time::Now();
  model->SetLocalPosition(kUp * (height + bob * std::sin(now * 2.2f)));
  model->SetLocalRotation(AngleAxis(now * spin, kUp));
}

}  // namespace vandrel
