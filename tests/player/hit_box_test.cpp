#include "engine/physics/collider.h"
#include "player/v_hitbox.h"
#include "support/engine_test.h"

namespace vandrel {
namespace {

using HitBox = EngineTest;

TEST_F(HitBox, TheFlinchFollowsTheSideThatWasHit) {
  // A metre cube at the origin that faces +z; the attacker stands ten metres away.
  const Collider& box = Make<BoxCollider>();
  const struct {
    Vec3 from;
    float angle;
    int index;
  } table[] = {
      {{0, 0, 10}, 0, 1},     {{10, 0, 10}, 45, 1},    {{10, 0, 0}, 90, 2},
      {{10, 0, -10}, 135, 3}, {{0, 0, -10}, 180, 4},   {{-10, 0, -10}, -135, -3},
      {{-10, 0, 0}, -90, -2}, {{-10, 0, 10}, -45, -1}, {{0, 0, 0}, 0, 1},  // From inside: no direction at all.
  };
  for (const auto& row : table) {
    const float angle = VHitbox::HitAngle(box, row.from);
    EXPECT_NEAR(std::abs(angle), std::abs(row.angle), 0.01f) << row.from.x << "," << row.from.z;
    if (row.angle != 180) {
      EXPECT_NEAR(angle, row.angle, 0.01f) << row.from.x << "," << row.from.z;
    }
    EXPECT_EQ(VHitbox::AngleToIndex(row.angle), row.index) << row.angle;
  }
  for (const auto& [angle, index] : {std::pair{59.9f, 1}, {60.f, 2}, {-60.f, -2}, {119.9f, 2}, {120.f, 3}}) {
    EXPECT_EQ(VHitbox::AngleToIndex(angle), index) << angle;
  }
}

}  // namespace
}  // namespace vandrel
