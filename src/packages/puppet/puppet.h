#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "packages/puppet/muscle.h"

namespace vandrel {

enum class PuppetState {
  /// The muscles follow the animation.
  Alive,
  /// Limp, in either mode: the muscles are simulated and the bones follow them.
  Dead,
};

enum class PuppetMode {
  /// While alive the muscles touch nothing and cost no simulation.
  Kinematic,
  /// While alive the muscles are solid and push what they meet.
  Active,
};

/// A ragdoll for an animated rig. Give it an object of its own under the character: each muscle becomes a child of that
/// object with a body, the pelvis first, on that object's layer. Limp muscles stay put when the character moves, and a
/// bone taken out of its rig is left alone. On coming alive the bones ease from where they lay into the animation.
class Puppet final : public Component {
 public:
  /// Takes the rig's present pose as the rest pose of its joints.
  explicit Puppet(const std::vector<Muscle>& muscles);

  /// How far the limp pose replaces the animated one, in 0..1.
  float mappingWeight = 1;
  float getUpSeconds = 0.45f;

  PuppetState State() const { return state; }
  /// Takes effect at once, so that a body can be thrown right after. A disabled puppet is never limp.
  void SetState(PuppetState value);
  PuppetMode Mode() const { return mode; }
  void SetMode(PuppetMode value);
  bool IsLimp() const { return limp; }

  RigidBody& Pelvis() const { return MuscleBody(0); }
  RigidBody& MuscleBody(int index) const { return *limbs.at(index).body; }
  int MuscleCount() const { return static_cast<int>(limbs.size()); }
  /// The body that stands in for `bone`, or null.
  Ref<RigidBody> BodyOf(const Object& bone) const;
  /// Gives every muscle this much more velocity.
  void Throw(Vec3 velocity);

 private:
  friend class PuppetStage;

  struct Limb {
    Ref<Object> bone;
    Ref<Object> boneParent;
    Ref<RigidBody> body;
    Ref<Collider> collider;
    Ref<Joint> joint;
    /// The bone's local rotation when the body last lay limp.
    Quat fallen;

    bool InRig() const { return bone && bone->Parent() == boneParent; }
  };

  void OnEnable() override;
  void OnDisable() override;
  void AddLimb(const Muscle& muscle);
  /// Brings bodies, colliders and joints into line with state and mode.
  void Apply();
  void PlaceOnBone(const Limb& limb);
  void Collapse();
  void Pose();
  void PoseLimp();
  void PoseGettingUp();

  std::vector<Limb> limbs;
  PuppetState state = PuppetState::Alive;
  PuppetMode mode = PuppetMode::Kinematic;
  bool limp = false;
  /// The muscles hold a fallen pose, which outlasts being disabled.
  bool collapsed = false;
  /// How much of the fallen pose is left: 1 while limp, then falling to 0.
  float fallenShare = 0;
  /// The pelvis as it lay: in the world until getting up begins, then under its parent.
  Vec3 fallenPosition;
  Quat fallenRotation;
};

}  // namespace vandrel
