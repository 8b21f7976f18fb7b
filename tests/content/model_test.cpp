/*
 * Builds small shapes and checks the finished mesh by numbers: the volume it encloses and the bone
 * each vertex follows.
 */
#include "content/art/model.h"

#include <gtest/gtest.h>

namespace vandrel {
namespace {

/// Right only when the surface is closed and every face points outward; measured from far off to show up holes.
float Volume(const Mesh& mesh) {
  float volume = 0;
  const auto& indices = mesh.slots[0];
  const auto corner = [&](size_t i) { return mesh.positions[indices[i]] - Vec3(7, 5, 3); };
  // Each triangle adds the signed volume of the tetrahedron it forms with the far point. Parts
  // outside the solid cancel, while a missing or flipped face leaves an error.
  for (size_t i = 0; i < indices.size(); i += 3) volume += Dot(corner(i), Cross(corner(i + 1), corner(i + 2))) / 6;
  return volume;
}

TEST(Model, EverySolidIsClosedAndFacesOutward) {
  // An area of 3, a 2 by 2 square less one corner, which drawn out to depth 2 encloses 6.
  const std::vector<Vec2> ell = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
  const struct {
    const char* name;
    std::function<void(Model&)> build;
    float volume;
  } cases[] = {
      {"box",
       [](Model& m) {
         m.Box(kOne, {1, 2, 3}, kWhite);
       },
       6},
      {"bevelled", [](Model& m) { m.Box(kOne, Vec3(2), kWhite, 0.1f); }, 7.885f},
      {"roof",
       [](Model& m) {
         // The top shrinks to nothing along x, which leaves half of the 2 by 2 by 2 box.
         m.Taper(kOne, Vec3(2), {0, 1}, kWhite);
       },
       4},
      {"ball", [](Model& m) { m.Ball(kOne, 1, kWhite, 64); }, 4.18f},
      {"beam",
       [](Model& m) {
         // With four sides the radius reaches the flats, so 0.5 gives a 1 by 1 section and length
         // 3 encloses 3. The spike below tapers to a point and holds a third of that.
         m.Tube(kZero, {3, 0, 0}, 0.5f, 0.5f, kWhite, 4);
       },
       3},
      {"spike",
       [](Model& m) {
         m.Tube(kZero, {0, -3, 0}, 0.5f, 0, kWhite, 4);
       },
       1},
      {"ring", [](Model& m) { m.Ring(kZero, 1, 1, kWhite, 64); }, 4.075f},
      {"concave", [&](Model& m) { m.Profile(kZero, ell, 2, kWhite); }, 6},
      {"copies", [](Model& m) { m.Box(kOne, kOne, kWhite).Mirror().Repeat(3, kUp); }, 6},
  };
  for (const auto& one : cases) {
    Model model;
    one.build(model);
    EXPECT_NEAR(Volume(model.Build()), one.volume, 0.02f) << one.name;
  }
}

TEST(Model, AMirroredLimbFollowsTheOtherSidesBone) {
  Model model;
  model.Box(kRight, kOne, kWhite).Bone("Arm.R").Mirror();
  const Mesh mesh = model.Build({"Root", "Arm.L", "Arm.R"});
  for (size_t i = 0; i < mesh.positions.size(); ++i) {
    // The box spans x 0.5 to 1.5 and its mirror the negative side, so the sign of x tells the arm:
    // index 1 is Arm.L, 2 is Arm.R.
    EXPECT_EQ(mesh.boneWeights[i].bones[0], mesh.positions[i].x < 0 ? 1 : 2);
  }
  // Building against a skeleton without the named bones must throw.
  EXPECT_ANY_THROW(model.Build({"Root"}));
}

}  // namespace
}  // namespace vandrel
