/*
 * Shoots bullets from an object steered by keys and mouse. A click makes a copy of the template at
 * the shooter's place and rotation and shoots it with the current power; from then on the bullet
 * counts down its own lifetime and destroys itself.
 */
#include "vehicles/deformation/playershoot.h"

#include "engine/core/time.h"
#include "engine/host/screen.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/text.h"

namespace vandrel {

namespace {

constexpr float kSpeedPerPower = 10;
constexpr int kMostPower = 20, kMostPowerByWheel = 10;

}  // namespace

void Bullet::Shoot(float force, ShotType type) {
  shotType = type;
  // The speed gained does not depend on the bullet's mass: a power of 2 adds 20 along its forward
  // axis.
  object.Get<RigidBody>()->AddForce(object.Forward() * kSpeedPerPower * force, ForceMode::VelocityChange);
}

void Bullet::OnFrame() {
  killTime -= Time::Delta();
  if (killTime <= 0) object.Destroy();
}

void Playershoot::OnStart() {
  // The clamp in `OnFrame` needs a signed angle: 350 taken as it stands would jump to 80 instead
  // of staying at -10.
  rotX = DeltaAngle(0, object.LocalEulerAngles().x);
  rotY = object.LocalEulerAngles().y;
  Screen::SetCursorLocked(true);
  SetPower(shotPower, kMostPower);
}

void Playershoot::SetPower(int power, int most) {
  shotPower = std::clamp(power, 1, most);
  if (shotPowerText) shotPowerText->text = fmt::format("{} (Scroll to change)", shotPower);
}

void Playershoot::OnFrame() {
  object.Translate({Input::Axis("Horizontal"), 0, Input::Axis("Vertical")});
  const float turn = mouseSensitivity * Time::Delta();
  rotY += Input::Axis("Mouse X") * turn;
  rotX = Clamp(rotX - Input::Axis("Mouse Y") * turn, -clampAngle, clampAngle);
  object.SetEulerAngles({rotX, rotY, 0});

  if (Input::Mouse(MouseButton::Left).WasPressed()) {
    bulletTemplate.Instantiate({object.Position(), object.Rotation()})
        .Get<Bullet>()
        ->Shoot(shotPower, ShotType::NORMAL);
  }
  if (Input::KeyState(Key::Escape).WasPressed()) Screen::SetCursorLocked(!Screen::IsCursorLocked());
  if (const float wheel = Input::MouseWheel(); wheel != 0)
    SetPower(shotPower + (wheel > 0 ? 1 : -1), kMostPowerByWheel);
}

}  // namespace vandrel
