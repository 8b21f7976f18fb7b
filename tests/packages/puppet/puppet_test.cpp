/*
 * Builds a figure of bones and a puppet whose physical bodies match them one to one, then checks
 * which side leads. While alive, the bodies follow the bones; when dead, the bodies fall freely
 * and the bones are placed on them. The tests switch between these states and look at positions,
 * solidity, sleep and the way back up. The last one pulls the dead puppet hard against a wall.
 */
#include "packages/puppet/puppet.h"

#include "support/physics_test.h"

namespace vandrel {
namespace {

/// A standing figure of eleven bones and 70 kg.
class PuppetTest : public PhysicsTest {
 protected:
  PuppetTest() {
    Floor();
    std::vector<Muscle> muscles;
    // Adds one bone with its muscle and returns its index, so calls can be nested: the inner one
    // makes the upper limb and the outer one hangs the lower limb on it. A parent of -1 hangs the
    // bone on the figure itself. Bones and muscles grow together, so one index serves both.
    const auto add = [&](int parent, Vec3 offset, float length, float radius, float mass, BallLimits limits = {}) {
      bones.push_back((parent < 0 ? figure : *bones[parent]).AddChild("Bone", offset));
      muscles.push_back({bones.back(), parent, kZero, kUp * length, radius, {}, mass, kRight, limits});
      return static_cast<int>(bones.size()) - 1;
    };
    const int hips = add(-1, {0, 0.95f, 0}, 0.3f, 0.14f, 15);
    const int chest = add(hips, {0, 0.25f, 0}, 0.35f, 0.15f, 18);
    add(chest, {0, 0.35f, 0}, 0.28f, 0.12f, 5);
    for (const float side : {-1.f, 1.f}) {
      // Negative lengths point down. The lower leg bends from 0 to 120 degrees and the lower arm
      // from -120 to 0, so they fold in opposite directions.
      add(add(hips, {0.1f * side, 0, 0}, -0.45f, 0.08f, 7), {0, -0.45f, 0}, -0.48f, 0.06f, 4, {{0, 120}, 0, 0});
      add(add(chest, {0.22f * side, 0.3f, 0}, -0.3f, 0.05f, 3), {0, -0.3f, 0}, -0.35f, 0.04f, 2, {{-120, 0}, 0, 0});
    }
    puppet = figure.AddChild("Puppet").Add<Puppet>(muscles);
  }

  bool AtRest() const {
    for (int i = 0; i < puppet->MuscleCount(); ++i) {
      if (Length(puppet->MuscleBody(i).Velocity()) > 0.05f) return false;
    }
    return true;
  }

  Object& figure = At(kZero);
  Refs<Object> bones;
  Ref<Puppet> puppet;
};

TEST_F(PuppetTest, ALivingPuppetFollowsTheRigAndIsSolidOnlyWhenActive) {
  figure.SetPosition({5, 0, 0});
  bones[0]->Translate(kUp);
  RunSeconds(0.5);
  // The hips start at 0.95 and were raised by 1, hence 1.95 at x 5.
  EXPECT_TRUE(Near(puppet->object.Child(0).Position(), {5, 1.95f, 0}));
  // The bodies are in place but do not show up in the overlap query. In Active mode all eleven do.
  EXPECT_EQ(Physics::OverlapSphere({5, 2, 0}, 1.5f).size(), 0u);
  puppet->SetMode(PuppetMode::Active);
  RunFrames();
  EXPECT_EQ(Physics::OverlapSphere({5, 2, 0}, 1.5f).size(), 11u);
}

TEST_F(PuppetTest, ItFallsAsleepInOnePieceAndEasesBackUp) {
  puppet->SetState(PuppetState::Dead);
  puppet->Pelvis().AddForce({10, 10, 0}, ForceMode::VelocityChange);
  // The character may follow its own ragdoll, or walk on, without dragging it along.
  for (int i = 0; i < 250; ++i) {
    figure.SetPosition(Flat(puppet->Pelvis().Position()));
    RunFrames();
  }
  const Vec3 lying = bones[0]->Position();
  EXPECT_TRUE(puppet->Pelvis().IsSleeping());
  EXPECT_NEAR(lying.x, 2, 1.5f);
  for (int i = 0; i < puppet->MuscleCount(); ++i) {
    EXPECT_TRUE(Near(bones[i]->Position(), puppet->MuscleBody(i).Position(), 0.02f));
    EXPECT_NEAR(bones[i]->Position().y, 0.25f, 0.25f);
  }

  // Turned while still lying, so the pose to return to differs from the one on the ground and the
  // puppet must ease between them.
  figure.SetEulerAngles({0, 90, 0});
  puppet->mappingWeight = 0;
  puppet->SetState(PuppetState::Alive);
  RunFrames();
  // One frame after coming alive the bone must still be where it lay, with no jump to the standing
  // pose.
  EXPECT_TRUE(Near(bones[0]->Position(), lying, 0.03f));
  RunSeconds(0.2);
  EXPECT_NEAR(bones[0]->Position().y, 0.55f, 0.2f);
  RunSeconds(0.4);
  // The head bone stands at 0.95 + 0.25 + 0.35 = 1.55 above the figure.
  EXPECT_TRUE(Near(bones[2]->Position(), figure.Position() + kUp * 1.55f));
}

TEST_F(PuppetTest, ABoneTakenFromTheRigIsLeftAlone) {
  puppet->SetState(PuppetState::Dead);
  RunFrames(5);
  bones[2]->SetParent(nullptr);
  // Moved after leaving the skeleton. The exact comparisons below would fail if the puppet wrote
  // to this bone even once more.
  bones[2]->SetPositionAndRotation({0, 30, 0}, {});
  RunSeconds(1);
  EXPECT_EQ(bones[2]->Position(), Vec3(0, 30, 0));
  EXPECT_EQ(bones[2]->Rotation(), Quat());
}

TEST_F(PuppetTest, AGrowingSpringHaulsItToAWallAndNeverThrough) {
  for (const float growth : {800.f, 1e6f}) {
    SCOPED_TRACE(growth);
    Object& wall = Box({0, 15, 50.5f}, {60, 30, 1}).object;
    RigidBody& head = At({0, 10, 49.9f}).Add<RigidBody>();
    head.SetKinematic(true);
    auto& spring = head.object.Add<SpringJoint>();
    spring.SetConnectedBody(puppet->MuscleBody(1));
    // The upper end of the chest, which is 0.35 long.
    spring.connectedAnchor = Vec3(0, 0.35f, 0);
    spring.damper = 20;
    puppet->SetState(PuppetState::Dead);
    for (int step = 0; step < 1100; ++step) {
      // The pull starts at 600 and is capped at 15000. A growth of 800 takes 18 seconds to get
      // there, 1e6 less than 0.02, so both a slow haul and a sudden jerk are tried.
      spring.strength = Min(600 + growth * step * Time::kStep, 15000);
      RunSteps();
      // The wall's near face is at z 50. Every body is checked after every step, so a brief pass
      // through it is caught too.
      for (int i = 0; i < puppet->MuscleCount(); ++i) ASSERT_LT(puppet->MuscleBody(i).WorldCenterOfMass().z, 50);
    }
    EXPECT_LT(Distance(puppet->Pelvis().Position(), head.Position()), 1);
    EXPECT_TRUE(AtRest());

    // Wall and spring go before the puppet comes alive, so it can return to the figure and the
    // second round starts from there.
    wall.Destroy();
    head.object.Destroy();
    puppet->SetState(PuppetState::Alive);
    RunSeconds(1);
  }
}

}  // namespace
}  // namespace vandrel
