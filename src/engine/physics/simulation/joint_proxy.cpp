/*
 * Turns joints into motion, one Apply per joint and step. Springs are worked out here as impulses
 * on the bodies, while ball joints become a Bullet constraint that TakeHold builds once and
 * Release takes down. While a constraint exists, `held` names its bodies and each of them lists
 * this joint; Release undoes both, and the next Apply builds it again from the rest pose.
 */
#include "engine/physics/simulation/joint_proxy.h"

#include "engine/physics/simulation/world.h"

namespace vandrel::physics {
namespace {

/// Euler angles lose an axis at 90 degrees of swing.
constexpr float kWidestSwing = 80;
/// The share of a joint's gap that each step closes.
constexpr float kGapClosing = 0.6f;
constexpr int kFirstAngularAxis = 3;

/// One end of a spring.
struct SpringEnd {
  // A missing or non-dynamic body becomes null and then acts as a fixed point that nothing moves.
  SpringEnd(BodyProxy* body, Vec3 point) : body(body && body->IsDynamic() ? body : nullptr) {
    if (this->body) arm = ToBullet(point) - body->actor.getCenterOfMassPosition();
  }

  bool IsAwake() const { return body && body->actor.isActive(); }
  Vec3 Velocity() const { return body ? FromBullet(body->actor.getVelocityInLocalPoint(arm)) : kZero; }
  /// The speed along `direction` that a unit impulse along it adds.
  float Yield(Vec3 direction) const {
    if (!body) return 0;
    const Actor& actor = body->actor;
    // For a mass of 2 pulled through its centre the lever is zero and the yield 0.5; off centre,
    // turning adds more.
    const btVector3 lever = arm.cross(ToBullet(direction)) * actor.getAngularFactor();
    return actor.getInvMass() + lever.dot(actor.getInvInertiaTensorWorld() * lever);
  }
  void Push(Vec3 impulse) const {
    if (!body) return;
    if (!IsAwake()) body->Wake();
    body->actor.applyImpulse(ToBullet(impulse), arm);
  }

