// The player's camera in the city's tight spots: it keeps the deer in sight and hides what stands in the way.

#include "engine/render/camera.h"
#include "engine/core/find.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "framework/layers.h"
#include "play/play_through.h"
#include "player/camera/camera_aids.h"
#include "player/camera/v_free_look_camera.h"
#include "player/head_controller.h"
#include "player/vandrel_manager.h"

namespace vandrel {
namespace {

HeadController& Head() { return *VandrelManager::Instance()->HeadControllerScript; }
const Camera& Lens() { return *VandrelManager::Instance()->VandrelCamera; }

/// Why `point` cannot be seen in this frame, or empty when it can: off the screen, too near the lens, or behind
/// something that is drawn.
std::string Unseen(Vec3 point) {
  const Vec3 eye = Lens().object.Position();
  const Vec3 onScreen = Lens().WorldToViewportPoint(point);
  if (onScreen.z < 0.6f || onScreen.x < 0 || onScreen.x > 1 || onScreen.y < 0 || onScreen.y > 1) {
    return fmt::format("off the picture at {}", onScreen);
  }
  constexpr LayerMask kSolid = LayerMask::Of(Layer::Default, Layer::Ground, Layer::Cover);
  for (const RayHit& hit : Physics::RaycastAll(eye, point - eye, Distance(eye, point), kSolid)) {
    const auto drawn = hit.collider->object.Get<Renderer>();
    if (drawn && drawn->Enabled()) return fmt::format("behind {}", hit.collider->object.Path());
  }
  return {};
}

/// The deer stands at `place` and turns to `facing`, and its camera looks that way.
void Stand(PlayThrough& game, Vec3 place, Vec3 facing) {
  game.Do(fmt::format("warp {} {} {}", place.x, place.y, place.z));
  Head().object.LookAlong(Flat(facing));
  Find<VFreeLookCamera>()->Snap(facing);
  game.Wait(0.5);
}

TEST(PlayerCamera, AfterAThrowInTheLaneBetweenTwoTowersHoldingBackKeepsTheDeerInSight) {
  PlayThrough game({.scene = "City Future"});
  VandrelManager::Instance()->IsNoDamage = true;
  game.Wait(1);
  // The lane between the glass tower and the stepped one, facing the stepped one: the camera has the other at its back.
  Stand(game, {0, 0, 72}, kRight);
  game.Do("key F down");
  game.Wait(0.6);
  game.Do("key F up");
  game.Do("key S down");
  for (int frame = 0; frame < 150; ++frame) {
    game.RunFrame();
    ASSERT_EQ(Unseen(Head().object.Position()), "") << "frame " << frame;
    ASSERT_GT(Distance(Lens().object.Position(), Head().headTransform->Position()), 0.5f) << "frame " << frame;
  }
  game.Do("key S up");
}

TEST(PlayerCamera, UnderAShopsAwningTheDeerWalkingUpToTheDoorStaysInSight) {
  PlayThrough game({.scene = "City Future"});
  game.Wait(1);
  const Refs<Object> awnings = FindAllNamed("Awning");
  const auto onAShop =
      std::ranges::find_if(awnings, [](const Ref<Object>& awning) { return awning->Parent()->Name() == "Shop"; });
  ASSERT_NE(onAShop, awnings.end());
  const Object& shop = *(*onAShop)->Parent();
  const Vec3 under = (*onAShop)->Get<Collider>()->GetBounds().Center();
  // Looking down on the deer, as a player does to see where it goes.
  Stand(game, Vec3(under.x, 0, under.z) + shop.Forward() * 2.5f, Normalized(kDown * 1.4f - shop.Forward()));
  game.Do("key W down");
  for (int frame = 0; frame < 90; ++frame) {
    game.RunFrame();
    ASSERT_EQ(Unseen(Head().neckTransform->Position()), "") << "frame " << frame;
  }
  game.Do("key W up");
  EXPECT_LT(Distance(Flat(Head().object.Position()), Flat(under)), 1) << "it got under the awning";
}

TEST(PlayerCamera, TheMenageriesCameraSwingsRoundTheLineUpWithTheMouse) {
  PlayThrough game({.scene = "Test/Menagerie"});
  game.Wait(0.5);
  const Object& eye = Camera::Main()->object;
  const Vec3 pivot = FindNamed("Middle of the line-up")->Position() + kUp * eye.Get<TPVCamera>()->HeightM;
  const Vec3 before = eye.Position();
  game.Do("mouse 0.5 0.5");
  game.Do("mouse 0.55 0.5");
  game.Wait(0.2);
  EXPECT_GT(Distance(eye.Position(), before), 2) << "it swung";
  EXPECT_NEAR(eye.Position().y, before.y, 0.01f) << "only round, as the mouse went only sideways";
  EXPECT_NEAR(Distance(eye.Position(), pivot), 16, 0.01f);
  EXPECT_TRUE(Near(eye.Forward(), Normalized(pivot - eye.Position()), 0.001f)) << "still facing the animals";
}

}  // namespace
}  // namespace vandrel
