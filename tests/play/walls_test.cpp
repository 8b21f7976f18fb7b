/*
 * Checks which surfaces of the world the deer's neck can take hold of, and which ones block a body
 * or merely show up in a ray. Most of the tests share a fixture that runs the future city with
 * damage switched off. They either warp the deer and aim its camera, then hold F, or cast rays
 * straight at a building or a tree. The last one starts a game of its own, since it plays in
 * space.
 */
#include "engine/core/find.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "framework/layers.h"
#include "play/play_through.h"
#include "player/camera/v_free_look_camera.h"
#include "player/head_controller.h"
#include "player/ray_controller.h"
#include "player/vandrel_manager.h"

namespace vandrel {
namespace {

/// What the player's camera keeps out of and the deer's head takes hold of.
constexpr LayerMask kWalls = LayerMask::Of(Layer::Default, Layer::Ground, Layer::Ledge);

class Walls : public testing::Test {
 protected:
  // The member game is built before this body runs, so the scene is loaded and the manager exists
  // by the time it is used.
  Walls() {
    VandrelManager::Instance()->IsNoDamage = true;
    game.Wait(0.5);
  }

  PlayThrough game{{.scene = "City Future"}};
};

/// Where the deer stands and which way it looks, up from level, at a wall that a player meets.
struct Approach {
  // Compared with the full path of the object the neck would stick to, not just with its name.
  const char* wall;
  Vec3 from;
  float yaw, pitch;
};

TEST_F(Walls, TheHangarsAndTheArenasWallsTakeTheNeckAndHaulTheDeerUpToItsHead) {
  const Approach approaches[] = {
      {"Airstrip/Hangar", {-60, 0.3f, 158}, 0, 30},
      {"Airstrip/Hangar", {-32, 0.3f, 192}, 180, 30},
      {"Airstrip/Hangar", {-80, 0.3f, 175}, 90, 25},
      {"Arena/Grandstand", {90, 0.3f, 146}, 180, 30},
      // From across the road, straight at each hangar's door: no lamp stands in the way.
      {"Airstrip/Hangar", {-60, 0.3f, 146}, 0, 5},
      {"Airstrip/Hangar", {-32, 0.3f, 146}, 0, 5},
      {"Arena/Grandstand", {90, 0.3f, 112}, 0, 15},
      {"Arena/Arena Arch", {82, 0.3f, 30}, 0, 30},
  };
  const HeadController& head = *VandrelManager::Instance()->HeadControllerScript;
  const auto neck = [&] { return Distance(head.headTransform->Position(), head.neckTransform->Position()); };
  for (const Approach& approach : approaches) {
    SCOPED_TRACE(fmt::format("{} from {}", approach.wall, approach.from));
    game.Do(fmt::format("warp {} {} {}", approach.from.x, approach.from.y, approach.from.z));
    // The pitch is negated because a negative turn about the x axis looks up: 30 gives a direction
    // that rises by half its length.
    Find<VFreeLookCamera>()->Snap(Euler(-approach.pitch, approach.yaw, 0) * kForward);
    game.Wait(0.3);
    // Must stop the test on failure, as the next line follows stickObj.
    ASSERT_TRUE(head.RayCTRL->IsStickable());
    EXPECT_EQ(head.RayCTRL->stickObj->Path(), approach.wall);
    // Copied before F is pressed, so the deer's final height is compared with the point first
    // aimed at.
    const float height = head.RayCTRL->stickPosi.y;
    game.Do("key F down");
    EXPECT_TRUE(game.WaitUntil([&] { return head.IsStuck(); }, 1.5));
    EXPECT_TRUE(game.WaitUntil([&] { return neck() < 1.5f; }, 6)) << "hauled up to its head";
    EXPECT_GT(VandrelManager::VPosition().y, height - 2.5f);
    // Lets go and leaves the wall, so that the next approach starts with no key held.
    game.Do("key F up");
    game.Do("key Space");
    game.Wait(0.5);
  }
}

TEST_F(Walls, ATowersLobbyStandsOutAsSolidAsItLooks) {
  const Ref<Object> tower = FindNamed("Office Tower");
  ASSERT_TRUE(tower);
  // How far in front of the tower's middle a level ray along its front meets it, at a height above its foot.
  const auto face = [&](float height) {
    const Vec3 from = tower->Position() + tower->Forward() * 30 + kUp * height;
    const auto hit = Physics::Raycast(from, -tower->Forward(), 30, kWalls, Triggers::Ignore);
    EXPECT_TRUE(hit && &hit->collider->object == tower.Get()) << height;
    // The distance is measured from the tower's middle: a ray that travels 22 of its 30 units
    // gives 8. The height adds nothing, being at right angles to the front. A miss gives 0 after
    // the failed check above.
    return hit ? Dot(hit->point - tower->Position(), tower->Forward()) : 0;
  };
  // The upper wall is the reference for the two lower heights. At 1.5 the face must stand 0.04 to
  // 0.06 further out than here.
  const float shaft = face(6);
  EXPECT_NEAR(face(1.5f), shaft + 0.05f, 0.01f) << "the stone of the ground floor";
  EXPECT_NEAR(face(3.3f), shaft + 0.3f, 0.01f) << "the course over it";
}

TEST_F(Walls, AStreetTreesLeavesLetTheDeerAndTheCameraThroughButAreFound) {
  const Refs<Object> trees = FindAllNamed("Tree");
  // Several objects may be called "Tree"; the path picks one that stands in the streets.
  const auto street =
      std::ranges::find_if(trees, [](const Ref<Object>& tree) { return tree->Path() == "Streets/Tree"; });
  ASSERT_NE(street, trees.end());
  const Object& tree = **street;
  // A metre into the leaves from the top, above the trunk.
  const Bounds whole = tree.Get<Renderer>()->WorldBounds();
  const Vec3 leaves{whole.Center().x, whole.max.y - 1, whole.Center().z};

  // Across the leaves, clear of the trunk.
  const Vec3 from = leaves + kLeft * whole.Size().x, to = leaves + kRight * whole.Size().x;
  EXPECT_FALSE(Physics::Linecast(from, to, kWalls, Triggers::Ignore)) << "nothing there to bump into";
  // The same line and layers, but without Triggers::Ignore; that is the whole difference between
  // passing through the leaves and finding them.
  const auto seen = Physics::RaycastAll(from, to - from, Distance(from, to), kWalls);
  EXPECT_TRUE(std::ranges::any_of(seen, [&](const RayHit& hit) { return &hit.collider->object == &tree; }))
      << "the camera, and the neck, find them";

  // Set 0.8 to the side so that the deer falls through the leaves and not onto the middle, where
  // the trunk is.
  const Vec3 above = Vec3(leaves.x, whole.max.y + 1, leaves.z) + kRight * 0.8f;
  game.Do(fmt::format("warp {} {} {}", above.x, above.y, above.z));
  EXPECT_TRUE(game.WaitUntil([] { return VandrelManager::VPosition().y < 1.5f; }, 3))
      << "it drops through to the ground";
  // Looks again half a second later, to see that the deer has come to rest on the ground in its
  // normal state.
  game.Wait(0.5);
  EXPECT_EQ(VandrelManager::CurrentSTATEValue(), VSTATE::Normal);
  EXPECT_LT(VandrelManager::VPosition().y, 1.5f);
}

TEST(MoonsEdge, TheNeckFindsNothingToTakeInItsUnseenWall) {
  PlayThrough game({.scene = "Space"});
  game.Wait(0.5);
  game.Do("key Escape");
  VandrelManager::Instance()->IsNoDamage = true;
  game.Wait(1);
  game.Do("warp 0 1 32");
  game.Do("face \"Edge Wall\"");
  game.Wait(0.3);
  EXPECT_FALSE(VandrelManager::Instance()->HeadControllerScript->RayCTRL->IsStickable()) << "only stars ahead";
  // Held, not tapped, for the full second, so the checks below cover a neck that had time to reach
  // out.
  game.Do("key F down");
  game.Wait(1);
  EXPECT_EQ(VandrelManager::CurrentSTATEValue(), VSTATE::Normal);
  EXPECT_FALSE(VandrelManager::Instance()->HeadControllerScript->IsStuck());
}

}  // namespace
}  // namespace vandrel
