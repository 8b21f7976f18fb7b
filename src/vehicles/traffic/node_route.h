#pragma once

#include "framework/update_from_ex.h"
#include "vehicles/traffic/node_script.h"

namespace vandrel {

/// A route of nodes, and the drive along it. How the vehicle is moved and turned is up to the derived class.
class NodeRoute : public UpdateFromEx {
 public:
  NodeRoute() : UpdateFromEx(UpdateOrder::Static) {}

  Refs<Object> Nodes;
  /// Speeds to give the nodes; see `FitNodes`.
  std::vector<NodeListClass> NodesProperties;
  float RotationSpeed = 0;
  /// For each curve.
  int NumberOfTurnPoints = 100;
  /// A point counts as reached within this distance.
  float NodeThreshold = 0.25f;
  bool Repeat = true;
  /// Each point keeps the speed and the stop of its own node.
  bool ReverseDirections = false;
  bool SingleSpeedForAllNodes = false;
  float SingleSpeed = 0;
  Ref<Object> NodeParent;
  std::vector<Vec3> points;
  Quat SampledRotation;

  /// Drives every lap, from wherever the vehicle is.
  Routine Following();

  // For laying a route out.
  /// A new last node, where the last one or else the vehicle is.
  NodeScript& AddNode();
  void RemoveNode();
  /// Closes or opens the route as `Repeat` says, hands out the speeds and fits the curves. Call it after any edit.
  void FitNodes();
  /// Stops the drive and builds the points again.
  void RecalculatePath();
  /// The same, with the children of `NodeParent` for nodes.
  void ReevaluatePath();
  void SampleRotation() { SampledRotation = object.Rotation(); }
  /// Moves to the start position.
  void MTSP();

 protected:
  /// Builds the points, and answers whether there is anything to follow.
  bool Prepare();

  /// Called as it heads for each new point.
  virtual void SetOff() {}
  virtual Vec3 Whereabouts() const { return object.Position(); }
  /// Goes at most `distance` toward that point; false ends the drive.
  virtual bool Advance(size_t point, float distance) = 0;
  virtual Wait BetweenMoves() const = 0;
  virtual Wait AtStop(const NodeScript& node) const = 0;
  virtual void LapFinished() {}

 private:
  /// What governs the way to one point.
  struct Leg {
    Ref<NodeScript> node, previous;
    bool afterSmoothStop = false;
  };

  Refs<NodeScript> Scripts() const;
  void ListSpeeds();
  void ApplySpeedTable();
  void BuildPoints();
  /// How far it has come from the previous node to the next, in 0..1.
  float Progress(const Leg& leg) const;

  /// One for each point.
  std::vector<Leg> legs;
};

}  // namespace vandrel
