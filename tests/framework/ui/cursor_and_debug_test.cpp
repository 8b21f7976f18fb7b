#include "content/screens/kit/kit.h"
#include "engine/ui/widgets/slider.h"
#include "framework/data/data_asset_manager.h"
#include "framework/ui/controller/cursor_controller.h"
#include "framework/ui/debug/debug_manager.h"
#include "framework/ui/debug/testers.h"
#include "packages/timeline/timeline.h"
#include "play/play_through.h"

namespace vandrel {
namespace {

TEST(CursorControllerTest, TheStickMovesItTheMouseTakesItAndJumpClicksWhatIsOnTop) {
  PlayThrough game({.scene = "Test/Pause Menu"});
  Object& screen = AddScreen(Object::Create("Screen"));
  int clicks = 0;
  const Button& button = AddButton(screen, "OK", "common.ok", [&] { ++clicks; },
                                   {.place = Place::At(Anchor::Center, {250, 0}, {100, 100})});
  const Slider& slider = AddSlider(screen, "Slider", 0, 1, Place::At(Anchor::Center, {0, 180}, {400, 40}));
  CursorController& cursor = AddIcon(screen, "Cursor", Place::Sized(40, 40)).object.Add<CursorController>();
  cursor.canvas = screen;
  const auto run = [&](std::initializer_list<const char*> steps) {
    for (const char* step : steps) game.Do(step);
  };

  run({"wait 0.1", "pad LeftStick 1 0", "wait 0.5", "pad LeftStick 0 0", "key Space"});
  EXPECT_TRUE(button.IsHovered());
  EXPECT_EQ(clicks, 1);
  Object& veil = AddVeil(screen, "Veil");
  run({"key Space"});
  EXPECT_EQ(clicks, 1);
  veil.Destroy();

  run({"pad LeftStick 1 0", "wait 2", "pad LeftStick 0 0"});
  EXPECT_EQ(cursor.cursor->Position(), Vec2(640, 0));
  run({"mouse 0.5 0.25", "key Space"});
  EXPECT_NEAR(slider.Value(), 0.5f, 0.01f);

  run({"key Escape", "pad LeftStick 1 0", "wait 0.5"});
  EXPECT_NEAR(cursor.cursor->Position().x, 0, 0.01f) << "it rests during a pause";
}

TEST(DebugPanelTest, ShowsTheFrameRateUntilItsSwitchIsFlipped) {
  PlayThrough game({.scene = "Test/HUD", .fps = 30});
  DebugManager::Instance()->DebugActive(true);
  game.Wait(2);
  EXPECT_EQ(game.Do("find FPSUI")["found"][size_t{0}]["text"].Text(), "FPS:30.00");
  game.Do("click \"Debug Toggle\"");
  EXPECT_FALSE(DebugManager::Instance()->DebugMode || DebugManager::Instance()->debugPanel->IsActive());
}

TEST(TimelineTesterTest, TPlaysAndStopsOnlyInADebugBuild) {
  for (const bool debug : {false, true}) {
    PlayThrough game({.scene = "Test/Pause Menu"});
    DataAssetManager::Instance()->vandrelSetting.IsDebug = debug;
    Timeline& timeline = Object::Create("Cut-scene").Add<Timeline>();
    auto track = std::make_unique<TimelineTrack>();
    track->length = 10;
    timeline.Add(std::move(track));
    timeline.object.Add<TimelineTester>();
    for (const bool playing : {debug, false, debug}) {
      game.Do("key T");
      EXPECT_EQ(timeline.IsPlaying(), playing);
    }
  }
}

}  // namespace
}  // namespace vandrel
