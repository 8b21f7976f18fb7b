#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation/collider_proxy.h"

namespace vandrel::physics {

class JointProxy;

/// A rigid body as the simulation sees it, and the link between its simulated pose and its object's transform.
class BodyProxy {
 public:
  explicit BodyProxy(RigidBody& owner);

  bool IsPresent() const { return present; }
  bool IsDynamic() const { return present && !owner.IsKinematic(); }
  bool PassesThrough(const BodyProxy& other) const;

  void Enter();
  void Leave();
  /// It has turned kinematic or dynamic, or changed its group.
  void Rebind();
  /// Its mass, shape or freedom is no longer what Bullet has.
  void NoteRebuilt();
  void NoteMoved();
  void AddPart(ColliderProxy& part);
  void RemovePart(ColliderProxy& part);
  void MovePart(ColliderProxy& part);

  // The two halves of `World::Sync`.
  void TakeUpTransform();
  void Build();

  /// Goes straight to where its transform is.
  void Snap();
  /// Goes to where its transform is, and shows the way there over the coming frames.
  void Glide(const Pose& to);
  void Wake();
  void Stop();

  void BeginStep();
  void EndStep();
  /// Writes the transform: at 0 as it was a step ago, at 1 as it is.
  void Show(float fraction);
  /// For a kinematic body that a joint hangs from. False if it has not moved in this step.
  bool DriveAnchor();

  RigidBody& owner;
  Actor actor;
  std::optional<Vec3> chosenCenter;
  /// The centre of mass along the object's axes, which is where Bullet has the body.
  Vec3 center;
  /// What forces have added up to since the last step.
  Vec3 addedVelocity;
  Vec3 addedSpin;
  std::vector<JointProxy*> joints;
  int depth = 0;

 private:
  void TakeOut();
  void SetMoving(bool value);
  void Write(const Pose& value);
  void ReadBack();
  void PlaceActor();
  btVector3 Weigh();
  btCollisionShape& AssembleShape();
  Pose InActor(const ColliderProxy& part) const { return {part.onBody.position - center, part.onBody.rotation}; }
  void StopAtWalls(Pose& next);

  World& world;
  std::unique_ptr<btCompoundShape> compound;
  /// The simulated pose now, at the end of the last step, and at the end of the one before.
  Pose pose;
  Pose settled;
  Pose previous;
  /// What the transform was last asked to hold, and what it then read, in the world and under its parent.
  Pose written;
  Pose shown;
  Pose shownLocal;
  /// A ball inside its largest part, which is what a sweep keeps out of walls.
  const ColliderProxy* core = nullptr;
  float coreRadius = 0;
  int64_t drivenInStep = -1;
  bool present = false;
  bool simulated = false;
  bool moving = false;
  bool writing = false;
  bool moveQueued = false;
  bool buildQueued = false;
  bool hasLooseParts = false;
};

}  // namespace vandrel::physics
