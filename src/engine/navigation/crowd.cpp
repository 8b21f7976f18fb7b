#include "engine/navigation/crowd.h"

namespace vandrel::navigation {
namespace {

constexpr int kMostAgents = 512;
constexpr float kUsualLargestRadius = 1.5f;
constexpr int kSearchesPerFrame = 6;
/// One less than the length of Detour's corridors.
constexpr int kLongestPath = 255;

/// How far from the mesh an agent may stand, and a goal lie at first and at worst.
constexpr Vec3 kJoinReach{3, 4, 3};
constexpr Vec3 kNearReach{1, 2, 1};
constexpr Vec3 kFarReach{12, 80, 12};

/// A destination that moves less than this keeps its path's route and only has the end dragged along.
constexpr float kLongestDrag = 3;
constexpr float kArrived = 0.05f;
/// An object moved farther than this from where its agent can slide takes the agent with it.
constexpr float kLongestSlip = 1;
/// Below this speed an agent keeps its heading.
constexpr float kTurningSpeed = 0.1f;
/// How quickly it takes up a step in the ground, such as a kerb.
constexpr float kClimbRate = 25;
/// An agent is pushed out of the others no faster than it can run, beyond its own pace, nor slower than this. Detour
/// pushes away a third of an overlap four times a frame, so a large agent in a huddle would jump metres, and its body
/// strike at that speed.
constexpr float kLeastShove = 2;

Vec3 Load(const float* v) { return {v[0], v[1], v[2]}; }
void Store(Vec3 v, float* out) { std::copy_n(&v.x, 3, out); }

float PathLength(const dtCrowdAgent& walker) {
  Vec3 at = Load(walker.npos);
  float length = 0;
  for (int i = 0; i < walker.ncorners; ++i) {
    length += Length(Flat(Load(&walker.cornerVerts[i * 3]) - at));
    at = Load(&walker.cornerVerts[i * 3]);
  }
  // Only the first corners are known; the rest counts as straight.
  return length + Length(Flat(Load(walker.corridor.getTarget()) - at));
}

}  // namespace

Crowd::Crowd(TileSet& tiles) : tiles(tiles) {
  if (!crowd.init(kMostAgents, kUsualLargestRadius, &tiles.mesh)) throw std::runtime_error("could not make the crowd");
  dtObstacleAvoidanceParams avoidance = *crowd.getObstacleAvoidanceParams(0);
  avoidance.velBias = 0.5f;
  avoidance.horizTime = 1.5f;
  avoidance.adaptiveDivs = 5;
  avoidance.adaptiveRings = 2;
  avoidance.adaptiveDepth = 2;
  crowd.setObstacleAvoidanceParams(0, &avoidance);
}

bool Crowd::Join(NavAgent& agent, Vec3 feet) {
  const std::optional<Spot> spot = tiles.Nearest(feet, kJoinReach);
  if (!spot) return false;
  const dtCrowdAgentParams params{};
  agent.slot = crowd.addAgent(&spot->point.x, &params);
  if (agent.slot < 0) return false;
  agent.ground = tiles.OnGround(spot->point);
  agent.placed = agent.object.Position();
  agent.routedTo.reset();
  return true;
}

void Crowd::Leave(NavAgent& agent) { crowd.removeAgent(std::exchange(agent.slot, -1)); }

void Crowd::Slide(NavAgent& agent, Vec3 feet) {
  dtCrowdAgent& walker = WalkerOf(agent);
  walker.corridor.movePosition(&feet.x, &tiles.query, &tiles.filter);
  Store(Load(walker.corridor.getPos()), walker.npos);
  agent.ground = tiles.OnGround(Load(walker.npos));
}

std::optional<Spot> Crowd::GoalNear(Vec3 point) const {
  const std::optional<Spot> near = tiles.Nearest(point, kNearReach);
  return near ? near : tiles.Nearest(point, kFarReach);
}

void Crowd::Advance(std::span<NavAgent* const> agents, float seconds) {
  searchesLeft = kSearchesPerFrame;
  const size_t first = firstInLine;
  for (size_t i = 0; i < agents.size(); ++i) {
    NavAgent& agent = *agents[(first + i) % agents.size()];
    FollowObject(agent);
    if (!agent.Joined()) continue;
    if (searchesLeft > 0) firstInLine = (first + i + 1) % agents.size();
    Route(agent);
    Steer(agent);
  }
  std::vector<Vec3> starts;
  starts.reserve(agents.size());
  for (NavAgent* agent : agents) starts.push_back(agent->slot >= 0 ? Load(WalkerOf(*agent).npos) : kZero);
  crowd.update(seconds, nullptr);
  for (size_t i = 0; i < agents.size(); ++i) {
    if (agents[i]->slot >= 0) Restrain(*agents[i], starts[i], seconds);
  }

  // All rays are cast before any object moves, which spares the physics from catching up between them.
  for (NavAgent* agent : agents) {
    if (agent->slot >= 0) ReadBack(*agent, seconds);
  }
  for (NavAgent* agent : agents) {
    if (agent->slot < 0) continue;
    if (agent->updatePosition) agent->PlaceObject();
    const Vec3 heading = Flat(agent->velocity);
    if (agent->updateRotation && Length(heading) > kTurningSpeed) {
      const Quat wanted = LookRotation(heading);
      agent->object.SetRotation(RotateTowards(agent->object.Rotation(), wanted, agent->turnRate * seconds));
    }
  }
}

void Crowd::FollowObject(NavAgent& agent) {
  if (agent.slot < 0) return;
  if (WalkerOf(agent).state == DT_CROWDAGENT_STATE_INVALID) return agent.Leave();
  const Vec3 position = agent.object.Position();
  if (std::exchange(agent.placed, position) == position || !agent.updatePosition) return;
  Slide(agent, position - kUp * agent.baseOffset);
  if (Distance(agent.NextPosition(), position) > kLongestSlip) agent.Leave();
}

// Detour's own queue searches so little each frame that a crowd would wait seconds for its paths.
void Crowd::Route(NavAgent& agent) {
  dtCrowdAgent& walker = WalkerOf(agent);
  if (!agent.destination) {
    if (std::exchange(agent.routedTo, std::nullopt)) crowd.resetMoveTarget(agent.slot);
    return;
  }
  const bool hasRoute = agent.routedTo && walker.targetState == DT_CROWDAGENT_TARGET_VALID;
  const bool lostRoute =
      walker.targetState == DT_CROWDAGENT_TARGET_NONE || walker.targetState == DT_CROWDAGENT_TARGET_FAILED;
  if (agent.routedTo == agent.destination && !lostRoute) {
    agent.pending = false;
    return;
  }
  const std::optional<Spot> goal = GoalNear(*agent.destination);
  if (!goal) return agent.ResetPath();

  dtPathCorridor& corridor = walker.corridor;
  const bool drag = hasRoute && Distance(Load(corridor.getTarget()), goal->point) < kLongestDrag;
  if (drag) corridor.moveTargetPosition(&goal->point.x, &tiles.query, &tiles.filter);
  if (!drag || corridor.getLastPoly() != goal->polygon) {
    if (searchesLeft == 0) return;
    --searchesLeft;
    dtPolyRef path[kLongestPath];
    int length = 0;
    tiles.query.findPath(corridor.getFirstPoly(), goal->polygon, walker.npos, &goal->point.x, &tiles.filter, path,
                         &length, kLongestPath);
    if (length == 0) return;
    Vec3 end;
    tiles.query.closestPointOnPoly(path[length - 1], &goal->point.x, &end.x, nullptr);
    corridor.setCorridor(&end.x, path, length);
    walker.ncorners = 0;
    walker.boundary.reset();
  }
  walker.targetState = DT_CROWDAGENT_TARGET_VALID;
  walker.targetRef = goal->polygon;
  walker.targetReplanTime = 0;
  Store(goal->point, walker.targetPos);
  agent.routedTo = agent.destination;
  agent.pending = false;
}

void Crowd::Steer(NavAgent& agent) {
  dtCrowdAgent& walker = WalkerOf(agent);
  float speed = 0;
  if (agent.routedTo && !agent.stopped) {
    const float toGo = PathLength(walker) - Max(agent.stoppingDistance, kArrived / 2);
    // No faster than it can brake from.
    speed = Clamp(std::sqrt(2 * agent.acceleration * Max(toGo, 0)), 0, Max(agent.speed, 0));
  }
  dtCrowdAgentParams& params = walker.params;
  params.radius = agent.radius;
  params.height = 4 * agent.radius;
  params.maxSpeed = speed;
  params.maxAcceleration = agent.acceleration;
  params.collisionQueryRange = 8 * agent.radius;
  params.pathOptimizationRange = 30 * agent.radius;
  params.updateFlags = speed > 0 ? DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO : 0;
  // Alone, it would only shy from the walls that its path already avoids.
  if (speed > 0 && walker.nneis > 0) params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
  if (const auto forced = std::exchange(agent.forcedVelocity, std::nullopt); forced && IsFinite(*forced)) {
    Store(Flat(*forced), walker.vel);
    params.maxAcceleration = 0;
  }
}

void Crowd::Restrain(NavAgent& agent, Vec3 start, float seconds) {
  dtCrowdAgent& walker = WalkerOf(agent);
  const Vec3 travel = Load(walker.npos) - start;
  const float most = (Length(Flat(Load(walker.vel))) + Max(agent.speed, kLeastShove)) * seconds;
  if (Length(Flat(travel)) <= most) return;
  const Vec3 held = start + travel * (most / Length(Flat(travel)));
  walker.corridor.movePosition(&held.x, &tiles.query, &tiles.filter);
  Store(Load(walker.corridor.getPos()), walker.npos);
}

void Crowd::ReadBack(NavAgent& agent, float seconds) {
  const dtCrowdAgent& walker = WalkerOf(agent);
  const Vec3 position = Load(walker.npos);
  const float height = agent.ground.y;
  if (Flat(position) != Flat(agent.ground) || agent.climbing) {
    const float wanted = tiles.OnGround(position).y;
    agent.ground = {position.x, Lerp(height, wanted, Damping(kClimbRate, seconds)), position.z};
    agent.climbing = std::abs(agent.ground.y - wanted) > 1e-3f;
  }
  agent.velocity = Load(walker.vel);
  agent.desiredVelocity = walker.params.maxSpeed > 0 ? Load(walker.nvel) : kZero;
  if (!agent.destination || agent.pending) return;
  const float length = PathLength(walker);
  agent.remaining = length < kArrived ? 0 : length;
  agent.corner = Load(walker.ncorners > 0 ? walker.cornerVerts : walker.corridor.getTarget());
}

}  // namespace vandrel::navigation
