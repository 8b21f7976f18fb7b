/*
 * Casts a ray from the main camera through the pointer on each update and turns a change in what
 * it meets into exit, enter and over calls.
 */
#include "engine/physics/simulation/mouse_hover.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace vandrel::physics {
namespace {

Ref<Object> UnderPointer() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return nullptr;
  const Ray ray = camera->ScreenPointToRay(Input::MousePosition());
  const std::optional<RayHit> hit = Physics::Raycast(ray.origin, ray.direction, camera->farClip, camera->cullingMask);
  return hit ? &hit->collider->object : nullptr;
}

void Send(Ref<Object> object, void (Component::*hook)()) {
  if (object && object->IsActive()) object->Notify([&](Component& component) { (component.*hook)(); });
}

}  // namespace

void MouseHover::Update() {
  // Stored before any hook runs. Over follows enter in the same update, and an empty or inactive
  // object gets no call.
  const Ref<Object> last = std::exchange(hovered, UnderPointer());
  if (last != hovered) {
    Send(last, &Component::OnMouseExit);
    Send(hovered, &Component::OnMouseEnter);
  }
  Send(hovered, &Component::OnMouseOver);
}

}  // namespace vandrel::physics
