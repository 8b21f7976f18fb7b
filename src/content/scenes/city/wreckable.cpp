#include "content/scenes/city/wreckable.h"

#include "combat/object_has_health_bar.h"
#include "content/art/effects/collapse.h"
#include "engine/core/enum.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/occlusion.h"
#include "framework/layers.h"
#include "framework/ui/sound_manager.h"
#include "packages/fracture/fracture.h"
#include "player/vandrel_manager.h"

namespace vandrel {
namespace {

struct Sturdiness {
  /// A kick takes a third of an object of durability 1.
  float durability;
  /// How its pieces fly: in metres a second, and how large they stay.
  float burstSpeed, largestPiece;
  const char* collapseSound;
  bool leavesRubble;
};

constexpr Sturdiness kSturdiness[] = {
    {0.3f, 5, 3, "Audio/Collapses/Metal", false},
    {0.6f, 6, 3, "Audio/Collapses/Wood", false},
    {1.6f, 10, 4, "Audio/Collapses/House", true},
    {4, 7, 9, "Audio/Collapses/Building", true},
};

/// The most that a hit moves a wall, in metres: any more would shove whoever stands against it.
constexpr float kWallShake = 0.22f;
constexpr float kKnockSpeed = 4;

/// The colour of the largest face that is not on the ground.
Color MainColor(const Mesh& mesh) {
  Color color;
  float largest = 0;
  const std::vector<uint32_t>& corners = mesh.slots.at(0);
  for (size_t i = 0; i < corners.size(); i += 3) {
    const Vec3 first = mesh.positions[corners[i]];
    const Vec3 area = Cross(mesh.positions[corners[i + 1]] - first, mesh.positions[corners[i + 2]] - first);
    if (Length(Flat(area)) <= largest) continue;
    largest = Length(Flat(area));
    color = mesh.colors[corners[i]].WithAlpha(1);
  }
  return color;
}

/// A building or prop: it sheds bits when it is hit, and falls in dust.
class Wreckable : public ObjectHasHealthBar {
 public:
  explicit Wreckable(const Sturdiness& sturdiness) : sturdiness(sturdiness) {
    Durability = sturdiness.durability;
    shakeStrength = Min(ShakeSetting::strength, 2 * kWallShake / Length(Flat(Size())));
  }

  using ObjectHasHealthBar::GetDamage;
  void GetDamage(float damage) override {
    const Vec3 nearSide = object.Get<Collider>()->ClosestPoint(VandrelManager::VPosition());
    if (!hasBreak) PlayChipping(nearSide, MainColor(Look()));
    ObjectHasHealthBar::GetDamage(damage);
  }

  void Destroy() override {
    auto& fracture = object.GetOrAdd<FractureOptions>();
    fracture.burstSpeed = sturdiness.burstSpeed;
    fracture.largestPiece = sturdiness.largestPiece;
    // Away from the player, and so from the camera.
    fracture.push = Normalized(Flat(object.Position() - VandrelManager::VPosition())) * kKnockSpeed;
    ObjectHasHealthBar::Destroy();
    const Color color = MainColor(Look());
    PlayCollapse(object, Size(), color);
    if (sturdiness.leavesRubble) LeaveRubble(object, Size(), color);
    SoundManager::PlaySound(AudioClip::At(sturdiness.collapseSound));
  }

 private:
  const Mesh& Look() const { return *object.Get<MeshRenderer>()->mesh; }
  Vec3 Size() const { return Look().bounds.Size() * glm::abs(object.Scale()); }

  const Sturdiness& sturdiness;
};

}  // namespace

std::shared_ptr<Material> CityMaterial() {
  return Shared<Material>("Materials/City", [] { return Material::Lit(); });
}

Object& PlaceFixture(Object& parent, const Fixture& fixture, Vec3 position, float yaw, float scale) {
  Object& object = parent.AddChild(fixture.name, position, AngleAxis(yaw, kUp));
  object.SetLocalScale(Vec3(scale));
  auto& renderer = object.Add<MeshRenderer>(fixture.mesh, CityMaterial());
  renderer.simpleMesh = fixture.simpleMesh;
  renderer.shadowMesh = fixture.shadowMesh;
  if (fixture.size >= WreckSize::Large && !fixture.core.IsEmpty()) object.Add<Occluder>(fixture.core);
  for (const Bounds& box : fixture.boxes) object.Add<BoxCollider>(box.Size(), box.Center());
  for (const auto& hull : fixture.hulls) object.Add<MeshCollider>(hull, MeshFit::Convex);
  // Leaves push nothing, and the camera's clearance passes over triggers; its cover test still finds them.
  for (const Bounds& box : fixture.crowns) object.Add<BoxCollider>(box.Size(), box.Center()).SetTrigger(true);
  if (fixture.overhang) {
    Object& overhang = object.AddChild("Awning");
    overhang.SetLayer(Layer::Cover);
    // Near by the building's mesh leaves it out; beyond that its simple mesh has it. The building's nearest point may
    // be nearer than the awning's by up to the width of its footprint, so the two overlap a little rather than leave a
    // gap.
    overhang.Add<MeshRenderer>(fixture.overhang, CityMaterial()).drawDistance =
        renderer.simpleDistance + Length(Flat(fixture.mesh->bounds.Size()));
    for (const Bounds& box : fixture.overhangBoxes)
      overhang.Add<BoxCollider>(box.Size(), box.Center()).SetTrigger(true);
  }
  return object;
}

void MakeWreckable(Object& object, WreckSize size) { object.Add<Wreckable>(kSturdiness[ToInt(size)]); }

}  // namespace vandrel
