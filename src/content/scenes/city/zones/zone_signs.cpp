/*
 * Builds a zone's visible marks and its trigger from a site and a look. AddZone makes a root at
 * the site and hangs the trigger, the ground ring, the sign and the spawn point on it, so they all
 * turn with the site. AddSign can also be used alone, under any parent. Meshes and material are
 * shared under fixed keys, and the colour comes from a tint on the renderer.
 */
#include "content/scenes/city/zones/zone_signs.h"

#include "content/art/model.h"
#include "content/screens/kit/kit.h"
#include "engine/core/enum.h"
#include "engine/core/resources.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "framework/layers.h"
#include "world/event_zone.h"

namespace vandrel {
namespace {

using namespace Palette;

constexpr float kVolumeHeight = 3;
constexpr float kBoardHeight = 2.3f, kBoardSize = 1.3f;
/// How far in front of the zone's middle a player arriving for it stands.
constexpr float kSpawnReach = 1.2f;

Mesh PostMesh() {
  Model post;
  post.Box({0, 0.05f, 0}, {0.7f, 0.1f, 0.5f}, Slate, 0.03f);
  // The post stops at the board's lower edge: 2.3 - 0.65 = 1.65.
  post.Tube(kZero, kUp * (kBoardHeight - kBoardSize / 2), 0.07f, 0.06f, Silver);
  post.Box({0, kBoardHeight, 0}, {kBoardSize + 0.12f, kBoardSize + 0.12f, 0.1f}, White, 0.04f);
  return post.Build();
}

/// The board's coloured faces, front and back: tinted per zone, so all the signs share one mesh.
Mesh FaceMesh() {
  Model face;
  face.Box({0, kBoardHeight, 0}, {kBoardSize, kBoardSize, 0.12f}, White, 0.02f);
  return face.Build();
}

/// A glowing band on the ground around the zone, radius 1.
Mesh RingMesh() {
  Model ring;
  ring.Ring(kUp * 0.03f, 0.96f, 0.08f, Glow(White), 32);
  return ring.Build();
}

std::shared_ptr<Material> SignMaterial() {
  return Shared<Material>("Zones/Sign", [] { return Material::Lit(); });
}

}  // namespace

Object& AddSign(Object& parent, const ZoneLook& look, Vec3 position, float scale) {
  Object& sign = parent.AddChild("Sign", position);
  sign.SetLocalScale(Vec3(scale));
  sign.Add<MeshRenderer>(Shared<Mesh>("Zones/Post", PostMesh), SignMaterial());
  sign.AddChild("Face").Add<MeshRenderer>(Shared<Mesh>("Zones/Face", FaceMesh), SignMaterial()).tint = look.color;
  // The face's front is at z = 0.06, so the canvas at 0.07 stays just clear of it; the half turn
  // makes it face +z.
  Object& picture =
      AddWorldCanvas(sign, "Picture", {0, kBoardHeight, 0.07f}, Vec2(kBoardSize * 0.8f), AngleAxis(180, kUp));
  AddIcon(picture, look.icon, Place::Fill(), White);
  return sign;
}

Object& AddZone(Object& parent, ZoneType zone, const Site& site, const ZoneLook& look) {
  Object& root = parent.AddChild(fmt::format("Zone {}", EnumName(zone)), site.position, site.Rotation());

  // Raised by half its height, so the box runs from the ground up to 3.
  Object& volume = root.AddChild("Volume", kUp * kVolumeHeight / 2);
  volume.SetLayer(Layer::Volume);
  volume.Add<BoxCollider>(Vec3(2 * site.radius, kVolumeHeight, 2 * site.radius)).SetTrigger(true);
  volume.Add<EventZone>().zoneType = zone;

  Object& ring = root.AddChild("Ring");
  ring.SetLocalScale({site.radius, 1, site.radius});
  auto& band = ring.Add<MeshRenderer>(Shared<Mesh>("Zones/Ring", RingMesh), SignMaterial());
  band.tint = look.color;
  band.castShadows = false;

  AddSign(root, look, kBack * site.radius);
  // Outside the trigger, so that nobody arrives already inside it: with a radius of 3 the box ends
  // at 3 and the spawn is at 4.2.
  root.AddChild("Spawn", kForward * (site.radius + kSpawnReach));
  return root;
}

}  // namespace vandrel
