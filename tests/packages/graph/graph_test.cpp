#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "packages/graph/agent_states.h"
#include "packages/graph/general_states.h"
#include "support/engine_test.h"

namespace vandrel {
namespace {

class GraphTest : public EngineTest {
 protected:
  GraphState& Logged(const char* name) {
    auto& action = graph.State(name).Add<StateAction>();
    action.onBegin = [this, name] { diary += fmt::format("+{}", name); };
    action.onEnd = [this, name] { diary += fmt::format("-{}", name); };
    return graph.State(name);
  }

  BehaviourGraph& graph = Make<BehaviourGraph>();
  std::string diary;
};

TEST_F(GraphTest, FollowsLinksAndNamesAndEndsEachStateItBegan) {
  Logged("A").After(0.5f, "B");
  auto& passOn = Logged("B").Add<StateAction>();
  passOn.onBegin = [&] {
    passOn.Transition({});
    passOn.Transition("C");
    passOn.Transition("A");
  };
  Logged("C");
  RunSeconds(0.4);
  EXPECT_EQ(diary, "+A");
  RunSeconds(0.2);
  EXPECT_EQ(diary, "+A-A+B-B+C");

  diary.clear();
  passOn.Transition("A");
  EXPECT_FALSE(graph.GoTo("Missing"));
  EXPECT_TRUE(graph.GoTo("C"));
  graph.object.SetActive(false);
  graph.object.SetActive(true);
  RunFrames();
  EXPECT_EQ(diary, "-C+C-C+A");
}

TEST_F(GraphTest, StatesThatPassToEachOtherForEverDoNotHang) {
  graph.State("Ping").Do([this] { graph.GoTo("Pong"); });
  graph.State("Pong").Do([this] { graph.GoTo("Ping"); });
  Logged("Out");
  RunFrames(3);
  graph.GoTo("Out");
  EXPECT_EQ(diary, "+Out");
}

TEST_F(GraphTest, AnAgentChasesWhatASlotNamesThenFleesIt) {
  Object& ground = Scenes::Active().Create("Ground", kDown * 0.5f);
  ground.Add<BoxCollider>(Vec3(60, 1, 60));
  ground.Add<NavMesh>();
  graph.object.Add<NavAgent>();
  auto& agent = graph.object.Add<AgentController>();
  Object& prey = Scenes::Active().Create("Prey", {10, 0, 0});

  Slot<Ref<Object>> found;
  GraphState& chase = graph.State("Chase").Do([&] { found.Set(prey); });
  chase.Add<AgentFollow>().target = found;
  chase.Add<DistanceTransition>(found, 2.f, "Flee");
  auto& escape = Logged("Flee").Add<AgentEscape>();
  escape.target = found;
  escape.safeDistance = 12;

  agent.Stop();
  RunSeconds(1);
  EXPECT_LT(Length(Flat(graph.object.Position())), 0.1f);
  agent.Resume();
  RunSeconds(12);
  EXPECT_EQ(diary, "+Flee");
  EXPECT_GT(Distance(graph.object.Position(), prey.Position()), 12);
}

}  // namespace
}  // namespace vandrel
