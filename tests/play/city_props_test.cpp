/*
 * Drives the deer through the city scene with text commands and checks how the people, vehicles
 * and props around it respond. The usual path is a command such as a warp, key, pad or mouse press
 * through `game.Do`, then game time let pass with `Wait` or `RunFrame`, then values read straight
 * from the live objects. The wait belongs between the two, because followers, materials and
 * animations catch up over time. Each fixture test has its own `PlayThrough`, so nothing moved or
 * broken in one is carried into the next by the scene.
 */
#include "combat/damage_manager.h"
#include "content/scenes/city/layout.h"
#include "content/scenes/city/sites.h"
#include "engine/animation/animator.h"
#include "engine/core/find.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "framework/layers.h"
#include "framework/props/scene_props.h"
#include "framework/save/save_key_utility.h"
#include "framework/scene_name.h"
#include "play/play_through.h"
#include "player/head_controller.h"
#include "player/skins/v_mesh.h"
#include "player/v_hitbox.h"
#include "player/vandrel_manager.h"
#include "world/effects/shader_feeds.h"
#include "world/environment_props.h"
#include "world/followers.h"
#include "world/gimmicks/prop_gimmicks.h"
#include "world/gimmicks/zebra_skin.h"

namespace vandrel {
namespace {

// Goes through the manager on every call and keeps no reference, because a test may load scenes in
// between, as the news drone's does, and must then reach the new deer.
Object& HitBox() { return VandrelManager::Instance()->VHitboxScript->object; }

class CityProps : public testing::Test {
 protected:
  // `game` is built before this body runs, so every test starts half a second into the scene.
  // Times in the tests count from there: the tyres, for instance, are judged after 6.5 seconds in
  // all.
  CityProps() { game.Wait(0.5); }

  // Only x and z of the point are used; the height is fixed at 0.3. Callers can therefore pass
  // another object's position plus an offset without minding its y. A test that needs another
  // height sends its own warp command.
  void Warp(Vec3 at) { game.Do(fmt::format("warp {} 0.3 {}", at.x, at.z)); }

