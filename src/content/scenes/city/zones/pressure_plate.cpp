/*
 * Builds a floor switch from a fixed frame and a plate that sits in it, and the key volumes that
 * carriers wear to work it. Mesh, trigger and Switch share the plate's object, and the caller gets
 * the Switch back. Plates share their meshes and material, so colour comes from the tint.
 */
#include "content/scenes/city/zones/pressure_plate.h"

#include "content/art/model.h"
#include "engine/core/resources.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "framework/layers.h"

namespace vandrel {
namespace {

using namespace Palette;

constexpr float kRadius = 1.1f;
// Heights of the plate's origin above the base. Its top is 0.06 higher, so it goes from 0.20, just
// proud of the frame's 0.16 lip, down to 0.09, inside it.
constexpr float kRestHeight = 0.14f, kPressedHeight = 0.03f;
/// The trigger's height, above the plate's top.
constexpr float kReach = 0.7f;

Mesh FrameMesh() {
  Model frame;
  frame.Lathe(
      kZero,
      {{kRadius + 0.35f, 0}, {kRadius + 0.3f, 0.16f}, {kRadius + 0.05f, 0.16f}, {kRadius + 0.05f, 0.02f}, {0, 0.02f}},
      Charcoal, 16);
  return frame.Build();
}

Mesh PlateMesh() {
  Model plate;
  plate.Lathe(kZero, {{kRadius, -0.1f}, {kRadius, 0.02f}, {kRadius - 0.1f, 0.06f}, {0, 0.06f}}, White, 16);
  plate.Ring(kUp * 0.065f, kRadius * 0.62f, 0.07f, Glow(White), 16);
  return plate.Build();
}

std::shared_ptr<Material> PlateMaterial() {
  return Shared<Material>("Zones/Plate", [] { return Material::Lit(); });
}

}  // namespace

Switch& AddPressurePlate(Object& parent, std::string name, const Site& site, SwitchKeyType key, const ZoneLook& look) {
  Object& base = parent.AddChild(std::move(name), site.position, site.Rotation());
  auto& frame = base.Add<MeshRenderer>(Shared<Mesh>("Zones/Plate frame", FrameMesh), PlateMaterial());
  frame.castShadows = false;

  Object& plate = base.AddChild("Plate", kUp * kRestHeight);
  plate.Add<MeshRenderer>(Shared<Mesh>("Zones/Plate", PlateMesh), PlateMaterial()).tint = look.color;
  plate.SetLayer(Layer::Volume);
  // The box hangs from the plate and so sinks with it: it spans 0.24 to 0.94 above the base at
  // rest, and 0.13 to 0.83 when pressed.
  plate.Add<BoxCollider>(Vec3(2 * kRadius, kReach, 2 * kRadius), kUp * (0.1f + kReach / 2)).SetTrigger(true);

  Switch& plateSwitch = plate.Add<Switch>();
  // Must match the height the plate was created at.
  plateSwitch.Z_Normal = kRestHeight;
  plateSwitch.Z_Pressd = kPressedHeight;
  plateSwitch.keyType = key;
  AddSign(base, look, kBack * (kRadius + 0.8f), 0.6f);
  return plateSwitch;
}

void AddSwitchKey(Object& carrier, SwitchKeyType key, float radius, Vec3 offset) {
  Object& holder = carrier.AddChild("Switch key", offset);
  holder.Add<SphereCollider>(radius).SetTrigger(true);
  holder.Add<SwitchKey>(key);
}

}  // namespace vandrel
