/*
 * Sets the day cycle to chosen points and samples the drawn sky, then fires a beam at a wall and
 * reads its length, its pixels and its life after ending.
 */
#include "packages/beam/beam.h"
#include "packages/sky/sky_cycle.h"
#include "support/picture_test.h"

namespace vandrel {
namespace {

using SkyTest = PictureTest;
using BeamTest = PictureTest;

TEST_F(SkyTest, NightIsDarkIsAnnouncedAndComesEveryDay) {
  camera.clear = Camera::Clear::Sky;
  auto& manager = Make<SkyCycleManager>();
  manager.paused = true;
  std::vector<bool> announced;
  Make<SkyDayNightCycle>().nightChanged.Add([&](bool night) { announced.push_back(night); });
  const auto skyAt = [&](float progress) {
    manager.cycleProgress = progress;
    Draw();
    return At({0, 0.2f, 0});
  };
  // A day is 100 units long, so 195 matches 95 and 250 matches 50. Going from 95 to 195 is night
  // to night and announces nothing.
  const Color noon = skyAt(50), night = skyAt(95);
  EXPECT_LT(night.g, noon.g / 2);
  EXPECT_TRUE(Near(skyAt(195), night));
  EXPECT_TRUE(Near(skyAt(250), noon));
  EXPECT_EQ(announced, (std::vector{true, false}));
}

TEST_F(BeamTest, ItStopsAtAWallAndWindsDownWhenEnded) {
  Make<BoxCollider>({2.5f, 0, 0});
  const Ref<BeamShot> shot = Make<BeamShot>({-5, 0, 0});
  shot->object.LookAlong(kRight);
  RunSeconds(0.5);
  Draw();
  // The wall's near face is at 2.5 - 0.5 = 2, which is 7 from the start at -5.
  EXPECT_NEAR(shot->Reach(), 7, 0.05f);
  EXPECT_GT(At({-1, 0, 0}).b, 0.8f);
  EXPECT_TRUE(Near(At({6, 0, 0}), kBlack));

  shot->object.Get<BeamParameters>()->end = true;
  RunSeconds(0.1);
  EXPECT_TRUE(shot);
  RunSeconds(0.3);
  EXPECT_FALSE(shot);
}

}  // namespace
}  // namespace vandrel
