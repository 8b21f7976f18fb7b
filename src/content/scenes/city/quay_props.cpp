// Odds and ends on the quay: old tyres that roll off their stack and stay upright, and the ferry company's ticker.

#include "content/art/model.h"
#include "content/scenes/city/city_feature.h"
#include "content/scenes/city/layout.h"
#include "engine/core/find.h"
#include "engine/core/resources.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "player/v_hitbox.h"
#include "player/vandrel_manager.h"
#include "world/effects/master_cube.h"
#include "world/effects/shader_feeds.h"
#include "world/environment_props.h"
#include "world/gimmicks/prop_gimmicks.h"

namespace vandrel {
namespace {

using namespace Palette;

// Tyres.

constexpr float kTyreRadius = 0.5f;

Mesh TyreMesh() {
  Model model;
  // Its axle is along z, so it rolls along x.
  model.Ring(kZero, kTyreRadius - 0.13f, 0.26f, Charcoal, 14).Turn(Vec3(90, 0, 0));
  model.Lathe({0, 0, -0.1f}, {{0.26f, 0}, {0.22f, 0.2f}}, Silver, 8).Turn(Vec3(90, 0, 0), Vec3(0, 0, -0.1f));
  return model.Build();
}

/// A tyre gets one shove as the town wakes, rolls off along the quay, falls still and sleeps; a kick sets it rolling
/// again, and it never tips onto its side.
void AddTyres(Object& root) {
  constexpr Vec2 kStack{66, -161};
  constexpr int kTyres = 4;
  for (int i = 0; i < kTyres; ++i) {
    const Vec3 at = City::OnGround(kStack + Vec2(0, i * 1.3f), City::kKerb + kTyreRadius);
    Object& tyre = root.AddChild("Old Tyre", at);
    tyre.Add<MeshRenderer>(Shared<Mesh>("Quay/Tyre", TyreMesh));
    tyre.Add<SphereCollider>(kTyreRadius);
    auto& body = tyre.Add<RigidBody>();
    body.SetMass(20);
    // Each a little harder than the last, so that they end up strung out.
    tyre.Add<AddForceScript>().force = kRight * (2500.f + 900.f * i);
    tyre.Add<BodyFix>();
    tyre.Add<RigidbodySleep>().remainTime = 5;
  }
}

// The ferry company's ticker, whose lights jump along a step at a time.

/// A board facing -z, its face mapped once across by u and v.
Mesh TickerFace(Vec2 size) {
  Mesh mesh;
  const Vec2 h = size / 2.f;
  mesh.positions = {{-h.x, -h.y, 0}, {h.x, -h.y, 0}, {h.x, h.y, 0}, {-h.x, h.y, 0}};
  mesh.normals.assign(4, kBack);
  mesh.colors.assign(4, kWhite.WithAlpha(0));
  // Eight lengths of the pattern across the board.
  mesh.uvs = {{8, 0}, {0, 0}, {0, 1}, {8, 1}};
  mesh.slots = {{0, 2, 1, 0, 3, 2}};
  mesh.RecalculateBounds();
  return mesh;
}

Mesh TickerFrame(Vec2 size) {
  Model model;
  model.Box({0, 0, 0.08f}, {size.x + 0.3f, size.y + 0.3f, 0.14f}, Navy, 0.04f);
  model.Tube({-size.x / 2, -3.2f, 0.1f}, {-size.x / 2, 0, 0.1f}, 0.09f, 0.09f, Charcoal).Mirror();
  return model.Build();
}

/// Amber arrows on black, pointing the way the lights run.
std::shared_ptr<Texture> ArrowLights() {
  auto texture = std::make_shared<Texture>(Texture::Painted(32, 16, [](Vec2 uv) {
    const float across = std::abs(uv.y - 0.5f) * 2;
    const float point = std::fmod(uv.x + across * 0.35f, 1.f);
    const bool lit = point > 0.2f && point < 0.55f && across < 0.75f;
    return lit ? Lerp(Orange, Gold, 0.4f) : Lerp(Black, Navy, 0.3f);
  }));
  texture->wrap = Texture::Wrap::Repeat;
  texture->filter = Texture::Filter::Nearest;
  return texture;
}

void AddTicker(Object& root) {
  constexpr Vec2 kSize{6, 0.8f};
  Object& ticker = root.AddChild("Ferry Ticker", City::OnGround({-26, -168}, City::kKerb + 3.4f), AngleAxis(-90, kUp));
  ticker.Add<MeshRenderer>(Shared<Mesh>("Quay/Ticker frame", [] { return TickerFrame(kSize); }));
  // Glowing, so that it reads at night too.
  auto lights = Material::Lit();
  lights->name = "Ticker lights";
  lights->SetTexture(ArrowLights());
  auto& face = ticker.AddChild("Lights").Add<MeshRenderer>(std::make_shared<Mesh>(TickerFace(kSize)), lights);
  face.castShadows = false;
  auto& scroll = ticker.Add<ScrollUV>();
  scroll.meshRenderer = face;
  scroll.scrollSpeed = {-1, 0};
  scroll.frequency = 3;
}

// The harbour master's hut, whose walls open around the deer so that it can be seen inside.

constexpr Vec3 kHutSize{5, 2.6f, 4};
constexpr float kWall = 0.2f, kDoorWidth = 2, kDoorHeight = 2.2f;

/// The walls as boxes, with the door's gap in the north wall; each is also a collider.
std::vector<std::pair<Vec3, Vec3>> HutWalls() {
  const Vec3 h = kHutSize / 2.f;
  const float side = (kHutSize.x - kDoorWidth) / 2;
  return {{{0, h.y, -h.z + kWall / 2}, {kHutSize.x, kHutSize.y, kWall}},
          {{-h.x + kWall / 2, h.y, 0}, {kWall, kHutSize.y, kHutSize.z}},
          {{h.x - kWall / 2, h.y, 0}, {kWall, kHutSize.y, kHutSize.z}},
          {{-h.x + side / 2, h.y, h.z - kWall / 2}, {side, kHutSize.y, kWall}},
          {{h.x - side / 2, h.y, h.z - kWall / 2}, {side, kHutSize.y, kWall}},
          {{0, (kHutSize.y + kDoorHeight) / 2, h.z - kWall / 2}, {kDoorWidth, kHutSize.y - kDoorHeight, kWall}},
          {{0, kHutSize.y + 0.1f, 0}, {kHutSize.x + 0.4f, 0.2f, kHutSize.z + 0.4f}}};
}

Mesh HutMesh() {
  Model model;
  const auto walls = HutWalls();
  for (size_t i = 0; i + 1 < walls.size(); ++i) model.Box(walls[i].first, walls[i].second, Lerp(Sky, White, 0.3f));
  model.Box(walls.back().first, walls.back().second, Red, 0.04f);
  // A window on each side and the harbour's sign over the door.
  model.Box({-kHutSize.x / 2, 1.5f, 0}, {0.06f, 0.8f, 1.4f}, Navy).Mirror();
  model.Box({0, kDoorHeight + 0.2f, kHutSize.z / 2 + 0.03f}, {1.6f, 0.3f, 0.04f}, White);
  model.Box({0, 0.9f, -kHutSize.z / 2 + 0.6f}, {2.4f, 0.08f, 0.8f}, Brown);
  model.Box({0, 0.45f, -kHutSize.z / 2 + 0.6f}, {2.2f, 0.9f, 0.1f}, DarkBrown);
  return model.Build();
}

void AddHarbourHut(Object& root) {
  Object& hut = root.AddChild("Harbour Master's Hut", City::OnGround({100, -158}));
  auto walls = Material::Lit();
  walls->name = "Hut walls";
  walls->shader = "cross_section";
  walls->doubleSided = true;
  walls->Set("_SectionRadius", 2.4f);
  walls->Set("_CutColor", Lerp(Sand, Tan, 0.5f));
  auto& renderer = hut.Add<MeshRenderer>(Shared<Mesh>("Quay/Harbour hut", HutMesh), walls);
  for (const auto& [center, size] : HutWalls()) hut.Add<BoxCollider>(size, center);

  // The wall opens around the deer's hit box; while it is knocked about and cannot be hurt, around its body.
  const Ref<VandrelManager> player = Find<VandrelManager>();
  if (!player) return;
  auto& feed = hut.Add<PosToShader>();
  feed.positionTargetTransform = player->VHitboxScript->object;
  feed.positionTargetTransform_Damaged = player->VandrelPuppetPelvisRigidbody->object;
  feed.RendererList = {Ref<Renderer>(renderer)};
}

// Brickwork of all proportions that shares one material: each piece tiles the bricks by its own size.

/// A unit box on the ground, each face mapped once from 0 to 1; the faces' corners are listed in `MasterCube` order.
Mesh UnitBox() {
  struct Side {
    FaceSide side;
    Vec3 normal, right, up;
  };
  const Side sides[] = {{FaceSide::Front, kBack, kRight, kUp},    {FaceSide::Back, kForward, kLeft, kUp},
                        {FaceSide::Right, kRight, kForward, kUp}, {FaceSide::Left, kLeft, kBack, kUp},
                        {FaceSide::Top, kUp, kRight, kForward},   {FaceSide::Bottom, kDown, kRight, kBack}};
  Mesh mesh;
  mesh.slots.emplace_back();
  for (const Side& side : sides) {
    const auto first = static_cast<uint32_t>(mesh.positions.size());
    for (Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
      const Vec3 p = side.normal * 0.5f + side.right * (corner.x - 0.5f) + side.up * (corner.y - 0.5f);
      mesh.positions.push_back(p + kUp * 0.5f);
      mesh.normals.push_back(side.normal);
      mesh.colors.push_back(kWhite);
      mesh.uvs.push_back(corner);
    }
    for (uint32_t i : {0u, 2u, 1u, 0u, 3u, 2u}) mesh.slots[0].push_back(first + i);
  }
  mesh.RecalculateBounds();
  return mesh;
}

std::shared_ptr<Material> Brickwork() {
  return Shared<Material>("Quay/Bricks", [] {
    auto material = Material::Lit();
    // Two bricks across and two courses, half a brick apart.
    auto bricks = std::make_shared<Texture>(Texture::Painted(64, 32, [](Vec2 uv) {
      const bool upper = uv.y >= 0.5f;
      const float x = std::fmod(uv.x * 2 + (upper ? 0.5f : 0), 1.f), y = std::fmod(uv.y * 2, 1.f);
      if (x < 0.04f || y < 0.08f) return Lerp(Cream, Concrete, 0.5f);
      return Lerp(Brick, Coral, 0.15f * std::fmod(std::floor(uv.x * 2 + (upper ? 0.5f : 0)) * 0.7f + upper, 1.f));
    }));
    bricks->wrap = Texture::Wrap::Repeat;
    material->SetTexture(bricks);
    return material;
  });
}

void AddBrickwork(Object& root) {
  const std::shared_ptr<const Mesh> box = Shared<Mesh>("Quay/Unit box", UnitBox);
  const std::pair<Vec2, Vec3> pieces[] = {{{-26.5f, -160}, {4, 0.9f, 0.5f}},
                                          {{-24, -160}, {0.8f, 2.6f, 0.8f}},
                                          {{-29, -160}, {0.8f, 2.6f, 0.8f}},
                                          {{-27, -156.5f}, {1.8f, 0.6f, 1.8f}}};
  for (const auto& [at, size] : pieces) {
    Object& piece = root.AddChild("Brickwork", City::OnGround(at));
    piece.SetLocalScale(size);
    piece.Add<MeshRenderer>(std::shared_ptr<Mesh>(), Brickwork());
    piece.Add<BoxCollider>(kOne, kUp * 0.5f);
    auto& tiler = piece.Add<MasterCube>();
    tiler.mesh = box;
    // A brick is half a metre long and a quarter high.
    tiler.scale = {1, 0.5f};
    int index = 0;
    for (MasterCube::Face* face : {&tiler.front, &tiler.back, &tiler.right, &tiler.left, &tiler.top, &tiler.bottom}) {
      for (int corner = 0; corner < 4; ++corner, ++index) face->uvs.push_back({index, box->uvs[index]});
    }
  }
}

const CityFeature kQuayProps("Quay props", CityStage::Inhabitants, [](Scene& scene, EraType) {
  Object& root = scene.Create("Quay Props");
  AddTyres(root);
  AddTicker(root);
  AddHarbourHut(root);
  AddBrickwork(root);
});

}  // namespace
}  // namespace vandrel
