/*
 * Tests the command driver itself: a seed and a list of commands must fix the outcome, a bad
 * command must throw and change nothing, and waits, warps, clicks and saves must do what was
 * asked. Two small scenes are registered here for it, one whose only object moves by random
 * numbers and one with a list lying under a cover. Comparisons are made on the driver's own JSON
 * answers or on live values read before and after a command.
 */
#include "engine/core/fault.h"
#include "engine/core/random.h"
#include "engine/core/template.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/storage/store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets/scroll_view.h"
#include "framework/scene_name.h"
#include "play/play_through.h"
#include "player/vandrel_manager.h"

namespace vandrel {
namespace {

/// Drifts at random while "Jump" is held.
struct Drifter : Component {
  // A random step is drawn on each physics step, so the final place depends on the seed and on
  // exactly how many steps the button was down.
  void OnPhysicsStep() override {
    if (Input::Button("Jump").IsPressed()) object.Translate(Random().InsideUnitSphere());
  }
};

const SceneRecipe kDrift("Test/Drift", [](Scene& scene) { scene.Create("Drifter").Add<Drifter>(); });

/// A list with an item at its foot, under a cover that no scrolling takes it out from.
const SceneRecipe kCoveredList("Test/Covered List", [](Scene& scene) {
  Object& screen = scene.Create("Screen");
  screen.Add<Canvas>();
  const auto box = [](float y, float height) { return Place::At(Anchor::BottomLeft, {0, y}, {200, height}); };
  Object& view = AddRect(screen, "View", box(300, 200)).object;
  view.Add<UiClip>();
  ScrollView& list = view.Add<ScrollView>();
  // The content is 600 high in a view of 200, so the foot can be out of sight until the list is
  // scrolled.
  list.content = AddRect(view, "Content", Place::At(Anchor::Top, {}, {0, 600}));
  AddRect(list.content->object, "Foot", Place::At(Anchor::Bottom, {}, {0, 50})).object.Add<Image>();
  // Reaches from 0 to 720 and so over the whole view, which lies between 300 and 500. It catches
  // the pointer wherever the foot is scrolled to.
  AddRect(screen, "Cover", box(0, 720)).object.Add<Image>().catchesPointer = true;
});

TEST(Driver, OneSeedAndOneInputGiveOneState) {
  const auto play = [](uint64_t seed) {
    PlayThrough game({.scene = "Test/Drift", .seed = seed});
    for (const char* line : {"wait 0.3", "key Space down", "wait 1", "key Space up", "key Space"}) game.Do(line);
    return game.Do("find Drifter").ToJson() + game.State().ToJson();
  };
  EXPECT_EQ(play(7), play(7));
  // Shows that the seed really has an effect; without it the check above would also pass for a
  // drifter that never moved.
  EXPECT_NE(play(7), play(8));
}

/// What a command could have changed.
std::string Snapshot(PlayThrough& game) {
  // The frame count gives away even a single frame that was run, and the address a replaced
  // application.
  return fmt::format("{} {} {} {}", Time::FrameCount(), static_cast<void*>(&Application::Current()),
                     game.State().ToJson(), game.Do("find \"Free View\"").ToJson());
}

/// Each is wrong in its name, its arguments or what it asks of the scene, and must leave the game as it was.
const std::vector<std::vector<std::string>> kBadLines = {
    {"dance", "state now", "list all", "find \"open"},
    {"view 1 2 3", "view sideways", "spawn Nothing 0 0 0", "thrill 5 extra", "clock 7 extra"},
    {"thrill -1e30", "thrill -1", "thrill 1e30", "clock 1e30", "clock -1", "clock 24.5"},
    {"warp nan 0 0", "warp 0 inf 0", "warp 1e39 0 0", "warp 0 0", "warp 0 0 0 extra", "warp Nowhere", "face Nowhere"},
    {"wait", "wait soon", "wait -1", "wait nan", "wait 1e30", "wait 0.5 extra"},
    {"key Nothing", "key W sideways", "key W down now", "pad Pedal 1", "pad LeftStick 1 0 0", "touch 3 up"},
    {"pad LeftStick 1e30 0", "pad RightStick 0 -1.5", "pad Action1 2", "pad RightTrigger -0.5", "touch -1 0.5 0.5",
     "touch 10 0.5 0.5", "touch 0 1.5 0.5", "touch 0 0.5 -0.1"},
    {"mouse 0.5 0.5 middle down", "type \"hi\" there", "click Nothing", "background now"},
    {"save Key {", "load Nowhere", "load \"City Future\" now", "restart please"}};

TEST(Driver, ABadCommandChangesNothing) {
  PlayThrough game({.scene = "Test/Yard"});
  // Gives Snapshot a free view to look up, so that a bad view command has something it could
  // disturb.
  game.Do("view 0 5 -10 0 0 0");
  // The files are written only by a bad command that acts anyway.
  const std::string& data = game.host.info.dataDirectory;
  std::vector<std::string> lines = {
      fmt::format("spawn \"{}\" 0 0 0 extra", Template::Paths().front()), fmt::format("listen {}/sound.wav -1", data),
      fmt::format("listen {}/sound.wav 2 extra", data), fmt::format("shot {}/picture.png extra", data)};
  // Those that would leave the scene come last.
  for (const auto& group : kBadLines) lines.insert(lines.end(), group.begin(), group.end());
  for (const std::string& line : lines) {
    // Taken anew for each line, so a failure points to the one command that changed something.
    const std::string before = Snapshot(game);
    EXPECT_ANY_THROW(game.Do(line)) << line;
    EXPECT_EQ(Snapshot(game), before) << line;
  }
}

TEST(Driver, RefusesAScreenThatTheDrawingDeviceCannotTake) {
  // The last size has just one huge side, 1 << 20 or 1048576, so each side has to be checked and
  // not only whether both are too big.
  for (const PixelSize size : {PixelSize{40000, 40000}, {100000, 100000}, {64, 1 << 20}}) {
    EXPECT_THROW(Driver({.scene = "Test/Drift", .size = size}), FatalError) << size.width << "x" << size.height;
  }
  // Nor is one that a test asks for later drawn in part.
  PlayThrough game({.scene = "Test/Drift"});
  // The size is changed after a good start, so the refusal has to come from the shot itself.
  game.host.size = {40000, 40000};
  EXPECT_THROW(game.Do(fmt::format("shot {}/picture.png", game.host.info.dataDirectory)), FatalError);
}

TEST(Driver, AClickThatCannotTapLeavesTheListWhereItWas) {
  PlayThrough game({.scene = "Test/Covered List"});
  game.Wait(0.1);
  const float scrolled = FindNamed("View")->Get<ScrollView>()->Position();
  // Trying to reach the foot may scroll the list, but a click that fails must leave the position
  // exactly as it was.
  EXPECT_ANY_THROW(game.Do("click Foot"));
  EXPECT_EQ(FindNamed("View")->Get<ScrollView>()->Position(), scrolled);
}

TEST(Driver, EveryWaitRunsAFrameAndNoMoreThanAsked) {
  PlayThrough game({.scene = "Test/Drift"});
  // At 60 frames a second 0.5 seconds are 30 frames. 0.001 seconds are 0.06 of a frame and 0 are
  // none, yet both still run one.
  for (const auto& [line, frames] : {std::pair{"wait 0", 1}, {"wait 0.001", 1}, {"wait 0.5", 30}, {"wait 1", 60}}) {
    const int64_t start = Time::FrameCount();
    game.Do(line);
    EXPECT_EQ(Time::FrameCount() - start, frames) << line;
  }
}

TEST(Driver, AWarpAsTheFirstCommandIsNotUndoneWhenTheSceneStarts) {
  PlayThrough game({.scene = SceneName::City});
  game.Do("warp 3 1 5");
  game.Wait(0.5);
  const Vec3 place = VandrelManager::VPosition();
  // Only x and z are compared, since the deer is free to fall from the height of 1 it was put at.
  EXPECT_LT(glm::distance(Vec2(place.x, place.z), Vec2(3, 5)), 0.5f) << place.x << ", " << place.z;
}

TEST(Driver, SavedValuesOutliveARestart) {
  PlayThrough game({.scene = "Test/Drift"});
  game.Do("save Numbers [1, 2]");
  game.Do("restart");
  // The default is an empty list, so a value lost in the restart fails the comparison.
  EXPECT_EQ(SaveFile().Load("Numbers", std::vector<int>()), (std::vector{1, 2}));
}

}  // namespace
}  // namespace vandrel
