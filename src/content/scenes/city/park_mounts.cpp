// Three of the park's mounts. The dragon fades out when the camera comes too close to it. The zebra's stripes are a
// texture on its coat, which scrolls along its body: slowly as it stands, with the rider's forward push as it runs. The
// raccoon carries a little person of its own: a moment after the deer gets on, the deer is gone and the little person
// rides it instead.

#include "content/actors/person.h"
#include "content/actors/rig/biped.h"
#include "content/scenes/city/city_feature.h"
#include "engine/core/find.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/texture.h"
#include "packages/animal/riding.h"
#include "player/riding/v_vehicle.h"
#include "world/effects/shader_feeds.h"
#include "world/gimmicks/raccoon_roll.h"
#include "world/gimmicks/zebra_skin.h"

namespace vandrel {
namespace {

/// Stripe pairs in one width of the texture: the stripes' offset wraps at 0.35, seven pairs along.
constexpr int kPairs = 20;
constexpr float kPairsPerMetre = 7;

std::shared_ptr<Texture> Stripes() {
  // The lower half is striped; the upper half is plain, for what is not coat.
  auto texture = std::make_shared<Texture>(Texture::Painted(kPairs * 8, 4, [](Vec2 uv) {
    if (uv.y > 0.5f) return kWhite;
    return std::fmod(uv.x * kPairs, 1.f) < 0.45f ? Color(0.08f, 0.08f, 0.08f) : kWhite;
  }));
  texture->wrap = Texture::Wrap::Repeat;
  texture->filter = Texture::Filter::Nearest;
  return texture;
}

/// Its coat, black stripes and all, turns white and takes the texture's stripes, which wave a little over its flanks;
/// what is not coat keeps its colour.
std::shared_ptr<Mesh> StripedCoat(const Mesh& painted) {
  auto mesh = std::make_shared<Mesh>(painted);
  mesh->uvs.clear();
  for (size_t i = 0; i < mesh->positions.size(); ++i) {
    Color& color = mesh->colors[i];
    const bool coat = color.r == color.g && color.g == color.b && (color.r > 0.95f || color.r < 0.02f);
    const Vec3 p = mesh->positions[i];
    if (coat) color = kWhite.WithAlpha(color.a);
    const float along = (p.z + 0.12f * std::sin(p.y * 9)) * kPairsPerMetre / kPairs;
    mesh->uvs.push_back({along, coat ? 0.25f : 0.75f});
  }
  mesh->MarkChanged();
  return mesh;
}

/// The dragon is big enough to fill the view: it fades out as the camera comes close to it.
void FadeNearTheCamera(VVehicle& dragon) {
  const Ref<SkinnedMeshRenderer> skin = dragon.object.GetInChildren<SkinnedMeshRenderer>();
  if (!skin) return;
  skin->OwnMaterial().EnableKeyword("DITHER_FADE");
  auto& fade = dragon.object.Add<TransparentShaderController>();
  fade.smeshRenderer = skin;
  fade.tStartDistance = 5;
}

constexpr float kRiderScale = 0.3f;

void AddRider(VVehicle& raccoon) {
  const Ref<Mountable> mountable = raccoon.object.Get<Mountable>();
  if (!mountable || !mountable->seat) return;
  Object& rider = mountable->seat->AddChild("Little Rider");
  rider.SetLocalScale(Vec3(kRiderScale));
  const Body body = Biped(rider, PersonLook(3));
  // Only the body's meshes are shown and hidden; its bones stay awake under them.
  Object& parts = rider.AddChild("Parts");
  for (const Ref<Object>& child : rider.Children()) {
    if (child->Get<SkinnedMeshRenderer>()) child->SetParent(parts);
  }
  for (const Ref<Object>& part : parts.Children()) part->SetActive(false);
  auto& roll = raccoon.object.Add<RaccoonRoll>();
  roll.humanTransform = parts;
  roll.humanAnimator = body.animator;
  mountable->mountedEvent.Add(roll, [&roll] { roll.Mounted(); });
  mountable->dismountedEvent.Add(roll, [&roll] { roll.DisMounted(); });
}

const CityFeature kZebraStripes("Zebra stripes and the raccoon's rider", CityStage::Inhabitants, [](Scene&, EraType) {
  for (const Ref<VVehicle>& mount : FindAll<VVehicle>()) {
    if (mount->vehicleType == VehicleType::Raccoon) AddRider(*mount);
    if (mount->vehicleType == VehicleType::Dragon) FadeNearTheCamera(*mount);
    if (mount->vehicleType != VehicleType::Zebra) continue;
    const Ref<SkinnedMeshRenderer> skin = mount->object.GetInChildren<SkinnedMeshRenderer>();
    if (!skin || !skin->mesh) continue;
    skin->mesh = StripedCoat(*skin->mesh);
    skin->OwnMaterial().SetTexture(Stripes());
    skin->object.Add<ZebraSkin>();
  }
});

}  // namespace
}  // namespace vandrel
