/*
 * Listens to the contact hooks on both sides of a pair and checks their order, their number and
 * the data they carry. The tests attach an Ear to the objects of interest, run some steps and
 * compare the letters it has collected. A complete pass reads "esx" for a trigger and "ESX" for a
 * collision.
 */
#include "support/physics_test.h"

namespace vandrel {
namespace {

using ContactTest = PhysicsTest;

/// Spells what it hears: e, s and x for triggers, E, S and X for collisions, with repeats left out.
struct Ear : Component {
  // Enters are always written, so two colliders arriving together spell "ee", while stays or exits
  // in a row shrink to one letter. The callback runs last, since it may destroy this very object.
  void Note(char what, Collider& collider) {
    if (heard.empty() || heard.back() != what || what == 'e' || what == 'E') heard += what;
    other = collider;
    if (then) then();
  }
  void OnTriggerEnter(Collider& collider) override { Note('e', collider); }
  void OnTriggerStay(Collider& collider) override { Note('s', collider); }
  void OnTriggerExit(Collider& collider) override { Note('x', collider); }
  void OnCollisionEnter(const Collision& collision) override {
    first.emplace(collision);
    Note('E', collision.other);
  }
  void OnCollisionStay(const Collision& collision) override { Note('S', collision.other); }
  void OnCollisionExit(const Collision& collision) override { Note('X', collision.other); }

