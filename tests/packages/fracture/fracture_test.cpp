/*
 * Breaks an object into pieces and checks them in two ways. The first test does geometry on the
 * piece meshes: each must be a closed surface, and together they must keep the volume, place and
 * colour of the source. The second drops pieces on a floor and checks the limit on their number
 * and that they disappear after a while.
 */
#include "packages/fracture/fracture.h"

#include "engine/render/mesh_renderer.h"
#include "support/physics_test.h"

namespace vandrel {
namespace {

constexpr Color kRed{1, 0, 0, 1};

class FractureTest : public PhysicsTest {
 protected:
  /// Two red octahedra of volume 4/3 that overlap, one of them mirrored and twice as tall.
  static Object& Prop() {
    auto mesh = std::make_shared<Mesh>();
    mesh->positions = {kRight, kUp, kForward, kLeft, kDown, kBack};
    mesh->colors.assign(6, kRed);
    mesh->slots = {{0, 1, 2, 2, 1, 3, 3, 1, 5, 5, 1, 0, 2, 4, 0, 3, 4, 2, 5, 4, 3, 0, 4, 5}};
    Object& prop = At({10, 3, 0});
    prop.Add<MeshRenderer>(mesh);
    Object& second = prop.AddChild("Second", {0.5f, 0, 0});
    // The negative scale mirrors the mesh and so reverses its winding. Uncorrected, its volume
    // would count as negative in the sum below.
    second.SetLocalScale({-1, 2, 1});
    second.Add<MeshRenderer>(mesh);
    return prop;
  }
};

TEST_F(FractureTest, PiecesAreClosedAndAddUpToTheWhole) {
  Object& prop = Prop();
  prop.Add<FractureOptions>().pieceCount = 12;
  const Refs<Object> pieces = Fracture::Explode(prop);
  EXPECT_FALSE(prop.IsActive());
  ASSERT_EQ(pieces.size(), 12u);

  float volume = 0;
  Bounds bounds;
  for (const Ref<Object>& piece : pieces) {
    const Mesh& mesh = *piece->GetInChildren<MeshRenderer>()->mesh;
    // The area vectors of a closed surface add up to zero, so what remains here measures a gap.
    // Every three positions in a row are read as one triangle.
    Vec3 opening;
    for (size_t i = 0; i < mesh.positions.size(); i += 3) {
      const Vec3 area = Cross(mesh.positions[i + 1] - mesh.positions[i], mesh.positions[i + 2] - mesh.positions[i]) / 2;
      opening += area;
      // The signed volume of the tetrahedron between the triangle and the mesh origin. Over a
      // closed mesh these add up to its volume.
      volume += Dot(area, mesh.positions[i]) / 3;
      bounds.Include(piece->TransformPoint(mesh.positions[i]));
      EXPECT_TRUE(mesh.colors[i].r > 0.5f && mesh.colors[i].g == 0);
    }
    EXPECT_LT(Length(opening), 0.01f);
  }
  // 4/3 for the first octahedron and 8/3 for the doubled one, with the overlap counted twice.
  // Along x they span -1 to 1.5, hence the centre at 10.25.
  EXPECT_NEAR(volume, 4, 0.01f);
  EXPECT_TRUE(Near(bounds.Center(), {10.25f, 3, 0}, 0.01f));
}

TEST_F(FractureTest, PiecesAreCappedLandAndClearThemselvesAway) {
  Floor();
  Fracture::Settings().maxPieces = 20;
  const Refs<Object> oldest = Fracture::Explode(Prop());
  Fracture::Explode(Prop());
  const Refs<Object> newest = Fracture::Explode(Prop());
  RunSeconds(3);
  // The reference turns false once its piece is destroyed, which shows that the oldest make room.
  EXPECT_FALSE(oldest.front());
  EXPECT_EQ(FindAll<RigidBody>().size(), 20u);
  // The closest point to somewhere far below is roughly the piece's lowest, so this checks that it
  // lies on the floor.
  for (const Ref<Object>& piece : newest)
    EXPECT_NEAR(piece->Get<Collider>()->ClosestPoint({10, -1e3f, 0}).y, 0.25f, 0.3f);

  RunSeconds(5);
  EXPECT_EQ(FindAll<RigidBody>().size(), 0u);
  EXPECT_TRUE(Fracture::Explode(At(kZero)).empty());
}

}  // namespace
}  // namespace vandrel