  BodyProxy* body;
  btVector3 arm{0, 0, 0};
};

}  // namespace

JointProxy::JointProxy(Joint& owner) : owner(owner), world(World::Current()) {}

void JointProxy::CaptureRestPose() {
  Release();
  const Ref<RigidBody> connected = owner.ConnectedBody();
  // Remembered, so that a joint whose connected body goes missing later waits instead of clinging
  // to the world.
  tiedToWorld = !connected;
  rest = {OwnAnchor(), owner.object.Rotation()};
  if (connected)
    rest = {connected->object.InverseTransformPoint(rest.position),
            Inverse(connected->object.Rotation()) * rest.rotation};
}

Vec3 JointProxy::FarAnchor() const {
  const Vec3 local = owner.connectedAnchor.value_or(rest.position);
  return tiedToWorld ? local : owner.ConnectedBody()->object.TransformPoint(local);
}

void JointProxy::Apply() {
  // A standing constraint between dynamic bodies, or to the world, needs nothing more; an end that
  // is not dynamic still has to be driven each step.
  if (constraint && (!held[1] || held[1]->IsDynamic()) && held[0]->IsDynamic()) return;

  if (!ownBody) ownBody = owner.object.Get<RigidBody>();
  const Ref<RigidBody> connected = owner.ConnectedBody();
  if (!ownBody || !ownBody->Proxy().IsPresent()) return;
  if (!tiedToWorld && !(connected && connected->Proxy().IsPresent() && connected != ownBody)) return;
  BodyProxy& own = ownBody->Proxy();
  BodyProxy* far = tiedToWorld ? nullptr : &connected->Proxy();
  if (!own.IsDynamic() && !(far && far->IsDynamic())) return;
  if (const auto* spring = dynamic_cast<const SpringJoint*>(&owner)) return Pull(*spring, own, far);

  if (far && !far->IsDynamic() && far->DriveAnchor()) own.Wake();
  // `far` is set here: with `own` not dynamic, the check above has passed only because `far` is.
  if (!own.IsDynamic() && own.DriveAnchor()) far->Wake();
  if (!constraint) TakeHold(static_cast<const BallJoint&>(owner), own, far);
}

// An implicit step: the force is that of the stretch at the end of the step, so no strength can overshoot.
void JointProxy::Pull(const SpringJoint& spring, BodyProxy& own, BodyProxy* far) {
  const Vec3 from = OwnAnchor(), to = FarAnchor();
  const SpringEnd near(&own, from), other(far, to);
  const Vec3 direction = Normalized(to - from);
  const float tension = Max(spring.strength, 0) * Max(Distance(from, to) - spring.slack, 0);
  // Compared with the last pull, so that a steady or slack spring lets its bodies sleep.
  const bool changed = Distance(std::exchange(lastPull, direction * tension), direction * tension) > 1e-3f * tension;
  if (!near.IsAwake() && !other.IsAwake() && !changed) return;

  const float resistance = tension > 0 ? spring.strength * Time::kStep + spring.damper : 0;
  const float parting = Dot(other.Velocity() - near.Velocity(), direction);
  const float yield = near.Yield(direction) + other.Yield(direction);
  // With a step of 0.02, tension 50, strength 100, damper 3, no parting and yield 1, resistance is
  // 5 and the impulse 1 / 1.1, about 0.91. For a huge strength it nears the stretch divided by
  // step and yield, just enough to close the stretch in one step.
  const float impulse = Time::kStep * (tension + resistance * parting) / (1 + Time::kStep * resistance * yield);
  near.Push(direction * impulse);
  other.Push(direction * -impulse);
}

void JointProxy::TakeHold(const BallJoint& ball, BodyProxy& own, BodyProxy* far) {
  // The joint's frame has the limb along x and bends about z. Turning the far frame to the middle of the bend range
  // leaves every limit symmetric.
  const Vec3 bendAxis = Normalized(ball.bendAxis);
  Vec3 limb = Normalized(ProjectOnPlane(ball.twistAxis, bendAxis));
  if (IsZero(limb)) limb = LookRotation(bendAxis) * kRight;
  const Quat frame = LookRotation(bendAxis, Cross(bendAxis, limb));
  const AngleRange bend = ball.limits.bend;
  // A bend from -10 to 130 turns the far frame by 60 and leaves limits of 70 either way.
  const Quat farFrame = rest.rotation * AngleAxis((bend.min + bend.max) / 2, bendAxis) * frame;

  const auto inActor = [](const BodyProxy* body, Vec3 anchor, Quat rotation) {
    // Bullet places an actor by its centre of mass, hence the subtraction; with no body the anchor
    // stays in world space.
    if (body) anchor = Pose::Of(body->owner.object).Inverted() * anchor - body->center;
    return ToBullet(Pose{anchor, rotation});
  };
  auto made = std::make_unique<btGeneric6DofSpring2Constraint>(far ? far->actor : world.ground, own.actor,
                                                               inActor(far, FarAnchor(), farFrame),
                                                               inActor(&own, OwnAnchor(), frame));
  const Vec3 spans{ball.limits.twist, Min(ball.limits.swing, kWidestSwing), (bend.max - bend.min) / 2};
  for (int axis = 0; axis < 3; ++axis) {
    const int angular = kFirstAngularAxis + axis;
    const float span = spans[axis] * kDegToRad;
    made->setLimit(axis, 0, 0);
    made->setParam(BT_CONSTRAINT_STOP_ERP, kGapClosing, axis);
    // A lower limit above the upper frees the axis.
    spans[axis] < 180 ? made->setLimit(angular, -span, span) : made->setLimit(angular, 1, -1);
    // A motor whose target speed is left at zero resists turning, up to the friction given.
    made->enableMotor(angular, ball.friction > 0 && span > 0);
    made->setMaxMotorForce(angular, ball.friction);
  }
  constraint = std::move(made);
  world.dynamics.Add(*constraint);

  // Asked before the joint enters the bodies' lists. Contacts made until now are dropped so that
  // they are judged with the joint in place.
  const bool collided = far && !own.PassesThrough(*far);
  held = {&own, far};
  for (BodyProxy* body : held) {
    if (!body) continue;
    body->joints.push_back(this);
    body->Wake();
    if (collided) world.dynamics.DropContacts(body->actor);
  }
}

void JointProxy::Release() {
  if (!constraint) return;
  world.dynamics.Remove(*constraint);
  constraint.reset();
  // Emptied first, so that Holds is already false when the bodies wake.
  for (BodyProxy* body : std::exchange(held, {})) {
    if (!body) continue;
    std::erase(body->joints, this);
    body->Wake();
  }
}

}  // namespace vandrel::physics
