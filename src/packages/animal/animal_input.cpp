/*
 * Turns the move stick into a level direction in world space in each frame and hands it to the
 * controller, which keeps to it until the next call.
 */
#include "packages/animal/animal_input.h"

#include "engine/render/camera.h"
#include "packages/animal/animal_controller.h"
#include "packages/animal/animal_hooks.h"

namespace vandrel {

void AnimalInput::OnFrame() {
  if (Time::Scale() == 0) return;
  const Ref<Object> eye = view || !Camera::Main() ? view : Ref(Camera::Main()->object);
  // The right axis stays level however far the camera tilts.
  const Vec3 right = eye ? Normalized(Flat(eye->Right())) : kRight;
  const Vec2 stick = AnimalHooks::Current().moveStick();
  // Right crossed with up points level and forward: (1, 0, 0) x (0, 1, 0) is (0, 0, 1).
  Steer(right * stick.x + Cross(right, kUp) * stick.y);
}

void AnimalInput::Steer(Vec3 direction) {
  if (const auto animal = object.Get<AnimalController>()) animal->Move(direction);
}

}  // namespace vandrel