  std::string heard;
  Ref<Collider> other;
  // Replaced at each enter, so it holds the latest one and is the first only while there has been
  // a single enter.
  std::optional<Collision> first;
  std::function<void()> then;
};

TEST_F(ContactTest, ATriggerReportsEveryKindOfColliderWhicheverMoves) {
  const std::pair<const char*, std::function<void(Collider&)>> kinds[] = {
      {"no body", [](Collider&) {}},
      {"trigger", [](Collider& it) { it.SetTrigger(true); }},
      {"kinematic", [](Collider& it) { it.object.Add<RigidBody>().SetKinematic(true); }},
      {"dynamic", [](Collider& it) { it.object.Add<RigidBody>().SetUseGravity(false); }},
      {"sleeping",
       [](Collider& it) {
         it.object.Add<RigidBody>().SetUseGravity(false);
         it.Body()->Sleep();
       }},
  };
  for (const auto& [name, make] : kinds) {
    for (const bool triggerMoves : {true, false}) {
      SCOPED_TRACE(fmt::format("{}, trigger moves: {}", name, triggerMoves));
      Collider& trigger = Box(kZero);
      trigger.SetTrigger(true);
      Collider& visitor = Box({5, 0, 0});
      make(visitor);
      Ear& ofTrigger = trigger.object.Add<Ear>();
      Ear& ofVisitor = visitor.object.Add<Ear>();
      // The boxes start 5 m apart, so the shifts leave them first clear of each other, then 0.5 m
      // apart and overlapping, then 4 m apart on the far side.
      for (const float shift : {0.f, 4.5f, 4.5f}) {
        triggerMoves ? trigger.object.Translate(kRight * shift) : visitor.object.Translate(kLeft * shift);
        RunSteps(3);
      }
      EXPECT_EQ(ofTrigger.heard, "esx");
      EXPECT_EQ(ofVisitor.heard, "esx");
      EXPECT_EQ(ofTrigger.other.Get(), &visitor);
      trigger.object.Destroy();
      visitor.object.Destroy();
    }
  }
}

TEST_F(ContactTest, TriggersUseExactShapesAndTheMatrix) {
  Collider& trigger = Box(kZero, {10, 1, 1});
  trigger.SetTrigger(true);
  // Turned this way, the long box runs along {1, 0, -1}. Its bounds reach about 3.9 m along x and
  // z and so take in the box and the sphere below, though its exact shape touches neither.
  trigger.object.SetRotation(Euler(0, 45, 0));
  Ear& ear = trigger.object.Add<Ear>();
  Box({2, 0, 2});
  At({-2, 0, -2}).Add<SphereCollider>();
  Physics::SetLayerContact(3, LayerMask::All(), LayerContact::None);
  Box(kZero).object.SetLayer(3);
  RunSteps(2);
  EXPECT_EQ(ear.heard, "");

  Physics::SetLayerContact(3, LayerMask::All(), LayerContact::TriggersOnly);
  Box({2, 0, -2}, Vec3(0.1f));
  RunSteps(2);
  // The layer 3 box, now let through by the matrix, and the small new one both enter in the first
  // step; their stays in the second shrink to one letter.
  EXPECT_EQ(ear.heard, "ees");
}

TEST_F(ContactTest, BodiesHearOfTheirCollidersAndADisabledOneSendsNoExit) {
  Collider& trigger = Box(kZero);
  trigger.SetTrigger(true);
  Ear& ofTrigger = trigger.object.Add<Ear>();
  RigidBody& body = At({0, 5, 0}).Add<RigidBody>();
  body.SetKinematic(true);
  Collider& foot = body.object.AddChild("Foot", {0, -5, 0}).Add<SphereCollider>();
  Ear& ofBody = body.object.Add<Ear>();
  ofBody.SetEnabled(false);
  RunSteps(2);
  foot.SetEnabled(false);
  // Switching off and on between steps brings a second enter with no exit before it, and
  // destroying the foot later is just as silent. The ear on the body hears all this although it is
  // disabled itself.
  foot.SetEnabled(true);
  RunSteps();
  EXPECT_EQ(ofTrigger.other.Get(), &foot);
  foot.object.Destroy();
  RunSteps(2);
  EXPECT_EQ(ofTrigger.heard, "ese");
  EXPECT_EQ(ofBody.heard, "ese");
}

TEST_F(ContactTest, ACollisionCarriesTheImpactAsItWasBeforeTheSolver) {
  Collider& floor = Floor();
  RigidBody& body = FloatingCrate({0, 3, 0});
  body.SetMass(2);
  Collider& foot = body.object.AddChild("Foot", kDown).Add<SphereCollider>();
  body.SetVelocity({0, -5, 0});
  Ear& ofBody = body.object.Add<Ear>();
  Ear& ofFloor = floor.object.Add<Ear>();
  RunSeconds(0.36);
  body.SetVelocity(kUp * 5);
  RunSteps(5);

  EXPECT_EQ(ofBody.heard, "ESX");
  ASSERT_TRUE(ofBody.first && ofFloor.first);
  EXPECT_EQ(&ofBody.first->own, &foot);
  EXPECT_EQ(&ofFloor.first->other, &foot);
  // Seen from the body, the floor comes closer at 5 m/s, the speed before the solver stopped the
  // fall. Stopping 2 kg at that speed takes an impulse of 10.
  EXPECT_TRUE(Near(ofBody.first->relativeVelocity, {0, 5, 0}));
  EXPECT_TRUE(Near(ofBody.first->impulse, {0, 10, 0}, 1));
  EXPECT_TRUE(Near(ofBody.first->contacts.at(0).point, kZero, 0.11f));
  EXPECT_TRUE(Near(ofBody.first->contacts.at(0).normal, kUp));
  EXPECT_TRUE(Near(ofFloor.first->contacts.at(0).normal, kDown));
}

TEST_F(ContactTest, AHookMayDestroyItsObjectAndTheOtherStillHearsOnce) {
  for (const bool trigger : {true, false}) {
    Ref<Object> bullet = FloatingCrate(kZero).object;
    bullet->Get<Collider>()->SetTrigger(trigger);
    bullet->Add<Ear>().then = [&] { bullet->Destroy(); };
    // Each box overlaps the bullet by 0.1 m, so both pairs begin in the same step. The bullet is
    // gone after the first hook: one box still hears its enter, and the other pair is never
    // reported.
    Ear& left = Box({-0.9f, 0, 0}).object.Add<Ear>();
    Ear& right = Box({0.9f, 0, 0}).object.Add<Ear>();
    RunSteps(3);
    EXPECT_FALSE(bullet);
    EXPECT_EQ(left.heard + right.heard, trigger ? "e" : "E");
    left.object.Destroy();
    right.object.Destroy();
  }
}

}  // namespace
}  // namespace vandrel
