// The player's camera in the city's tight spots: it keeps the deer in sight and hides what stands in the way.

#include "engine/render/camera.h"
#include "content/scenes/city/sites.h"
#include "content/vehicles/vehicle_design.h"
#include "engine/core/enum.h"
#include "engine/core/find.h"
#include "engine/core/template.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "framework/layers.h"
#include "play/human_player.h"
#include "play/play_through.h"
#include "player/camera/camera_aids.h"
#include "player/camera/v_free_look_camera.h"
#include "player/head_controller.h"
#include "player/v_hitbox.h"
#include "player/vandrel_manager.h"
#include "vehicles/car_path.h"
#include "vehicles/vehicle_changer.h"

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

/// The renderers of `thing` and below it that are drawn.
long Drawn(const Object& thing) {
  return std::ranges::count_if(thing.GetAllInChildren<Renderer>(), [](const Ref<Renderer>& r) { return r->Enabled(); });
}

/// Whether `thing` stands in front of the lens within `radius` of the line to `point`.
bool Between(const Object& thing, Vec3 point, float radius) {
  const Vec3 eye = Lens().object.Position();
  return std::ranges::any_of(Physics::SphereCastAll(eye, radius, point - eye, Distance(eye, point)),
                             [&](const RayHit& hit) { return hit.collider->object.IsChildOf(thing); });
}

TEST(PlayerCamera, WhatStandsCloseBetweenItAndTheDeerIsHiddenWhateverKindOfThingItIs) {
  PlayThrough game({.scene = "City Future"});
  VandrelManager::Instance()->IsNoDamage = true;
  game.Wait(1);
  const Vec3 lawn = Sites::kPlayerStart.position;
  const auto spawn = [](const char* name) -> Object& {
    Object& thing = Template::At(name).Instantiate({Vec3(0, -50, 0)});
    // Held where it is put.
    for (const Ref<RigidBody>& body : thing.GetAllInChildren<RigidBody>()) body->SetKinematic(true);
    return thing;
  };
  const struct {
    const char* what;
    std::function<Object&()> find;
  } things[] = {
      {"a lamppost", []() -> Object& { return *FindNamed("Street Lamp"); }},
      {"a tree", []() -> Object& { return *FindNamed("Tree"); }},
      {"a television man", [&]() -> Object& { return spawn("Prefabs/Enemies/TVMAN"); }},
      {"a car",
       []() -> Object& {
         const Refs<CarPath> traffic = FindAll<CarPath>();
         CarPath& car = **std::ranges::find_if(traffic, [](const Ref<CarPath>& path) {
           return path->object.Get<VehicleChanger>() && path->object.Name() != "Tram";
         });
         car.Stop();
         car.SetEnabled(false);
         return car.object;
       }},
  };
  for (const auto& thing : things) {
    Stand(game, lawn, kBack);
    game.Wait(1);
    const Vec3 body = VandrelManager::Instance()->VHitboxScript->object.Position();
    const Vec3 back = Normalized(Flat(Lens().object.Position() - body));
    Object& cover = thing.find();
    const Refs<Renderer> drawn = cover.GetAllInChildren<Renderer>();
    ASSERT_FALSE(drawn.empty()) << thing.what;
    // Beside the line to the middle of the deer's body, so near the deer that it hides some of it. Where it stands
    // right in the line of sight, the camera keeps in front of what is solid.
    int inTheWay = 0;
    for (const float aside : {0.3f, 0.4f, 0.5f}) {
      cover.SetPosition(Vec3(body.x, lawn.y, body.z) + back * 1.4f + Cross(kUp, back) * aside);
      game.Wait(0.3);
      if (!Between(cover, body, 0.3f)) continue;
      ++inTheWay;
      EXPECT_EQ(Drawn(cover), 0) << thing.what << " in the way is not drawn at all, " << aside << " m aside";
    }
    ASSERT_GT(inTheWay, 0) << thing.what << " never stood in the way";
    cover.SetPosition(cover.Position() + Cross(kUp, back) * 5);
    game.RunFrame();
    game.RunFrame();
    EXPECT_TRUE(std::ranges::all_of(drawn, [](const Ref<Renderer>& r) { return r->Enabled(); }))
        << thing.what << " is drawn again out of the way";
    cover.SetPosition(cover.Position() + kDown * 100);
  }
}