  PlayThrough game{{.scene = "City Future"}};
};

TEST_F(CityProps, TheCowByTheBarbecueBecomesBeefWhereItStood) {
  Object& cow = *FindNamed("Waiting Cow");
  // The beef starts inactive, as is asserted below, so the search has to include inactive objects.
  Object& beef = *FindNamed("Beef", Inactive::Include);
  const Vec3 stood = cow.Position();
  ASSERT_FALSE(beef.IsActive());
  // Twenty blows at 0.3 seconds apart bound the loop to six seconds. It stops early once the cow
  // is switched off, and if that never happens the check on `ActiveSelf` below reports it.
  for (int blows = 0; blows < 20 && cow.ActiveSelf(); ++blows) {
    DamageManager::DamageFromDeer(*cow.Get<Collider>(), VAttackType::DesertEagle, stood + kUp);
    game.Wait(0.3);
  }
  game.Wait(1);
  EXPECT_FALSE(cow.ActiveSelf());
  EXPECT_TRUE(beef.IsActive());
  EXPECT_EQ(beef.Parent(), nullptr) << "it is left behind, not hidden with the cow";
  EXPECT_LT(Distance(Flat(beef.Position()), Flat(stood)), 1.5f);
}

TEST_F(CityProps, TheTyresRollOffUprightAndThenSleep) {
  std::vector<Object*> tyres;
  // Keeps the objects rather than the components that they were found by, so the checks after the
  // wait do not depend on those components.
  for (const Ref<BodyFix>& fix : FindAll<BodyFix>()) tyres.push_back(&fix->object);
  // Without this count an empty list would pass, since the loop below would check nothing.
  ASSERT_EQ(tyres.size(), 4u);
  game.Wait(6);
  for (Object* tyre : tyres) {
    EXPECT_FALSE(tyre->Get<RigidbodySleep>()) << "its sleep is done";
    EXPECT_GT(tyre->Position().x, 70) << "it rolled along the quay";
    // Upright here means that the tyre's forward axis is level. A y of 0.02 on a unit vector is a
    // tilt of about 1.1 degrees.
    EXPECT_NEAR(tyre->Forward().y, 0, 0.02f) << "it stands upright";
  }
}

TEST_F(CityProps, TheDiggersWheelTurnsBackwardsOnItsAxle) {
  const Object& wheel = *FindNamed("Bucket Wheel");
  // A point fixed in the wheel's own space, taken before and after the wait: what it moves by in
  // the world is due to the wheel's turning.
  const Vec3 bucket = wheel.TransformPoint(kUp * 2);
  game.Wait(1);
  const Vec3 turned = wheel.TransformPoint(kUp * 2);
  // In a turn about an axis no point moves along that axis, so the movement must have no part
  // along the parent's right.
  EXPECT_NEAR(Dot(turned - bucket, wheel.Parent()->Right()), 0, 0.01f) << "about its axle";
  // The angle between two directions carries no sign, so this gives the speed only. The next check
  // settles which way the wheel goes.
  EXPECT_NEAR(Angle(bucket - wheel.Position(), turned - wheel.Position()), 25, 1) << "25 degrees a second";
  EXPECT_LT(Dot(turned - bucket, wheel.Parent()->Forward()), 0) << "the top goes back";
}

TEST_F(CityProps, TheHutWallsOpenWhereTheDeerIs) {
  Warp({100, 0, -157.5f});
  game.Wait(0.3);
  const Ref<MeshRenderer> walls = FindNamed("Harbour Master's Hut")->Get<MeshRenderer>();
  EXPECT_LT(Distance(Vec3(walls->SharedMaterial()->GetVector("_ObjectPosition")), HitBox().Position()), 0.01f);
}

TEST_F(CityProps, TheFindingLineWidensWithTheDeersDistance) {
  const Ref<Object> box = FindNamed("Finding Line");
  ASSERT_TRUE(box);
  // Reads the material afresh at each call. The first result has to be stored before the second
  // warp, because the same property is then measured again for the greater distance.
  const auto width = [&] { return box->Get<MeshRenderer>()->SharedMaterial()->GetFloat("_LineSize"); };
  Warp(box->Position() + Vec3(0, 0, 3));
  game.Wait(0.2);
  const float near = width();
  Warp(box->Position() + Vec3(0, 0, 45));
  game.Wait(0.2);
  EXPECT_GT(width(), near + 0.2f);
}

TEST_F(CityProps, ThePromoterKeepsBesideTheDeerOutsideTheSiteAndPointsItIn) {
  constexpr Vec3 kSite{-60, 0, -120};
  Object& promoter = *FindNamed("Site Promoter");
  const Vec3 before = promoter.Position();
  // North of the site, with the camera behind the deer to the south: the way out from the site is the deer's far side.
  Warp({-60, 0, -96});
  // Time for him to walk round; his place is judged only once he has had the chance to arrive.
  game.Wait(5);
  const Vec3 deer = Flat(HitBox().Position());
  EXPECT_GT(Distance(promoter.Position(), before), 20) << "it came round the site";
  // Read from the component, so that the test still holds when the distance is tuned.
  const float keepOff = Find<DevelopingArea>()->distance;
  // The expected spot lies on the line from the site through the deer, `keepOff` beyond the deer.
  // With the deer at (-60, -96) and the site at (-60, -120) the direction is (0, 0, 1), which
  // gives (-60, -96 + keepOff).
  EXPECT_LT(Distance(Flat(promoter.Position()), deer + Normalized(deer - kSite) * keepOff), 0.5f);
  const Object& sign = *promoter.FindChild("Pointing Sign");
  // The dot product of two unit vectors is the cosine of the angle between them, so 0.99 lets the
  // sign point about 8 degrees off.
  EXPECT_GT(Dot(Normalized(Flat(sign.Forward())), Normalized(kSite - Flat(sign.Position()))), 0.99f);
}

/// How far the promoter's chest is from the camera's line of sight to the deer's back.
float PromotersClearance() {
  const Vec3 eye = Camera::Main()->object.Position(), deer = HitBox().Position();
  const Vec3 chest = FindNamed("Promoter")->Position() + kUp * 1.2f;
  // The fraction of the way from the eye to the deer at which the sight line passes nearest to the
  // chest. With the deer 4 ahead and the chest 2 ahead and 1 aside it is 8 / 16 = 0.5, and the
  // clearance is 1. Clamping measures to an end of the line when the chest lies beyond it. The eye
  // and the deer must be apart, as the divisor is their squared distance.
  const float along = Clamp01(Dot(chest - eye, deer - eye) / Dot(deer - eye, deer - eye));
  return Distance(chest, Lerp(eye, deer, along));
}

TEST_F(CityProps, ThePromoterKeepsOutOfTheCamerasSightOfTheDeerAndWalksAlong) {
  Object& promoter = *FindNamed("Promoter");
  Animator& legs = *promoter.Get<Animator>();
  const auto clearance = PromotersClearance;
  game.Wait(4);
  EXPECT_GT(clearance(), 1) << "in the opening frame";
  for (const char* key : {"W", "A", "S", "D"}) {
    game.Do(fmt::format("key {} down", key));
    // Starts anew for each key, and the peak of the eight looks is what counts, so the slow first
    // steps after a change of direction do not fail the check.
    float fastest = 0;
    for (int look = 0; look < 8; ++look) {
      game.Wait(0.25);
      EXPECT_GT(clearance(), 1) << "running with " << key;
      fastest = Max(fastest, legs.GetFloat("Speed"));
    }
    game.Do(fmt::format("key {} up", key));
    EXPECT_GT(fastest, 2) << "his legs keep up when running with " << key;
    // Lets things come to rest after the key is released, so that each direction is judged from a
    // standstill.
    game.Wait(1.5);
  }
}

TEST_F(CityProps, ThePromoterWalksTheGroundWhateverTheDeerDoes) {
  Object& feet = *FindNamed("Promoter");
  // Casts from high above his feet against the ground layer alone, so roofs and props on other
  // layers do not count as ground. The result is positive when he floats and negative when he has
  // sunk; with no ground below it is infinite, which fails every check that uses it.
  const auto aboveGround = [&] {
    const auto ground = Physics::Raycast(feet.Position() + kUp * 100, kDown, 200, LayerMask::Of(Layer::Ground));
    return ground ? feet.Position().y - ground->point.y : kInfinity;
  };
  Warp({-86, 0, -125});
  game.Wait(4);
  const auto keepsToTheGround = [&](const std::string& what, float seconds) {
    float worst = 0;
    for (float waited = 0; waited < seconds; waited += 0.1f) {
      game.Wait(0.1);
      // Keeps the reading furthest from zero with its sign, so that a failure tells floating from
      // sinking. Readings of 0.02, -0.08 and 0.05 leave -0.08, which is outside the 0.05 allowed.
      if (std::abs(aboveGround()) > std::abs(worst)) worst = aboveGround();
    }
    EXPECT_NEAR(worst, 0, 0.05f) << what;
  };
  EXPECT_NEAR(aboveGround(), 0, 0.05f) << "standing beside the deer";
  // The same spot as before but 30 up, which `Warp` cannot do with its fixed height.
  game.Do("warp -86 30 -125");
  keepsToTheGround("while the deer falls from a roof's height", 3);
  // Asserted together with the state below, because the four seconds that follow only mean
  // something if the deer really is a ragdoll.
  ASSERT_TRUE(HitBox().Get<VHitbox>()->GetDamage(1, true));
  game.Wait(0.1);
  ASSERT_EQ(VandrelManager::CurrentSTATEValue(), VSTATE::Ragdoll);
  keepsToTheGround("while the deer is flung and lies", 4);
}

TEST_F(CityProps, ThePromoterMakesWayForTheCameraAsItTurnsAndAsTheDeerMakesForTheSite) {
  // Facing the site, the deer has the camera on the side that he keeps to.
  Warp({-100, 0, -128});
  game.Do("face \"Developing Area\"");
  game.Wait(3);
  // While the camera is nudged round the deer, he walks round the deer's far side rather than across the sight.
  for (const char* key : {"L", "J"}) {
    // Twelve nudges with four looks of 0.1 seconds each watch him for 4.8 seconds per key, during
    // the turning as well as after it.
    for (int nudge = 0; nudge < 12; ++nudge) {
      game.Do(fmt::format("key {}", key));
      for (int look = 0; look < 4; ++look) {
        game.Wait(0.1);
        EXPECT_GT(PromotersClearance(), 1.2f) << "turning the camera with " << key << " " << nudge;
      }
    }
  }
  game.Do("key W down");
  for (int look = 0; look < 10; ++look) {
    game.Wait(0.25);
    EXPECT_GT(PromotersClearance(), 2.5f) << "after " << (look + 1) * 0.25f << " s";
  }
  game.Do("key W up");
}

/// The nearest that two segments come to each other, by sampling the first.
float SegmentsApart(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
  float nearest = kInfinity;
  for (int i = 0; i <= 20; ++i) {
    // Takes 21 points from `a` to `b`, both ends included, and finds the nearest point of the
    // other segment to each. The result can exceed the true distance but never fall below it. On a
    // segment 1.3 long the points are 0.065 apart, so the excess is at most 0.0325. `c` and `d`
    // must differ, as their squared distance is a divisor.
    const Vec3 p = Lerp(a, b, i / 20.f);
    const float along = Clamp01(Dot(p - c, d - c) / Dot(d - c, d - c));
    nearest = Min(nearest, Distance(p, Lerp(c, d, along)));
  }
  return nearest;
}

TEST_F(CityProps, ThePromoterGoesRoundStallsAndShopsAndKeepsHisSignOutOfTheCamerasSight) {
  const Object& promoter = *FindNamed("Promoter");
  const Object& sign = *FindNamed("Pointing Sign");
  constexpr LayerMask kSolid = LayerMask::Of(Layer::Default);
  // Gives the path of a solid that he stands in, or an empty string, so that a failure names the
  // obstacle. The capsule leaves at least 0.35 free above his feet, so the floor and low edges do
  // not count.
  const auto inside = [&] {
    const Vec3 feet = promoter.Position();
    const Refs<Collider> solids =
        Physics::OverlapCapsule(feet + kUp * 0.6f, feet + kUp * 1.5f, 0.25f, kSolid, Triggers::Ignore);
    return solids.empty() ? std::string() : solids.front()->object.Path();
  };
  const auto signClearance = [&] {
    const Vec3 eye = Camera::Main()->object.Position();
    const Vec3 tip = sign.TransformPoint({0, 0, 0.75f}), tail = sign.TransformPoint({0, 0, -0.55f});
    const Vec3 head = VandrelManager::Instance()->HeadControllerScript->headTransform->Position();
    // The sign is treated as a line from tail to tip and must clear two sight lines, to the deer's
    // body and to its head; the nearer one decides.
    return Min(SegmentsApart(tail, tip, eye, HitBox().Position()), SegmentsApart(tail, tip, eye, head));
  };
  // Along the stalls on the plaza's east side and back, with the camera turned about on the way.
  Warp({12.5f, 0, -9});
  game.Do("face \"Town Hall\"");
  game.Wait(4);
  for (const char* keys : {"W", "W L", "W J", "S", "W D", "W A"}) {
    // Each letter is a key to hold and spaces only separate them, so "W L" holds both at once. The
    // loop after the looks releases the same keys, or they would stay down in the next case.
    for (const char key : std::string_view(keys)) {
      if (key != ' ') game.Do(fmt::format("key {} down", key));
    }
    for (int look = 0; look < 12; ++look) {
      game.Wait(0.15);
      EXPECT_EQ(inside(), "") << "walking with " << keys << " " << look;
      EXPECT_GT(signClearance(), 0.6f) << "walking with " << keys << " " << look;
      EXPECT_GT(Distance(sign.Position(), Camera::Main()->object.Position()), 2.5f)
          << "not filling the edge of the picture, walking with " << keys << " " << look;
    }
    for (const char key : std::string_view(keys)) {
      if (key != ' ') game.Do(fmt::format("key {} up", key));
    }
  }
}

/// What the promoter, his sign and its pole take up.
Bounds PromotersBounds() {
  Bounds bounds;
  for (const char* part : {"Site Promoter", "Sign Pole"}) {
    // A box around all the parts reaches at least as near to the camera, and covers at least as
    // much of the picture, as the parts themselves, so the limits checked against it err on the
    // strict side.
    for (const Ref<Renderer>& renderer : FindNamed(part)->GetAllInChildren<Renderer>()) {
      bounds.Include(renderer->WorldBounds());
    }
  }
  return bounds;
}

TEST_F(CityProps, ThePromoterStaysAReadableWayOffInThePictureAsTheDeerRunsJumpsAndTheCameraTurns) {
  game.Wait(2.5);
  // Each a few seconds of play with the gamepad: the controls set, then let go.
  const std::vector<std::vector<std::string>> play = {
      {"RightStick 1 0"},
      {"LeftStick 0 1"},
      {"LeftStick 0 1", "RightStick -1 0"},
      {"LeftStick 0 1", "LeftTrigger 1"},
      {"RightStick 1 0"},
      {"LeftStick 1 0", "LeftTrigger 1"},
      {"LeftStick 0 -1"},
      {"LeftStick -1 0.5", "Action1 1"},
      {"RightStick -1 0.3"},
      {"LeftStick 0 1", "LeftBumper 1"},
      {"LeftStick 0.7 0.7", "LeftTrigger 1", "RightStick 0.6 0"},
  };
  float nearest = kInfinity, largest = 0;
  for (size_t step = 0; step < play.size(); ++step) {
    for (const std::string& control : play[step]) game.Do("pad " + control);
    for (int look = 0; look < 50; ++look) {
      // Of the 50 looks at 0.05 seconds, the first 30 have the controls held for 1.5 seconds; the
      // last second watches what happens once they are let go.
      if (look == 30) {
        for (const std::string& control : play[step]) {
          // The name is what stands before the first space. A stick has two axes and a trigger or
          // button one value, so "LeftStick 0 1" is released by "LeftStick 0 0" and "LeftTrigger
          // 1" by "LeftTrigger 0".
          const std::string name = control.substr(0, control.find(' '));
          game.Do("pad " + name + (name.ends_with("Stick") ? " 0 0" : " 0"));
        }
      }
      game.Wait(0.05);
      const Camera& camera = *Camera::Main();
      const Bounds bounds = PromotersBounds();
      // Must come before the rectangle is dereferenced below. While he is out of the picture there
      // is nothing to judge.
      if (!camera.Sees(bounds)) continue;
      const Vec3 eye = camera.object.Position();
      const Rect covered = *camera.ViewportRectOf(bounds);
      // Viewport coordinates run from 0 to 1, so width times height is the share of the picture:
      // 0.2 by 0.25 is 0.05, which is already too much.
      const float share = covered.Size().x * covered.Size().y;
      const float near = Distance(bounds.ClosestPoint(eye), eye);
      nearest = Min(nearest, near);
      largest = Max(largest, share);
      EXPECT_GT(near, 4.5f) << "step " << step << " at " << look * 0.05f << " s";
      EXPECT_LT(share, 0.05f) << "step " << step << " at " << look * 0.05f << " s";
    }
  }
  // Puts the extremes in the test's report even when it passes, which shows how much margin is
  // left. Infinity and 0 would mean that he was not in the picture at any look.
  RecordProperty("nearest", fmt::format("{}", nearest));
  RecordProperty("largest", fmt::format("{}", largest));
}

TEST_F(CityProps, TheDeerStepsOverTheFountainsRimAndWadesInItsWater) {
  const Object& fountain = *FindNamed("Fountain");
  Warp(fountain.Position() + Vec3(7, 0, 1));
  game.Do("face Fountain");
  game.Wait(2);
  game.Do("key W down");
  game.Wait(1.5);
  game.Do("key W up");
  game.Wait(1);
  const Vec3 deer = HitBox().Position();
  EXPECT_LT(Distance(Flat(deer), Flat(fountain.Position())), 3.5f) << "it walked into the basin";
  // Ignoring triggers, the ray stops at the first solid surface under the deer.
  const auto underfoot = Physics::Raycast(deer, kDown, 3, LayerMask::Of(Layer::Default), Triggers::Ignore);
  ASSERT_TRUE(underfoot);
  EXPECT_EQ(&underfoot->collider->object, &fountain);
  // The water lies 0.3 m above the floor, so standing on the floor it is in up to its shins.
  EXPECT_LT(underfoot->point.y - fountain.Position().y, 0.1f) << "it stands on the basin's floor";
}

TEST_F(CityProps, TheZebrasStripesScrollAndWrap) {
  const Ref<ZebraSkin> stripes = Find<ZebraSkin>();
  ASSERT_TRUE(stripes);
  const Ref<SkinnedMeshRenderer> skin = stripes->object.Get<SkinnedMeshRenderer>();
  ASSERT_TRUE(skin->SharedMaterial()->GetTexture());
  const float first = skin->SharedMaterial()->textureOffset.x;
  game.Wait(2);
  const float later = skin->SharedMaterial()->textureOffset.x;
  EXPECT_NE(first, later);
  EXPECT_GE(later, 0);
  // The offset has to stay between 0 and the loop length, however often it has wrapped.
  EXPECT_LE(later, stripes->loopOffset);
}

TEST_F(CityProps, ALittlePersonRidesTheRaccoonInTheDeersPlace) {
  Object& parts = *FindNamed("Little Rider")->FindChild("Parts");
  // The first part stands for the whole rider, and is looked up at each call because it is
  // switched on and off during the test.
  const auto riderShown = [&] { return parts.Child(0).ActiveSelf(); };
  const VMesh& deer = *VandrelManager::Instance()->VMeshScript;
  ASSERT_FALSE(riderShown());
  Warp(FindNamed("Raccoon")->Position() + kRight * 2.5f);
  game.Wait(0.3);
  game.Do("key E");
  game.Wait(1.5);
  // The same key gets on and off, so the state is asserted here before it is pressed again.
  ASSERT_EQ(VandrelManager::CurrentSTATEValue(), VSTATE::Ride);
  EXPECT_TRUE(riderShown());
  EXPECT_FALSE(deer.RideSMR->object.ActiveSelf()) << "the deer is gone";
  game.Do("key E");
  game.Wait(1);
  EXPECT_NE(VandrelManager::CurrentSTATEValue(), VSTATE::Ride);
  EXPECT_FALSE(riderShown());
  EXPECT_TRUE(deer.NormalSMR->object.ActiveSelf()) << "the deer is back";
}

TEST_F(CityProps, TheMascotFlashesOnceAnyoneClicks) {
  const Ref<GamingFlash> flash = Find<GamingFlash>();
  ASSERT_TRUE(flash);
  const Ref<SkinnedMeshRenderer> skin = flash->object.Get<SkinnedMeshRenderer>();
  game.Wait(1);
  EXPECT_NE(skin->SharedMaterial(), flash->material) << "nothing before the first click";
  // A click is a press and a release, sent as two commands at the same point.
  game.Do("mouse 0.5 0.4 left down");
  game.Do("mouse 0.5 0.4 left up");
  game.Wait(0.5);
  EXPECT_EQ(skin->SharedMaterial(), flash->material);
  const Color first = flash->material->GetColor();
  game.Wait(0.5);
  EXPECT_NE(flash->material->GetColor(), first);
}

TEST_F(CityProps, TheLinerKeepsAbreastOfTheDeerAndAGullTagsAlongOverItsHead) {
  const Object& liner = *FindNamed("Liner");
  const Object& gull = *FindNamed("Tagging Gull");
  // Only x may follow the deer, so z is compared exactly with this first value at every stop.
  const float offshore = liner.Position().z;
  EXPECT_GT(Distance(gull.Position(), HitBox().Position()), 20) << "it waits on the pier";
  for (const Vec3& at : {Vec3(60, 0, -170), Vec3(-100, 0, -175), Vec3(-40, 0, 40)}) {
    Warp(at);
    game.Wait(4);
    EXPECT_NEAR(liner.Position().x, HitBox().Position().x, 0.01f);
    EXPECT_EQ(liner.Position().z, offshore);
    EXPECT_LT(Distance(gull.Position(), HitBox().Position()), 5);
  }
  EXPECT_EQ(gull.Get<Animator>()->CurrentState().name, "Flying") << "it beats its wings";
  EXPECT_FALSE(FindNamed("News Drone")) << "only in the future";
}

TEST_F(CityProps, InTheFutureANewsDroneFilmsTheDeerAndCatchesUpSmoothly) {
  // The save is set before the city is loaded again, by way of the title. The objects are looked
  // up only afterwards, because those of the first city are gone.
  game.Do(fmt::format("save {} true", SaveKeyUtility::TimeTraveled));
  game.Do(fmt::format("load \"{}\"", SceneName::Title));
  game.Do(fmt::format("load \"{}\"", SceneName::City));
  game.Wait(1);
  const Object& drone = *FindNamed("News Drone");
  const Object& spot = *HitBox().FindChild("Drone Spot");
  EXPECT_LT(Distance(drone.Position(), spot.Position()), 0.2f);
  Warp(HitBox().Position() + Vec3(12, 0, 0));
  // Just two frames after a warp of 12 the drone must still be more than 8 behind, which tells a
  // smooth chase from a jump. Two seconds later it must have caught up.
  game.RunFrame();
  game.RunFrame();
  const float lag = Distance(drone.Position(), spot.Position());
  EXPECT_GT(lag, 8) << "it does not jump";
  game.Wait(2);
  EXPECT_LT(Distance(drone.Position(), spot.Position()), 0.2f);
  EXPECT_FALSE(FindNamed("News Helicopter")) << "the drone took its place";
}

TEST_F(CityProps, ANewsHelicopterKeepsItsHeightAndItsPlaceBesideTheDeer) {
  const Object& helicopter = *FindNamed("News Helicopter");
  const CameraFollow& follow = *helicopter.Get<CameraFollow>();
  const float height = helicopter.Position().y;
  // The offset is added along the world's axes, so the helicopter's place does not swing round
  // when the deer turns. Only the ground position is compared here; the height has its own check.
  const auto beside = [&] { return Flat(HitBox().Position()) + Vec3(follow.XOffset, 0, follow.ZOffset); };
  for (const Vec3& at : {Vec3(60, 0, -170), Vec3(-40, 0, 40)}) {
    Warp(at);
    game.RunFrame();
    game.RunFrame();
    const float behind = Distance(Flat(helicopter.Position()), beside());
    EXPECT_GT(behind, 5) << "it flies there";
    game.Wait(1);
    EXPECT_LT(Distance(Flat(helicopter.Position()), beside()), 0.05f);
    EXPECT_EQ(helicopter.Position().y, height);
  }
  // Wherever the deer goes in town, the helicopter is in the open air, clear of towers, masts and trees.
  constexpr float kRotor = 5;
  const LayerMask solid = LayerMask::Of(Layer::Default, Layer::Ground, Layer::Ledge, Layer::Cover);
  // Works out where the helicopter would hover for a grid of deer positions 10 apart, without
  // moving the deer. The quay's rectangle is two-dimensional, so its y is the world's z.
  for (float x = -City::kTownEdge; x <= City::kTownEdge; x += 10) {
    for (float z = City::kQuay.min.y; z <= City::kTownEdge; z += 10) {
      const Vec3 flying = Vec3(x + follow.XOffset, height, z + follow.ZOffset);
      EXPECT_TRUE(Physics::OverlapSphere(flying, kRotor, solid).empty()) << "with the deer at " << x << ", " << z;
    }
  }
}

/// Where a player stands and looks about, turning the camera right round with the stick.
TEST_F(CityProps, ANewsHelicopterIsSeenNowAndThenAsTheCameraTurnsAndNeverInFrontOfTheDeer) {
  const Object& helicopter = *FindNamed("News Helicopter");
  const LayerMask walls = LayerMask::Of(Layer::Default, Layer::Ground, Layer::Ledge);
  constexpr int kTurns = 16;
  for (const Vec3& at : {Sites::kPlayerStart.position, Vec3(20, 0, -175), Vec3(-100, 0, 95), Vec3(-50, 0, -60)}) {
    SCOPED_TRACE(fmt::format("at {}, {}", at.x, at.z));
    Warp(at);
    game.Wait(2);
    int seen = 0;
    for (int turn = 0; turn < kTurns; ++turn) {
      game.Do("pad RightStick 1 0");
      // Sixteen pushes of 0.125 seconds add up to two seconds of full stick, and the pause after
      // each lets the camera settle before the look.
      game.Wait(2.f / kTurns);
      game.Do("pad RightStick 0 0");
      game.Wait(0.4);
      const Camera& camera = *Camera::Main();
      const Vec3 eye = camera.object.Position(), deer = HitBox().Position();
      const Vec3 onScreen = camera.WorldToViewportPoint(helicopter.Position());
      // A point behind the camera can also project into the frame, so the depth is tested first.
      // The margins leave out the outer 5 percent on each side.
      const bool inFrame =
          onScreen.z > 0 && onScreen.x > 0.05f && onScreen.x < 0.95f && onScreen.y > 0.05f && onScreen.y < 0.95f;
      if (inFrame && !Physics::Linecast(eye, helicopter.Position(), walls)) ++seen;
      // Off the line from the camera to the deer, by a wide margin, and away from it on the screen.
      const float along = Clamp01(Dot(helicopter.Position() - eye, deer - eye) / Dot(deer - eye, deer - eye));
      const Vec3 nearest = Lerp(eye, deer, along);
      EXPECT_GT(Distance(nearest, helicopter.Position()), 30);
      const Vec3 deerOnScreen = camera.WorldToViewportPoint(deer);
      // Positions on the screen are compared only when the helicopter is in the frame; the
      // distance in the world above holds at every turn.
      if (inFrame) {
        EXPECT_GT(Distance(Vec2(onScreen), Vec2(deerOnScreen)), 0.25f);
      }
    }
    EXPECT_GE(seen, 1) << "a player looking about sees it";
    EXPECT_LE(seen, kTurns / 2) << "now and then, not all the time";
  }
}

TEST(TestScenes, AAndDStepTheMenagerieCameraAlongTheRow) {
  PlayThrough game({.scene = "Test/Menagerie"});
  game.Wait(0.2);
  const Object& camera = *FindNamed("Camera");
  const float start = camera.Position().x;
  game.Do("key D");
  game.Wait(1);
  EXPECT_NEAR(camera.Position().x, start - 2.2f, 0.01f);
  game.Do("key A");
  game.Wait(0.1);
  // The second press comes 0.1 seconds after the first, and both must count: from -2.2, two steps
  // of 2.2 lead to +2.2.
  game.Do("key A");
  game.Wait(1);
  EXPECT_NEAR(camera.Position().x, start + 2.2f, 0.01f);
}

}  // namespace
}  // namespace vandrel
