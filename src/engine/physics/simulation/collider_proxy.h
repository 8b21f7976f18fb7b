#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/simulation/dynamics.h"

namespace vandrel::physics {

class BodyProxy;
class World;

/// A collider as the simulation sees it. Changes are only noted when they are made, and taken up by `World::Sync`.
class ColliderProxy {
 public:
  explicit ColliderProxy(Collider& owner);

  void Enter();
  void Leave();
  void NoteMoved();
  /// Its body, layer or role may be another.
  void NoteRebound();
  void NoteReshaped();

  /// Takes up what was noted.
  void Refresh();
  /// Brings `shape`, `pose` and `bounds` up to date, whether or not it is enabled.
  void MakeCurrent();
  /// Moves its own actor along for the coming step; false once that is at rest.
  bool DriveFixture(int& movers);

  bool IsPresent() const { return id != 0; }
  bool IsOnDynamicBody() const;
  /// It blocks something and has no body.
  bool IsScenery() const { return scenery; }
  bool Blocks(const ColliderProxy& other) const;
  bool RaisesTriggerWith(const ColliderProxy& other) const;
  /// In world space.
  std::optional<ShapeHit> Cast(const Capsule& capsule, Vec3 direction, float distance) const;

  Collider& owner;
  /// New each time it is enabled; 0 while it is not.
  uint32_t id = 0;
  int layer = 0;
  bool trigger = false;
  /// Whether it has changed since triggers were last looked at.
  bool stirred = false;
  Surface surface;
  BodyProxy* body = nullptr;
  Pose pose;
  Bounds bounds;
  std::unique_ptr<Shape> shape;
  /// Where it lies on its dynamic body.
  Pose onBody;
  Refs<Collider> ignored;

 private:
  void Measure();
  void Attach();
  void Detach();
  void SetScenery(bool value);
  bool Ignores(const ColliderProxy& other) const;
  ColliderTree& Tree() const;

  World& world;
  btDbvtNode* leaf = nullptr;
  std::unique_ptr<Actor> fixture;
  Vec3 scale;
  Form::Kind kind = Form::Kind::Box;
  bool queued = false;
  bool rebound = true;
  bool reshaped = true;
  bool isPart = false;
  bool driven = false;
  bool scenery = false;
};

}  // namespace vandrel::physics
