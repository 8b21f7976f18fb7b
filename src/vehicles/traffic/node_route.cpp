/*
 * Turns a list of nodes into points and drives a vehicle past them. `BuildPoints` fills `points`
 * and `legs` side by side, and `Following` walks both by index, while the derived class does the
 * moving and waiting. The points are a snapshot: after an edit, `FitNodes` has to link the nodes
 * and fit the curves before the points are built again, or they keep the old shape.
 */
#include "vehicles/traffic/node_route.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace vandrel {

namespace {

// A smooth stop slows in step with the way left and could creep on without arriving. From a speed
// of 10, this is reached after 99.5% of the way.
constexpr float kStandstill = 0.05f;
// Must be above 0: progress is 0 at the previous node, and a speed of 0 would never leave it.
constexpr float kRestartSpeed = 2;

// `from` belongs to the range and `below` does not, so an average of exactly 50 gets 120 and 1.35.
struct SpeedRow {
  float from, below, rotationSpeed, threshold;
};

/// By the average speed of the nodes. From 12 to 20 the route keeps its own values.
constexpr SpeedRow kSpeedTable[] = {{-kInfinity, 12, 30, 0.35f}, {20, 50, 100, 0.95f},   {50, 100, 120, 1.35f},
                                    {100, 200, 150, 1.55f},      {200, 300, 250, 2.75f}, {300, kInfinity, 350, 2.5f}};

bool StopsSmoothly(const NodeScript& node) { return node.StopPoint && node.SmoothStopping; }

}  // namespace

Refs<NodeScript> NodeRoute::Scripts() const {
  Refs<NodeScript> scripts;
  for (const Ref<Object>& node : Nodes) scripts.push_back(node->Get<NodeScript>());
  return scripts;
}

bool NodeRoute::Prepare() {
  // Only an empty list is filled from the nodes, so speeds listed beforehand are kept.
  if (NodesProperties.empty()) ListSpeeds();
  ApplySpeedTable();
  BuildPoints();
  if (Nodes.size() < 2) Log("Too few nodes to follow");
  return Nodes.size() >= 2;
}

void NodeRoute::ListSpeeds() {
  NodesProperties.clear();
  for (const auto& node : Scripts()) NodesProperties.push_back({node->object, node->Speed});
}

void NodeRoute::ApplySpeedTable() {
  if (Nodes.empty()) return;
  float sum = 0;
  for (const auto& node : Scripts()) sum += node->Speed;
  const float average = sum / Nodes.size();
  for (const SpeedRow& row : kSpeedTable) {
    if (average < row.from || average >= row.below) continue;
    RotationSpeed = row.rotationSpeed;
    NodeThreshold = row.threshold;
  }
}

void NodeRoute::BuildPoints() {
  points.clear();
  legs.clear();
  Refs<NodeScript> nodes = Scripts();
  if (ReverseDirections) std::ranges::reverse(nodes);
  for (size_t i = 0; i < nodes.size(); ++i) {
    const NodeScript& node = *nodes[i];
    // The size is added before 1 is taken off because the index is unsigned: with 4 nodes, node 0
    // gets node 3.
    const Ref<NodeScript> previous = nodes[(i + nodes.size() - 1) % nodes.size()];
    const Vec3 corner = node.object.Position();
    // A curve needs both of its ends, hence at least two points, which also keeps `count - 1`
    // above 0.
    const int count = node.CurvePoint ? std::max(NumberOfTurnPoints, 2) : 1;
    for (int step = 0; step < count; ++step) {
      const float t = InverseLerp(0, count - 1, ReverseDirections ? count - 1 - step : step);
      // A quadratic Bézier curve with the node as its control point. Halfway, it is a quarter of
      // each end plus half the corner, so it passes the node by.
      const Vec3 onCurve = Lerp(Lerp(node.CurveStartPoint, corner, t), Lerp(corner, node.CurveEndPoint, t), t);
      points.push_back(node.CurvePoint ? onCurve : corner);
      legs.push_back({nodes[i], previous, i > 0 && StopsSmoothly(*previous)});
    }
  }
}

float NodeRoute::Progress(const Leg& leg) const {
  // A node can be destroyed during the drive. Full progress then brings a smooth stop to speed 0,
  // or a restart to full speed, so the leg still ends.
  if (!leg.node || !leg.previous) return 1;
  const Vec3 from = leg.previous->object.Position();
  return InverseLerp(0, Distance(leg.node->object.Position(), from), Distance(Whereabouts(), from));
}

