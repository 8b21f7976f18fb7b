#pragma once

#include "engine/core/component.h"

namespace vandrel {

struct NodeListClass {
  Ref<Object> Node;
  float Speed = 0;

  bool operator==(const NodeListClass&) const = default;
};

/// One place on one vehicle's route.
class NodeScript : public Component {
 public:
  /// The route rounds this node off instead of passing through it.
  bool CurvePoint = false;
  bool StopPoint = false;
  /// Slows into the stop, and speeds up on the way to the next node.
  bool SmoothStopping = false;
  /// Only `CarPathBackup` waits this long.
  float StopTime = 1;
  /// How far before the node a curve begins, and how far after it it ends.
  float EntryDistance = 2;
  float ExitDistance = 2;
  /// While heading for this node.
  float Speed = 15;
  Ref<Object> BefNode, AftNode;
  Vec3 CurveStartPoint, CurveEndPoint;
  Ref<Object> Car;
  NodeListClass ThisNodeClass;

  /// Works out the ends of its curve from where its neighbours are now.
  void FitCurve();
  /// Appends a node to its route.
  void AddNode();
  void RemoveNode();

 private:
  void OnStart() override;
  void OnDestroy() override { Unlink(); }
  void Unlink();
};

}  // namespace vandrel
