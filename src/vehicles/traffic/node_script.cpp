/*
 * Keeps a node joined to its neighbours and to its route's list, and fits its curve. A node that
 * starts without being listed links itself in between its neighbours, and one that goes away joins
 * them to each other.
 */
#include "vehicles/traffic/node_script.h"

#include "engine/core/log.h"
#include "vehicles/traffic/node_route.h"

namespace vandrel {

namespace {

Ref<NodeRoute> RouteOf(Ref<Object> car) { return car ? car->Get<NodeRoute>() : nullptr; }

Ref<NodeScript> ScriptOf(Ref<Object> node) { return node ? node->Get<NodeScript>() : nullptr; }

}  // namespace

void NodeScript::FitCurve() {
  if (!CurvePoint) return;
  StopPoint = false;
  if (!AftNode) return LogError("There must be another node after the curve node");
  const Vec3 here = object.Position();
  // `MoveTowards` stops at its target, so with a neighbour 1 away and a distance of 2 the curve
  // begins at the neighbour, not beyond it.
  CurveStartPoint = BefNode ? MoveTowards(here, BefNode->Position(), EntryDistance) : here;
  CurveEndPoint = MoveTowards(here, AftNode->Position(), ExitDistance);
}

void NodeScript::AddNode() { RouteOf(Car)->AddNode(); }

void NodeScript::RemoveNode() {
  Unlink();
  object.Destroy();
}

void NodeScript::OnStart() {
  ThisNodeClass = {object, Speed};
  const auto route = RouteOf(Car);
  if (!route || std::ranges::count(route->Nodes, Ref(object)) > 0) return;
  if (const auto next = ScriptOf(AftNode)) next->BefNode = object;
  if (const auto previous = ScriptOf(BefNode)) previous->AftNode = object;
  // The list is taken afresh from the parent, so the order of its children becomes the order of
  // the route.
  if (route->NodeParent) route->Nodes = route->NodeParent->Children();
}

void NodeScript::Unlink() {
  if (const auto route = RouteOf(Car)) {
    std::erase(route->Nodes, Ref(object));
    std::erase(route->NodesProperties, ThisNodeClass);
  }
  if (const auto next = ScriptOf(AftNode)) next->BefNode = BefNode;
  if (const auto previous = ScriptOf(BefNode)) previous->AftNode = AftNode;
  // With the links cleared, a second call from `OnDestroy` after `RemoveNode` leaves the
  // neighbours alone.
  BefNode = AftNode = nullptr;
}

}  // namespace vandrel