TEST(PlayerCamera, TheShopWallThatTheHumanHangsFromStaysDrawn) {
  HumanPlayer game(60, "City Future");
  VandrelManager::Instance()->IsNoDamage = true;
  // The market's climbing yard: the west end of the first ledge on its north wall.
  const Refs<Object> yards = FindAllNamed("Climbing yard");
  const Object& yard = **std::ranges::min_element(
      yards, {}, [](const Ref<Object>& yard) { return Distance(Flat(yard->Position()), Vec3(0, 0, -60)); });
  const Vec3 under = yard.TransformPoint({-9, 0, 9.3f});
  Scenes::Active().Create("Under the market's ledge", under);
  game.StandAt("Under the market's ledge", kZero, Yaw(yard.Forward()));
  const auto wall = Physics::Raycast(under + kUp, yard.Forward(), 3, LayerMask::Of(Layer::Default));
  ASSERT_TRUE(wall);
  const Ref<Renderer> front = wall->collider->object.Get<Renderer>();
  ASSERT_TRUE(front);
  game.Hold("W");
  game.Wait(0.6);
  game.Release("W");
  ASSERT_TRUE(game.JumpTo("Climb.Braced"));
  for (int frame = 0; frame < 120; ++frame) {
    game.RunFrame();
    ASSERT_TRUE(front->Enabled()) << wall->collider->object.Path() << " frame " << frame;
  }
  ASSERT_TRUE(game.Push("C", "Climb.Drop from braced"));
}

TEST(PlayerCamera, WhatTheDeerRidesStaysDrawn) {
  for (const CityVehicleType type : {CityVehicleType::Bike_Scooter, CityVehicleType::Car_Bus}) {
    PlayThrough game({.scene = "Test/Car Park"});
    VandrelManager::Instance()->IsNoDamage = true;
    VehicleChanger& vehicle = *FindNamed(EnumName(type))->Get<VehicleChanger>();
    const Vec3 beside = Flat(vehicle.object.Position() + vehicle.object.Right() * (DesignOf(type).size.x / 2 + 1));
    game.Do(fmt::format("warp {} 0.2 {}", beside.x, beside.z));
    game.Wait(0.3);
    game.Do("key E");
    game.Wait(1);
    ASSERT_EQ(VandrelManager::CurrentSTATEValue(), VSTATE::Ride) << EnumName(type);
    const Ref<Object> ridden = vehicle.newObj;
    ASSERT_TRUE(ridden);
    game.Do("pad LeftStick 0 1");
    for (int frame = 0; frame < 120; ++frame) {
      game.RunFrame();
      ASSERT_EQ(Drawn(*ridden), std::ssize(ridden->GetAllInChildren<Renderer>()))
          << EnumName(type) << " frame " << frame;
    }
    game.Do("pad LeftStick 0 0");
  }
}

/// How far `point` is from the segment from `a` to `b`.
float FromSegment(Vec3 point, Vec3 a, Vec3 b) {
  const float along = Clamp01(Dot(point - a, b - a) / Dot(b - a, b - a));
  return Distance(point, Lerp(a, b, along));
}

TEST(PlayerCamera, TheTaggingGullKeepsOutOfItsSightOfTheDeerAndOutOfTheMiddleOfThePicture) {
  PlayThrough game({.scene = "City Future"});
  VandrelManager::Instance()->IsNoDamage = true;
  const Object& gull = *FindNamed("Tagging Gull");
  const Object& body = VandrelManager::Instance()->VHitboxScript->object;
  game.Wait(8);  // Over from the pier.
  ASSERT_LT(Distance(gull.Position(), body.Position()), 5) << "it tags along";
  // Walking and running about, with the camera swung round and back.
  for (const std::vector<std::string>& keys :
       std::vector<std::vector<std::string>>{{"W"}, {"W", "L"}, {"L"}, {"S", "J"}, {"D"}, {"J"}, {"W", "Left Shift"}}) {
    const auto press = [&](std::string_view state) {
      for (const std::string& key : keys) game.Do(fmt::format("key \"{}\" {}", key, state));
    };
    press("down");
    for (int frame = 0; frame < 90; ++frame) {
      game.RunFrame();
      const Vec3 eye = Lens().object.Position();
      for (const Vec3& subject : {Head().headTransform->Position(), body.Position()}) {
        ASSERT_GT(FromSegment(gull.Position(), eye, subject), 0.8f) << keys.back() << ", frame " << frame;
      }
      const Vec3 seen = Lens().WorldToViewportPoint(gull.Position());
      ASSERT_FALSE(seen.z > 0 && std::abs(seen.x - 0.5f) < 0.1f && std::abs(seen.y - 0.5f) < 0.2f)
          << fmt::format("in the middle of the picture at {}, ", seen) << keys.back() << ", frame " << frame;
    }
    press("up");
  }
  EXPECT_LT(Distance(gull.Position(), body.Position()), 5) << "it still tags along";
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
