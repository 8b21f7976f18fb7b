#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/storage/store.h"
#include "play/play_through.h"

namespace vandrel {
namespace {

/// Drifts at random while "Jump" is held.
struct Drifter : Component {
  void OnPhysicsStep() override {
    if (Input::Button("Jump").IsPressed()) object.Translate(Random().InsideUnitSphere());
  }
};

const SceneRecipe kDrift("Test/Drift", [](Scene& scene) { scene.Create("Drifter").Add<Drifter>(); });

TEST(Driver, OneSeedAndOneInputGiveOneState) {
  const auto play = [](uint64_t seed) {
    PlayThrough game({.scene = "Test/Drift", .seed = seed});
    for (const char* line : {"wait 0.3", "key Space down", "wait 1", "key Space up", "key Space"}) game.Do(line);
    return game.Do("find Drifter").ToJson() + game.State().ToJson();
  };
  EXPECT_EQ(play(7), play(7));
  EXPECT_NE(play(7), play(8));
}

TEST(Driver, RefusesBadCommands) {
  PlayThrough game({.scene = "Test/Drift"});
  for (const char* line :
       {"dance", "wait", "wait soon", "wait -1", "key Nothing", "key W sideways", "pad Pedal 1", "touch 3 up",
        "find \"open", "spawn Nothing 0 0 0", "load Nowhere", "save Key {", "list all"}) {
    EXPECT_ANY_THROW(game.Do(line)) << line;
  }
}

TEST(Driver, SavedValuesOutliveARestart) {
  PlayThrough game({.scene = "Test/Drift"});
  game.Do("save Numbers [1, 2]");
  game.Do("restart");
  EXPECT_EQ(SaveFile().Load("Numbers", std::vector<int>()), (std::vector{1, 2}));
}

}  // namespace
}  // namespace vandrel
