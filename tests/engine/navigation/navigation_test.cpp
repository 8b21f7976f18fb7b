/*
 * Walks agents over a navigation mesh on a flat floor with boxes as buildings, and checks where
 * they end up, how fast they move and what they avoid. The fixture lays the floor and makes the
 * mesh; a test then adds buildings or obstacles, sets destinations and lets time run. After a wall
 * or obstacle has changed, time has to run before the mesh is sampled again.
 */
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_obstacle.h"
#include "support/physics_test.h"

namespace vandrel {
namespace {

class NavigationTest : public PhysicsTest {
 protected:
  NavigationTest() {
    Floor(100);
    Make<NavMesh>();
  }

  static BoxCollider& Building(float x, float z, Vec3 size) { return Box({x, size.y / 2, z}, size); }
};

TEST_F(NavigationTest, TwoHundredAgentsReachAGoalAroundBuildings) {
  std::vector<Bounds> buildings;
  for (int x = -30; x <= 30; x += 15) {
    // z / 3 shifts the outer rows by 5 to either side, so the gaps of 5 between the buildings
    // don't line up.
    for (int z = -15; z <= 15; z += 15) buildings.push_back(Building(x + z / 3, z, {10, 8, 10}).GetBounds());
  }
  const Vec3 goal{0, 0, 38};
  Refs<NavAgent> agents;
  for (int i = 0; i < 200; ++i) {
    auto& agent = Make<NavAgent>({i % 40 * 2 - 40, 0, -30 - i / 40 * 2});
    agent.speed = 6;
    agent.stoppingDistance = 1;
    ASSERT_TRUE(agent.SetDestination(goal));
    agents.push_back(agent);
  }
  for (int i = 0; i < 200; ++i) {
    RunSeconds(0.2);
    for (const Ref<NavAgent>& agent : agents) {
      // One unit above the agent's position is well inside a building 8 high, so walking through a
      // wall shows up.
      for (const Bounds& building : buildings) ASSERT_FALSE(building.Contains(agent->object.Position() + kUp));
    }
  }
  // Two hundred of them, a metre apart, fill a disc of about this radius.
  float mean = 0;
  for (const Ref<NavAgent>& agent : agents) {
    EXPECT_LT(Distance(agent->object.Position(), goal), 12);
    mean += Distance(agent->object.Position(), goal) / 200;
  }
  // Spread over a disc of radius 8 the agents would be about 5.3 from the goal on average. A mean
  // near 0 would show them standing inside each other.
  EXPECT_GT(mean, 3);
}

TEST_F(NavigationTest, AnAgentTurnsStopsResumesAndHaltsShortOnTheTrueGround) {
  Box({20, 0.075f, 0}, {20, 0.15f, 20});
  auto& agent = Make<NavAgent>();
  agent.baseOffset = 0.5f;
  agent.stoppingDistance = 2;
  agent.SetDestination({20, 0, 0});
  EXPECT_NEAR(agent.RemainingDistance(), 20, 0.1f);
  RunSeconds(0.5);
  EXPECT_NEAR(agent.object.EulerAngles().y, 60, 6);
  RunSeconds(1);
  EXPECT_TRUE(Near(agent.Velocity(), {3.5f, 0, 0}, 0.2f));

  agent.stopped = true;
  RunSeconds(1);
  EXPECT_EQ(agent.Velocity(), kZero);
  agent.stopped = false;
  RunSeconds(7);
  EXPECT_NEAR(agent.RemainingDistance(), 2, 0.2f);
  EXPECT_NEAR(agent.object.Position().x, 18, 0.2f);
  // The slab is 0.15 high and the base offset 0.5, so the body stands at 0.65.
  EXPECT_NEAR(agent.object.Position().y, 0.65f, 0.01f);

  EXPECT_TRUE(agent.Warp({-10, 1, 0}));
  RunSeconds(1);
  EXPECT_TRUE(Near(agent.object.Position(), {-10, 0.5f, 0}, 0.01f));
  agent.object.SetPosition({-30, 0, 30});
  RunSeconds(0.2);
  // Moving the object by hand takes the agent along, and the body is put back to its offset above
  // the ground.
  EXPECT_TRUE(Near(agent.object.Position(), {-30, 0.5f, 30}, 0.01f));
  EXPECT_FALSE(agent.Warp({500, 0, 0}));
}

TEST_F(NavigationTest, AnimationCanMoveTheBodyWhileTheAgentSteers) {
  Building(0, 5, {6, 4, 2});
  auto& agent = Make<NavAgent>();
  agent.updatePosition = agent.updateRotation = false;
  agent.SetDestination({0, 0, 10});
  RunFrames();
  EXPECT_EQ(agent.object.Position(), kZero);
  for (int i = 0; i < 400; ++i) {
    // The agent proposes a velocity and the loop grants at most 2 of it. The resulting position is
    // copied to the body, as the agent doesn't write it.
    agent.SetVelocity(ClampLength(agent.DesiredVelocity(), 2));
    RunFrames();
    agent.object.SetPosition(agent.NextPosition());
    if (i == 200) {
      EXPECT_GT(agent.RemainingDistance(), 3);
    }
  }
  EXPECT_TRUE(Near(agent.object.Position(), {0, 0, 10}, 0.3f));
  EXPECT_EQ(agent.object.Rotation(), Quat());
}

TEST_F(NavigationTest, AnAgentKeepsUpWithAMovingDestination) {
  Building(0, 0, {10, 4, 10});
  auto& agent = Make<NavAgent>({0, 0, -20});
  agent.speed = 6;
  Vec3 target;
  for (int i = 0; i < 600; ++i) {
    // At 60 frames a second the target circles at 24 degrees a second, about 4.2 units at radius
    // 10. The agent's 6 is enough to keep up, provided that a new destination in each frame
    // doesn't hold it back.
    target = Euler(0, i * 0.4f, 0) * Vec3(0, 0, 10);
    agent.SetDestination(target);
    RunFrames();
  }
  EXPECT_LT(Distance(agent.object.Position(), target), 2);
}

// A crowd that closes in on one spot leaves its agents standing inside each other. Their bodies go where they go, so a
// jump would strike whatever stands beside them at the speed of the jump.
TEST_F(NavigationTest, AHuddleComesApartNoFasterThanItsAgentsRun) {
  Refs<NavAgent> agents;
  for (int i = 0; i < 12; ++i) {
    const bool large = i % 3 == 0;
    auto& agent = Make<NavAgent>(Euler(0, i * 30.f, 0) * Vec3(0, 0, large ? 0.5f : 0.1f));
    agent.radius = large ? 1.4f : 0.4f;
    agent.speed = large ? 2.5f : 4;
    agents.push_back(agent);
  }
  for (int step = 0; step < 200; ++step) {
    std::vector<Vec3> before;
    for (const Ref<NavAgent>& agent : agents) before.push_back(agent->object.Position());
    // The agents have no destination, so the movement measured over this step comes from their
    // pushing apart.
    RunSteps();
    for (size_t i = 0; i < agents.size(); ++i) {
      const float speed = Distance(agents[i]->object.Position(), before[i]) / Time::kStep;
      ASSERT_LT(speed, agents[i]->speed * 1.01f) << "agent " << i << " in step " << step;
    }
  }
  for (size_t i = 0; i < agents.size(); ++i) {
    for (size_t j = i + 1; j < agents.size(); ++j) {
      const float apart = Distance(agents[i]->object.Position(), agents[j]->object.Position());
      EXPECT_GT(apart, 0.9f * (agents[i]->radius + agents[j]->radius)) << i << " and " << j;
    }
  }
}

TEST_F(NavigationTest, TheMeshReopensWhereAWallOrObstacleWas) {
  Object& wall = Building(0, 0, {100, 6, 8}).object;
  auto& agent = Make<NavAgent>({0, 0, -10});
  agent.SetDestination({0, 0, 10});
  RunSeconds(4);
  EXPECT_NEAR(agent.object.Position().z, -4.7f, 0.5f);
  // The wall ends at z = 4 and the mesh a little further out, at about 4.7. That is beyond a reach
  // of 3 from the middle, but 1.7 away from z = 3.
  EXPECT_FALSE(NavMesh::SamplePosition(kZero, 3));
  EXPECT_NEAR(NavMesh::SamplePosition({0, 0, 3}, 3).value().z, 4.7f, 0.5f);

  wall.Destroy();
  // The destination set earlier still holds, so the agent goes on by itself once the way is open.
  RunSeconds(8);
  EXPECT_TRUE(Near(agent.object.Position(), {0, 0, 10}, 0.2f));

  Object& ship = At({20, 1, 0});
  ship.Add<NavObstacle>(Vec3(6, 2, 6));
  RunSeconds(0.2);
  EXPECT_FALSE(NavMesh::SamplePosition({20, 0, 0}, 2));
  ship.SetPosition({-20, 1, 0});
  RunSeconds(1);
  EXPECT_TRUE(NavMesh::SamplePosition({20, 0, 0}, 0.05f));
  EXPECT_FALSE(NavMesh::SamplePosition({-20, 0, 0}, 2));
}

}  // namespace
}  // namespace vandrel
