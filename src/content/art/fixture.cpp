/*
 * Collects the layers and solid shapes of one fixture and bakes them into meshes for near, far and
 * shadow. A build function fills the layer models and records boxes and hulls as it goes; Build
 * then stacks bulk, marks and detail in that order. Boxes of the overhang are measured only there,
 * after Placed has finished moving its pieces.
 */
#include "content/art/fixture.h"

namespace vandrel {

Piece FixtureBuilder::Solid(Piece piece) {
  boxes.push_back(piece.GetBounds());
  return piece;
}

void FixtureBuilder::Overhang(const std::function<void(Model&)>& build) {
  // The piece is a range of faces in this builder's own `overhang`, so the builder must not be
  // copied or moved before Build.
  overhangs.push_back(overhang.Group([&] { build(overhang); }));
}

void FixtureBuilder::SolidHull(const std::function<void(Model&)>& build) {
  Model part;
  build(part);
  bulk.Add(part);
  hulls.push_back(std::make_shared<Mesh>(part.Build()));
}

void FixtureBuilder::Hull(const std::function<void(Model&)>& build) {
  Model part;
  build(part);
  hulls.push_back(std::make_shared<Mesh>(part.Build()));
}

Piece FixtureBuilder::Block(Vec3 foot, Vec3 size, Color color, float bevel) {
  const auto volume = [](Vec3 box) { return box.x * box.y * box.z; };
  // Shrunk by the bevel on both sides, so that the core stays inside the cut edges: a side of 10
  // with a bevel of 0.5 gives 9.
  if (volume(size) > volume(core.Size())) core = Bounds::Around(foot + kUp * (size.y / 2), size - bevel * 2);
  return Solid(bulk.Box(foot + kUp * (size.y / 2), size, color, bevel));
}

void FixtureBuilder::Placed(Vec3 position, float yaw, const std::function<void()>& build) {
  const Mat4 placing = Compose(position, AngleAxis(yaw, kUp));
  // `build` runs once, inside all four groups, and each group catches just the faces added to its
  // own layer. In nested calls the inner placing applies first.
  bulk.Group([&] {
        marks.Group([&] { detail.Group([&] { overhang.Group(build).Transform(placing); }).Transform(placing); })
            .Transform(placing);
      })
      .Transform(placing);
}

void FixtureBuilder::OnWall(int side, Vec2 footprint, const std::function<void(float)>& build, Vec3 middle) {
  // With a footprint of (10, 6), side 0 is 10 wide and lies 3 from the middle; side 1 is 6 wide
  // and lies 5 away.
  const float yaw = side * 90.f, width = footprint[side % 2], depth = footprint[1 - side % 2];
  Placed(middle + AngleAxis(yaw, kUp) * kForward * (depth / 2), yaw, [&] { build(width); });
}

void FixtureBuilder::OnWalls(Vec2 footprint, const std::function<void(float)>& build, Vec3 middle) {
  for (int side = 0; side < 4; ++side) OnWall(side, footprint, build, middle);
}

Fixture FixtureBuilder::Build(std::string name, WreckSize size) const {
  Fixture fixture{
      .name = std::move(name), .size = size, .boxes = boxes, .hulls = hulls, .core = core, .crowns = crowns};
  Model model = bulk;
  std::shared_ptr<Mesh> latest = std::make_shared<Mesh>(model.Build());
  // A layer that adds nothing shares the mesh before it, and so its draw.
  const auto with = [&](const Model& layer) {
    if (!model.Add(layer).GetBounds().IsEmpty()) latest = std::make_shared<Mesh>(model.Build());
    return latest;
  };
  fixture.shadowMesh = latest;
  fixture.simpleMesh = with(marks);
  fixture.mesh = with(detail);
  if (overhangs.empty()) return fixture;
  fixture.overhang = std::make_shared<Mesh>(overhang.Build());
  for (const Piece& piece : overhangs) fixture.overhangBoxes.push_back(piece.GetBounds());
  // From afar it is part of the building again, and costs no draw of its own.
  Model simple = bulk;
  simple.Add(marks);
  simple.Add(overhang);
  fixture.simpleMesh = std::make_shared<Mesh>(simple.Build());
  return fixture;
}

FixturePtr SharedFixture(const std::string& name, std::string_view variant, WreckSize size,
                         const std::function<void(FixtureBuilder&)>& build) {
  // Only name and variant make up the key, so calls that share both must agree on `size` and
  // `build`.
  return Shared<Fixture>(fmt::format("{}/{}", name, variant), [&] {
    FixtureBuilder builder;
    build(builder);
    return builder.Build(name, size);
  });
}

}  // namespace vandrel