Routine NodeRoute::Following() {
  do {
    const int64_t firstFrame = Time::FrameCount();
    for (size_t i = 0; i < points.size(); ++i) {
      const Leg leg = legs[i];
      if (!leg.node) continue;
      const float OriginalSpeed = leg.node->Speed;
      const bool stopping = StopsSmoothly(*leg.node), accelerating = !stopping && leg.afterSmoothStop;
      float speed = accelerating ? kRestartSpeed : OriginalSpeed;
      SetOff();
      while (Distance(Whereabouts(), points[i]) > NodeThreshold) {
        if (!Advance(i, speed * Time::Delta())) co_return;
        if ((stopping && speed <= kStandstill) || (accelerating && speed >= OriginalSpeed)) break;
        // Halfway to a node with a speed of 10, a smooth stop is down to 5, and a restart below is
        // up to 6.
        if (stopping) speed = Lerp(OriginalSpeed, 0, Progress(leg));
        if (accelerating) speed = Lerp(kRestartSpeed, OriginalSpeed, Progress(leg));
        co_await BetweenMoves();
      }
      // The points of a curve share one node, so a stop there would be made at each of them.
      if (leg.node && leg.node->StopPoint && !leg.node->CurvePoint) co_await AtStop(*leg.node);
    }
    LapFinished();
    // A route that lies all in one spot would otherwise be driven without end.
    if (Time::FrameCount() == firstFrame) co_await NextFrame();
  } while (Repeat);
}

NodeScript& NodeRoute::AddNode() {
  if (!NodeParent) {
    Log("No Node Parent set, creating one automatically");
    NodeParent = Object::Create("NodeParent");
  }
  Object& node = NodeParent->AddChild("Node");
  node.SetPosition(Nodes.empty() ? object.Position() : Nodes.back()->Position());
  auto& script = node.Add<NodeScript>();
  script.Car = object;
  if (!Nodes.empty()) {
    script.BefNode = Nodes.back();
    Nodes.back()->Get<NodeScript>()->AftNode = node;
    // The new node becomes the one before the first, but its own `AftNode` stays empty until
    // `FitNodes` closes the route.
    Nodes.front()->Get<NodeScript>()->BefNode = node;
  }
  Nodes.push_back(node);
  return script;
}

void NodeRoute::RemoveNode() {
  if (Nodes.empty()) return Log("No nodes to remove");
  Scripts().back()->RemoveNode();
  // Read again, because the removed node has already taken itself out of `Nodes`.
  const Refs<NodeScript> rest = Scripts();
  if (!rest.empty()) rest.front()->CurvePoint = rest.back()->CurvePoint = false;
}

void NodeRoute::FitNodes() {
  const Refs<NodeScript> nodes = Scripts();
  if (nodes.empty()) return;
  NodeScript &first = *nodes.front(), &last = *nodes.back();
  // The ends are linked before the curves are fitted, since `FitCurve` works from both neighbours.
  first.BefNode = Repeat ? Nodes.back() : nullptr;
  last.AftNode = Repeat ? Nodes.front() : nullptr;
  if (!Repeat) first.CurvePoint = last.CurvePoint = false;
  for (const auto& [node, speed] : NodesProperties) {
    if (node) node->Get<NodeScript>()->Speed = SingleSpeedForAllNodes ? SingleSpeed : speed;
  }
  for (const auto& node : nodes) {
    node->ThisNodeClass = {node->object, node->Speed};
    node->FitCurve();
  }
}

void NodeRoute::RecalculatePath() {
  // The drive must stop first, as it holds an index into the arrays that are rebuilt below.
  StopRoutines();
  // This replaces the list with the nodes' present speeds; listed speeds that `FitNodes` has not
  // handed out are lost.
  ListSpeeds();
  ApplySpeedTable();
  BuildPoints();
}

void NodeRoute::ReevaluatePath() {
  if (NodeParent) Nodes = NodeParent->Children();
  RecalculatePath();
}

void NodeRoute::MTSP() {
  if (!Nodes.empty()) object.SetPositionAndRotation(Nodes.front()->Position(), SampledRotation);
}

}  // namespace vandrel
