#include "packages/animal/animal_controller.h"

#include "engine/physics/collision.h"
#include "engine/physics/physics.h"

namespace vandrel {
namespace {

constexpr float kJumpMetresPerUnit = 0.35f;
constexpr float kJumpGraceSeconds = 0.15f;
constexpr float kFastestFall = 55;
/// The part of the gap to the ground that the legs close in a step.
constexpr float kLegStiffness = 0.6f;
/// The part of its speed that it keeps while it faces away from where it should go.
constexpr float kAboutTurnSpeed = 0.15f;
constexpr float kTiltRate = 16;
constexpr float kSteepestAirPitch = 22;
constexpr float kAirPitchPerSpeed = 1.6f;
constexpr float kFlightBank = 28;
constexpr float kFlightAgility = 2.5f;
constexpr float kTakeOffSeconds = 0.5f;
/// Ground that moves faster than this has been put somewhere else, and takes nobody along.
constexpr float kFastestPlatform = 45;

}  // namespace

AnimalController& AnimalController::AddTo(Object& animal, const AnimalShape& shape, float mass) {
  animal.Add<RigidBody>().SetMass(mass);
  const Vec3 middle = kUp * (shape.stepHeight + shape.radius);
  animal.Add<CapsuleCollider>(shape.radius, 2 * (shape.reach + shape.radius), middle, CapsuleAxis::Z)
      .SetSurface({.friction = 0});
  auto& controller = animal.Add<AnimalController>();
  controller.shape = shape;
  return controller;
}

void AnimalController::OnWake() {
  body = object.Get<RigidBody>();
  animator = object.Get<Animator>();
  body->FreezeRotation();
}

void AnimalController::OnEnable() {
  body->SetUseGravity(false);
  jumpChanceLeft = kJumpGraceSeconds;
}

void AnimalController::OnDisable() {
  jumpWishLeft = 0;
  platform = nullptr;
  // Nothing else would stop the slippery body.
  pace = 0;
  if (body) body->SetVelocity(kZero);
}

void AnimalController::Move(Vec3 direction) {
  wish = ClampLength(Flat(direction), 1);
  goal = nullptr;
}

void AnimalController::Approach(Ref<Object> target, float distance) {
  goal = target;
  goalDistance = distance;
}

void AnimalController::Jump() {
  if (IsActiveAndEnabled() && !flying) jumpWishLeft = kJumpGraceSeconds;
}

void AnimalController::ToggleFlight() {
  flying = canFly && !flying;
  takeOffLeft = flying && grounded ? kTakeOffSeconds : 0;
}

void AnimalController::SetSecondaryAttack(bool attacking) {
  if (animator) animator->SetBool("SecondaryAttack", attacking);
  secondaryAttackChanged(attacking);
}

// Caught on its belly, with no ground under its feet, it can still jump free.
void AnimalController::OnCollisionStay(const Collision& collision) {
  constexpr float kLeastSupport = 0.5f;
  const bool supported = collision.contacts.front().normal.y > kLeastSupport;
  if (supported && body && body->Velocity().y < 1) jumpChanceLeft = kJumpGraceSeconds;
}

void AnimalController::OnPhysicsStep() {
  if (body->IsKinematic()) {
    grounded = true;
    pace = groundSpeed = turn = jumpWishLeft = 0;
    return;
  }
  UpdateApproach();
  Vec3 velocity = body->Velocity();
  groundSpeed = Length(Flat(velocity - platformVelocity));
  const std::optional<Footing> footing = FeelGround(velocity.y);
  platformVelocity = RideAlong(footing ? footing->ground : nullptr);

  Steer(footing ? footing->pitch : Clamp(-velocity.y * kAirPitchPerSpeed, -kSteepestAirPitch, kSteepestAirPitch));
  velocity = footing ? Walk(*footing) : flying ? Fly(velocity) : Fall(velocity);

  if (jumpWishLeft > 0 && jumpChanceLeft > 0) {
    // Half a step's gravity comes off, because the whole of this step is flown at the starting speed.
    velocity.y = std::sqrt(2 * gravity * kJumpMetresPerUnit * jumpHeightMultiplier) - gravity * Time::kStep / 2;
    jumpWishLeft = jumpChanceLeft = 0;
    grounded = false;
    if (animator) animator->SetTrigger("Jump");
    jumped();
  }
  jumpWishLeft -= Time::kStep;
  jumpChanceLeft -= Time::kStep;
  if (gravityFromOutside) velocity.y += gravity * Time::kStep;
  body->SetVelocity(velocity);
}

void AnimalController::UpdateApproach() {
  if (!goal) return;
  const Vec3 way = Flat(goal->Position() - object.Position());
  if (Length(way) <= goalDistance) return Move(kZero);
  wish = Normalized(way);
}

std::optional<Footing> AnimalController::FeelGround(float verticalSpeed) {
  const bool wasGrounded = std::exchange(grounded, false);
  if (flying && (!downInput || takeOffLeft > 0)) return std::nullopt;

  // On the ground it reaches down for the next step; in the air it only looks as far as it is about to fall.
  const float depth = wasGrounded ? shape.stepHeight + pace * Time::kStep : Max(-verticalSpeed, 0) * Time::kStep;
  const auto footing = FindFooting(*body, shape, depth, groundMask & Physics::BlockingLayers(object.Layer()));
  if (!footing) return std::nullopt;
  if (!wasGrounded) {
    const bool leaving = verticalSpeed > 0 && Dot(body->Velocity(), footing->normal) > 0;
    if (leaving) return std::nullopt;
    pace = Max(Dot(body->Velocity(), Normalized(Flat(object.Forward()))), 0);
    flying = false;
    landed(Max(-verticalSpeed, 0));
  }
  grounded = true;
  jumpChanceLeft = kJumpGraceSeconds;
  return footing;
}

void AnimalController::Steer(float wantedPitch) {
  const Vec3 angles = object.EulerAngles();
  const float rate = flying ? flyingTurnRate : Lerp(standingTurnRate, runningTurnRate, groundSpeed / runSpeed);
  const float most = rate * Time::kStep;
  // The last few degrees are eased, so that small corrections do not snap.
  constexpr float kTurnEasing = 0.35f;
  const float swing = IsZero(wish) ? 0 : Clamp(DeltaAngle(angles.y, Yaw(wish)) * kTurnEasing, -most, most);
  turn = swing / most;

  const float tilt = Damping(flying ? kFlightAgility : kTiltRate, Time::kStep);
  body->MoveRotation(Euler(LerpAngle(angles.x, wantedPitch, tilt), angles.y + swing,
                           LerpAngle(angles.z, flying ? -turn * kFlightBank : 0, tilt)));
}

/// Along its nose. Half the stick is a quarter of the speed, which leaves room for a walk.
Vec3 AnimalController::WantedVelocity() const {
  const Vec3 ahead = Normalized(Flat(object.Forward()));
  return ahead * TopSpeed() * SquaredLength(wish) * Lerp(kAboutTurnSpeed, 1, Dot(ahead, Normalized(wish)) + 0.3f);
}

Vec3 AnimalController::Walk(const Footing& footing) {
  const float wanted = Length(WantedVelocity());
  pace = MoveTowards(pace, wanted, (wanted > pace ? acceleration : braking) * runAnimationMultiplier * Time::kStep);
  Vec3 velocity = Normalized(Flat(object.Forward())) * pace;

  // Only what it really travelled climbs the slope, or it would rise while pressed against a wall.
  const float slope = -Dot(Normalized(velocity), footing.normal) / footing.normal.y;
  const float gap = footing.height - object.Position().y;
  // Capped, or ground that turns up under its belly would catapult it.
  constexpr float kFastestLift = 7;
  velocity.y = slope * Min(pace, groundSpeed) + Min(gap * kLegStiffness / Time::kStep, kFastestLift);
  return velocity + platformVelocity;
}

Vec3 AnimalController::Fall(Vec3 velocity) const {
  // It steers toward the stick rather than its nose, and with the stick at rest it keeps most of its way.
  constexpr float kCoastingControl = 0.25f;
  const float control = acceleration * airControl * (IsZero(wish) ? kCoastingControl : 1);
  const Vec3 drift = MoveTowards(Flat(velocity), wish * Length(wish) * TopSpeed(), control * Time::kStep);
  return drift + kUp * Max(velocity.y - gravity * Time::kStep, -kFastestFall);
}

Vec3 AnimalController::Fly(Vec3 velocity) {
  takeOffLeft -= Time::kStep;
  const int climb = takeOffLeft > 0 ? 1 : upInput - downInput;
  return Lerp(velocity, WantedVelocity() + kUp * climbSpeed * climb, Damping(kFlightAgility, Time::kStep));
}

Vec3 AnimalController::RideAlong(Ref<Object> ground) {
  Vec3 velocity = kZero;
  if (ground && ground == platform) velocity = (ground->TransformPoint(platformSpot) - platformSpotWas) / Time::kStep;
  platform = ground;
  if (ground) {
    platformSpot = ground->InverseTransformPoint(object.Position());
    platformSpotWas = ground->TransformPoint(platformSpot);
  }
  return Length(velocity) < kFastestPlatform ? velocity : kZero;
}

void AnimalController::OnFrame() {
  if (!animator) return;
  constexpr float kSpeedDampTime = 0.04f;
  constexpr float kTurnDampTime = 0.1f;
  // Turning on the spot takes steps too.
  constexpr float kTurningSpeed = 1.5f;
  animator->SetFloat("Speed", Max(groundSpeed, std::abs(turn) * kTurningSpeed), kSpeedDampTime, Time::Delta());
  animator->SetFloat("Turn", turn, kTurnDampTime, Time::Delta());
  animator->SetFloat("VerticalSpeed", grounded ? 0 : body->Velocity().y);
  animator->SetBool("Grounded", grounded);
  animator->SetBool("Flying", flying);
}

}  // namespace vandrel
