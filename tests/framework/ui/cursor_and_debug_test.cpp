/*
 * Drives the on-screen cursor, the debug panel and the small developer tools through simulated
 * input. Commands go through the running game, and the checks then read the widgets, the
 * components or the lines the game has logged. Several tools are checked in pairs, once where they
 * should act and once where they should not, so that a tool that acts too often fails as well.
 */
#include "combat/object_has_health_bar.h"
#include "content/screens/kit/kit.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/widgets/slider.h"
#include "framework/data/data_asset_manager.h"
#include "framework/ui/controller/cursor_controller.h"
#include "framework/ui/debug/debug_manager.h"
#include "framework/ui/debug/editing_aids.h"
#include "framework/ui/debug/port_components.h"
#include "framework/ui/debug/testers.h"
#include "framework/ui/language/localize_english.h"
#include "packages/legs/hit_scanner.h"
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

  // Half a second at full stick has to end between 200 and 300, the span of a button 100 wide
  // centred at 250.
  run({"wait 0.1", "pad LeftStick 1 0", "wait 0.5", "pad LeftStick 0 0", "key Space"});
  EXPECT_TRUE(button.IsHovered());
  EXPECT_EQ(clicks, 1);
  // The veil is added last and so lies over the button, which is still under the cursor but must
  // not be clicked.
  Object& veil = AddVeil(screen, "Veil");
  run({"key Space"});
  EXPECT_EQ(clicks, 1);
  veil.Destroy();

  run({"pad LeftStick 1 0", "wait 2", "pad LeftStick 0 0"});
  // Two seconds would carry the cursor further, but it stops at the screen's right edge, 640 from
  // the centre.
  EXPECT_EQ(cursor.cursor->Position(), Vec2(640, 0));
  // The mouse takes the cursor to the middle of the slider, whose range of 0 to 1 makes that 0.5.
  run({"mouse 0.5 0.25", "key Space"});
  EXPECT_NEAR(slider.Value(), 0.5f, 0.01f);

  run({"key Escape", "pad LeftStick 1 0", "wait 0.5"});
  // The mouse left the cursor at x 0, and half a second of full stick does not move it from there.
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
    // Long enough that the timeline cannot end by itself between key presses.
    track->length = 10;
    timeline.Add(std::move(track));
    timeline.object.Add<TimelineTester>();
    // In a debug build the presses play, stop and play again. Otherwise every entry is false and T
    // does nothing.
    for (const bool playing : {debug, false, debug}) {
      game.Do("key T");
      EXPECT_EQ(timeline.IsPlaying(), playing);
    }
  }
}

const SceneRecipe kWorkbench("Test/Workbench", [](Scene&) {});

TEST(DeveloperToolsTest, ADragTurnsTheModelAndTheSwitchTurnsItTheOtherWay) {
  PlayThrough game({.scene = "Test/Workbench"});
  ObjectRotator& rotator = Object::Create("Rotator").Add<ObjectRotator>();
  rotator.target = Scenes::Active().Create("Model", kZero, Euler(10, 20, 0));
  // The second number scales a sideways drag: 128 pixels times 0.25 is 32 degrees, which takes the
  // yaw from 20 to 52. The pitch stays at 10 because the mouse does not move up or down.
  rotator.rotationSpeed = {0.5f, 0.25f};
  const auto drag = [&] {  // 128 pixels to the right.
    for (const char* step : {"mouse 0.5 0.5 left down", "mouse 0.6 0.5", "mouse 0.6 0.5 left up"}) game.Do(step);
  };
  drag();
  EXPECT_TRUE(Near(rotator.target->LocalEulerAngles(), {10, 52, 0}, 0.01f));
  rotator.DirectionChange();
  drag();
  // The same drag now takes the 32 degrees off again, back to 20.
  EXPECT_TRUE(Near(rotator.target->LocalEulerAngles(), {10, 20, 0}, 0.01f));
}

TEST(DeveloperToolsTest, EachProbeActsOnlyOnWhatItIsMeantFor) {
  PlayThrough game({.scene = "Test/Workbench"});

  Object& screen = AddScreen(Object::Create("Screen"));
  Image& swatch = AddIcon(screen, "Gear", Place::Sized(40, 40));
  ImageColorChanger& painter = swatch.object.Add<ImageColorChanger>();
  painter.colorType = ImageColorChanger::ColorType::Green;
  painter.OnChangedColor();
  EXPECT_EQ(swatch.color, Color::Hex(0x92C751));
  // This entry cannot be read as a colour, so the image must keep its green and one message must
  // be logged.
  painter.ColorDictionary[ImageColorChanger::ColorType::Blue] = "blue";
  painter.colorType = ImageColorChanger::ColorType::Blue;
  painter.OnChangedColor();
  EXPECT_EQ(swatch.color, Color::Hex(0x92C751));
  EXPECT_EQ(game.Count("できなかった"), 1);

  Object& crate = Scenes::Active().Create("Crate", {0, 0, 5});
  crate.Add<BoxCollider>();
  ObjectHasHealthBar& health = crate.Add<ObjectHasHealthBar>();
  FireTest& gun = Object::Create("Gun").Add<FireTest>();
  HitScanner& scanner = gun.object.Add<HitScanner>();
  game.Wait(0.05);
  // Both rounds expect 50, for different reasons. The first shot hits the crate ahead and lowers
  // its health, and the second is fired after a quarter turn and must change nothing.
  for (const float expected : {50.f, 50.f}) {
    scanner.Scan();
    gun.Fire();
    EXPECT_EQ(health.HP, expected);
    gun.object.SetLocalEulerAngles({0, 90, 0});  // Now it misses.
  }

  // Two cameras carry the main tag, and the probe must name both of them.
  for (const char* name : {"Eye 1", "Eye 2"})
    Object::Create(name).Add<Camera>().object.SetTag(std::string(Camera::kMainTag));
  Object::Create("Probe").Add<Testes>();
  EXPECT_EQ(game.Count("Name:Eye"), 2);

  const Ref<Object> gamerTag = Object::Create("Gamer Tag");
  gamerTag->Add<XboxGamerTagDisplay>();
  game.RunFrame();
  // The display removes its own object within one frame here.
  EXPECT_FALSE(gamerTag);

  LocalizeCommand& shortcut = Object::Create("Shortcut").Add<LocalizeCommand>();
  std::string fired;
  shortcut.Localize_English.Add([&] { fired += "en "; });
  shortcut.Localize_Japanese.Add([&] { fired += "ja "; });
  game.RunFrame();  // It is stepped from the next frame on.
  for (const char* key : {"key 2", "key 3", "key 1"}) game.Do(key);
  // Three presses give only two events, so one of the keys must do nothing.
  EXPECT_EQ(fired, "ja en ");
}

TEST(DeveloperToolsTest, ThePadProbeNamesAPressOnceNotEachFrameItIsHeld) {
  PlayThrough game({.scene = "Test/Workbench"});
  Object::Create("Pad probe").Add<GamepadInputExample>();
  game.RunFrame();  // It is stepped from the next frame on.
  for (const char* step : {"pad Action2 1", "wait 0.2", "pad Action2 0", "pad DPadLeft 1", "wait 0.1"}) game.Do(step);
  // The button is held for 0.2 seconds, which spans many frames, yet its name is logged once.
  EXPECT_EQ(std::ranges::count(game.lines, std::string("A")), 1);
  EXPECT_EQ(std::ranges::count(game.lines, std::string("十字ボタンの左")), 1);
  EXPECT_GT(game.Count("LeftStick x 0 y 0"), 10) << "and the sticks every frame";
}

}  // namespace
}  // namespace vandrel
