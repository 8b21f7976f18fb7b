#include "packages/puppet/puppet.h"

#include "engine/animation/pose_edit.h"
#include "engine/core/phase.h"
#include "engine/core/process_state.h"
#include "engine/physics/physics.h"

namespace vandrel {
namespace {

constexpr float kAngularDrag = 1.2f;
constexpr float kMaxSpin = 16;
/// A joint's friction, as a share of the torque that holds its limb out level. Without any, a body lies twitching.
constexpr float kJointFriction = 0.2f;
/// A character that gets up farther than this from where it lay has been put somewhere else.
constexpr float kFarthestGetUp = 3;

Collider& AddShape(Object& body, const Muscle& muscle) {
  const Vec3 middle = (muscle.start + muscle.end) / 2;
  if (muscle.box) return body.Add<BoxCollider>(*muscle.box, middle);

  const Vec3 line = muscle.end - muscle.start;
  for (const CapsuleAxis axis : {CapsuleAxis::X, CapsuleAxis::Y, CapsuleAxis::Z}) {
    const bool along = std::abs(line[static_cast<int>(axis)]) >= 0.995f * Length(line);
    if (along) return body.Add<CapsuleCollider>(muscle.radius, Length(line), middle, axis);
  }
  Object& slanted = body.AddChild("Shape", middle, FromToRotation(kUp, line));
  slanted.SetLayer(body.Layer());
  return slanted.Add<CapsuleCollider>(muscle.radius, Length(line));
}

}  // namespace

/// Poses the enabled puppets after the animation.
class PuppetStage {
 public:
  PuppetStage() {
    AtPhase(Phase::Posing).Add([this] {
      for (Puppet* puppet : puppets) Guarded(puppet, [&] { puppet->Pose(); });
    });
  }

