#pragma once

#include <optional>

#include "engine/core/component.h"

namespace vandrel {

namespace navigation {
class Crowd;
}

/// Walks its object over the `NavMesh` to a destination, around other agents. It moves in `Phase::Navigation`. Away
/// from the mesh it does nothing until it is brought near it. Moving the object by hand moves the agent.
class NavAgent final : public Component {
 public:
  float speed = 3.5f;
  float acceleration = 8;
  /// Degrees a second.
  float turnRate = 120;
  /// It halts this far from its destination.
  float stoppingDistance = 0;
  /// The room that it keeps from other agents.
  float radius = 0.5f;
  /// How far the object rides above the ground.
  float baseOffset = 0;
  /// With this off the agent walks on by itself, and the owner ties the two together: by putting the object at
  /// `NextPosition`, or by handing root motion to `SetVelocity` or `SetNextPosition`.
  bool updatePosition = true;
  bool updateRotation = true;
  /// A stopped agent brakes and keeps its destination.
  bool stopped = false;

  bool IsOnNavMesh();
  /// Heads for the walkable point nearest to `point`, or as close as it can get. False when the agent or the point is
  /// far from the mesh. Cheap enough to call every frame.
  bool SetDestination(Vec3 point);
  /// Its own position when it has none.
  Vec3 Destination() const { return destination.value_or(NextPosition()); }
  bool HasPath() const { return destination.has_value(); }
  /// The path is still being searched; `RemainingDistance` is the straight line meanwhile.
  bool PathPending() const { return pending; }
  void ResetPath();
  /// Along the path to where it ends; 0 with no path.
  float RemainingDistance() const { return remaining; }

  Vec3 Velocity() const { return velocity; }
  /// Replaces its own steering for the next move.
  void SetVelocity(Vec3 value) { forcedVelocity = velocity = value; }
  /// Where it wants to go and how fast, avoidance included.
  Vec3 DesiredVelocity() const { return desiredVelocity; }
  /// The next corner of the path.
  Vec3 SteeringTarget() const { return destination ? corner : NextPosition(); }

  /// Where the agent is, `baseOffset` included.
  Vec3 NextPosition() const;
  /// Slides the agent toward `point` as far as the mesh allows.
  void SetNextPosition(Vec3 point);
  void Move(Vec3 offset) { SetNextPosition(NextPosition() + offset); }
  /// Puts agent and object at the walkable point nearest to `point` and drops the path. False when none is near.
  bool Warp(Vec3 point);

 private:
  friend class navigation::Crowd;

  void OnEnable() override;
  void OnDisable() override;
  /// The crowd that it is in, after trying to join; else null.
  navigation::Crowd* Joined();
  void Leave();
  void PlaceObject();

  int slot = -1;
  /// Its place on the mesh, at the height of the true ground.
  Vec3 ground;
  /// Where it last left its object, which shows a move by hand.
  Vec3 placed;
  std::optional<Vec3> destination;
  /// The destination that its path was made for.
  std::optional<Vec3> routedTo;
  bool pending = false;
  bool climbing = false;
  float remaining = 0;
  Vec3 corner;
  Vec3 velocity;
  Vec3 desiredVelocity;
  std::optional<Vec3> forcedVelocity;
};

}  // namespace vandrel