  std::vector<Puppet*> puppets;
};

Puppet::Puppet(const std::vector<Muscle>& muscles) {
  WakeTogether([&] {
    for (const Muscle& muscle : muscles) AddLimb(muscle);
  });
}

void Puppet::AddLimb(const Muscle& muscle) {
  Object& part = object.AddChild(muscle.target->Name() + " Muscle");
  part.SetLayer(object.Layer());
  auto& body = part.Add<RigidBody>();
  body.SetKinematic(true);
  body.SetMass(muscle.mass);
  body.SetGroup(object.Serial() + 1);
  body.angularDrag = kAngularDrag;
  body.maxAngularSpeed = kMaxSpin;
  body.carriedByParent = false;

  Limb limb{muscle.target, muscle.target->Parent(), body, AddShape(part, muscle)};
  limb.collider->SetEnabled(false);
  PlaceOnBone(limb);
  if (!limbs.empty()) {
    auto& joint = part.Add<BallJoint>();
    joint.SetEnabled(false);
    joint.SetConnectedBody(limbs.at(muscle.parent).body);
    joint.twistAxis = muscle.end - muscle.start;
    joint.bendAxis = muscle.bendAxis;
    joint.limits = muscle.limits;
    const float lever = Length((muscle.start + muscle.end) / 2 * part.Scale());
    joint.friction = kJointFriction * muscle.mass * Length(Physics::kGravity) * lever;
    limb.joint = joint;
  }
  limbs.push_back(limb);
}

void Puppet::SetState(PuppetState value) {
  state = value;
  Apply();
}

void Puppet::SetMode(PuppetMode value) {
  mode = value;
  Apply();
}

Ref<RigidBody> Puppet::BodyOf(const Object& bone) const {
  const auto found = std::ranges::find(limbs, &bone, [](const Limb& limb) { return limb.bone.Get(); });
  return found != limbs.end() ? found->body : nullptr;
}

void Puppet::Throw(Vec3 velocity) {
  for (const Limb& limb : limbs) limb.body->AddForce(velocity, ForceMode::VelocityChange);
}

void Puppet::OnEnable() {
  ProcessState<PuppetStage>().puppets.push_back(this);
  Apply();
}

void Puppet::OnDisable() {
  std::erase(ProcessState<PuppetStage>().puppets, this);
  fallenShare = 0;
  Apply();
}

void Puppet::Apply() {
  limp = IsActiveAndEnabled() && state == PuppetState::Dead && !limbs.empty();
  const bool solid = limp || (IsActiveAndEnabled() && mode == PuppetMode::Active);
  for (const Limb& limb : limbs) {
    if (!limb.body) continue;
    limb.body->SetKinematic(!limp);
    limb.collider->SetEnabled(solid);
    if (limb.joint) limb.joint->SetEnabled(limp);
  }
  if (limp && !collapsed) Collapse();
  collapsed = state == PuppetState::Dead && (collapsed || limp);
}

void Puppet::PlaceOnBone(const Limb& limb) {
  if (!limb.InRig()) return;
  const Vec3 scale = limb.bone->Scale() / object.Scale();
  if (IsFinite(scale)) limb.body->object.SetLocalScale(scale);
  limb.body->SetRotation(limb.bone->Rotation());
  limb.body->SetPosition(limb.bone->Position());
}

/// Starts the muscles from the animated pose, as fast as the character was going.
void Puppet::Collapse() {
  const Ref<RigidBody> carrier = limbs.front().bone->GetInParent<RigidBody>();
  for (const Limb& limb : limbs) {
    if (carrier) limb.body->SetVelocity(carrier->Velocity());
    if (!limb.joint) {
      PlaceOnBone(limb);
      continue;
    }
    // Bones between two muscles may be bent, so the joint is wherever the animation has it.
    const Object& parent = limb.joint->ConnectedBody()->object;
    if (limb.InRig()) {
      PlaceOnBone(limb);
      limb.joint->connectedAnchor = parent.InverseTransformPoint(limb.bone->Position());
    } else {
      limb.body->SetRotation(parent.Rotation());
      limb.body->SetPosition(parent.TransformPoint(limb.joint->connectedAnchor.value_or(kZero)));
    }
  }
}

void Puppet::Pose() {
  if (limbs.empty()) return;
  if (limp) return PoseLimp();
  if (fallenShare > 0) PoseGettingUp();
  // The pelvis tells others where the body is; the rest matter only while they are solid.
  for (const Limb& limb : std::span(limbs).first(mode == PuppetMode::Active ? limbs.size() : 1)) PlaceOnBone(limb);
}

// Only the pelvis takes its muscle's place, so the skin stays whole however hard the joints are pulled.
void Puppet::PoseLimp() {
  for (Limb& limb : limbs) {
    const Quat rotation = limb.body->Rotation();
    if (!limb.InRig()) continue;
    Object& bone = *limb.bone;
    BorrowBone(bone);
    bone.SetRotation(Slerp(bone.Rotation(), rotation, mappingWeight));
    limb.fallen = bone.LocalRotation();
    if (limb.joint) continue;
    bone.SetPosition(Lerp(bone.Position(), limb.body->Position(), mappingWeight));
    fallenPosition = bone.Position();
    fallenRotation = bone.Rotation();
  }
  fallenShare = 1;
}

void Puppet::PoseGettingUp() {
  Limb& pelvis = limbs.front();
  if (fallenShare == 1) {
    // The character has usually been moved and stood upright since the last limp frame.
    const Ref<Object> parent = pelvis.boneParent;
    if (Distance(fallenPosition, pelvis.bone->Position()) > kFarthestGetUp * std::abs(pelvis.bone->Scale().y)) {
      fallenShare = 0;
      return;
    }
    if (parent) fallenPosition = parent->InverseTransformPoint(fallenPosition);
    pelvis.fallen = parent ? Inverse(parent->Rotation()) * fallenRotation : fallenRotation;
  }
  // Below 1 even in a pause, so that the above happens once.
  fallenShare = Clamp(fallenShare - Time::Delta() / Max(getUpSeconds, Time::kStep), 0, 0.999f);
  const float weight = SmoothStep(0, 1, fallenShare);
  for (const Limb& limb : limbs) {
    if (!limb.InRig()) continue;
    Object& bone = *limb.bone;
    BorrowBone(bone);
    bone.SetLocalRotation(Slerp(bone.LocalRotation(), limb.fallen, weight));
    if (!limb.joint) bone.SetLocalPosition(Lerp(bone.LocalPosition(), fallenPosition, weight));
  }
}

}  // namespace vandrel
