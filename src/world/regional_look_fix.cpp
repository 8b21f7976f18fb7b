/*
 * Swaps materials and switches off renderers on enemy models, finding each part by its path in the
 * object tree. The three public functions pass through Guarded, which skips a null object and logs
 * what the helpers throw. FixLive and FixDead choose the parts by enemy type, since a live model
 * and its dead body are built differently. The paths, slot numbers and child positions must match
 * the models, and a mismatch shows up only at run time, in the log.
 */
#include "world/regional_look_fix.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/mesh_renderer.h"

namespace vandrel::RegionalLookFix {
namespace {

constexpr char kWoodStick[] = "PoliceWoodStick", kTaxi[] = "TaxiCarMat", kPlainPaint[] = "PoliceCarPaintMat";
// This prefix and the next end in a slash, so that part names can be added directly. The sheep's
// arm has none, because Baton puts in its own.
const std::string kCar = "yellowcab_root/root/pelvis/trans_pelvis_1/trans_pelvis_2/trans_pelvis_3/CAR Vehicle/";
const std::string kSpine = "yellowcab_root/root/pelvis/spine_01/spine_02/spine_03/";
const std::string kSheepArm = "root/pelvis/spine_01/spine_02/spine_03/clavicle_r/upperarm_r/lowerarm_r/hand_r";

// Gives the renderer at that path or throws, so callers need no null check. The message names the
// path, and Guarded adds the object it was sought under.
MeshRenderer& Part(Object& root, const std::string& path) {
  const Ref<Object> part = root.FindChild(path);
  if (!part) throw std::runtime_error("no part " + path);
  const Ref<MeshRenderer> renderer = part->Get<MeshRenderer>();
  if (!renderer) throw std::runtime_error("no renderer on " + path);
  return *renderer;
}

// Takes a bare material name and looks it up in the Materials resource folder. It throws when
// there is none, so that a renderer is not given an empty material.
std::shared_ptr<Material> Load(const char* name) {
  auto material = Resources::Load<Material>(fmt::format("Materials/{}", name));
  if (!material) throw std::runtime_error(fmt::format("no material {}", name));
  return material;
}

// Switches off only the renderer of that one part; the object itself stays active, and renderers
// on its children are not touched.
void Hide(Object& root, const std::string& path) { Part(root, path).SetEnabled(false); }

void Paint(Object& root, const std::string& path, const char* material) {
  Part(root, path).SetMaterial(Load(material));
}

/// Only the slots named, one after another; a slot that the renderer lacks stops there.
void PaintSlots(Object& root, const std::string& path, std::initializer_list<size_t> slots, const char* material) {
  MeshRenderer& renderer = Part(root, path);
  for (size_t slot : slots) {
    // The whole list is copied, changed and put back for each slot in turn. When at() throws on a
    // slot beyond the end, the slots before it are already painted: {0, 5} on a renderer of five
    // materials paints 0 and then stops.
    std::vector<std::shared_ptr<Material>> materials = renderer.materials;
    materials.at(slot) = Load(material);
    renderer.materials = std::move(materials);
  }
}

// With "Baton Rotate Parent" as the hand this gives "Baton Rotate Parent/Baton/default", the node
// that carries the renderer.
std::string Baton(const std::string& hand) { return fmt::format("{}/{}/default", hand, kBaton); }

// The car's panels occur twice in the model, once on the bones under kSpine and the thighs and
// once under kCar, and both sets need the paint. Slot numbers differ by panel: the front right
// door takes 0 and 5, the front left 0 and 4. The first missing part throws and leaves the rest of
// the list undone.
void PlainPatrolCar(Object& e) {
  PaintSlots(e, kSpine + "clavicle_r/door fr", {0, 5}, kPlainPaint);
  PaintSlots(e, kSpine + "trunk/bumper bars", {0, 1}, kPlainPaint);
  Hide(e, kSpine + "trunk/bumper bars/license plates");
  PaintSlots(e, "yellowcab_root/root/pelvis/trans_thigh_r/thigh_r/door rr", {0}, kPlainPaint);
  PaintSlots(e, "yellowcab_root/root/pelvis/trans_thigh_l/thigh_l/door rl", {0}, kPlainPaint);
  PaintSlots(e, kSpine + "clavicle_l/door fl", {0, 4}, kPlainPaint);
  PaintSlots(e, kCar + "door fl", {0, 4}, kPlainPaint);
  PaintSlots(e, kCar + "door rl", {0}, kPlainPaint);
  PaintSlots(e, kCar + "door rr", {0}, kPlainPaint);
  PaintSlots(e, kCar + "door fr", {0, 5}, kPlainPaint);
  PaintSlots(e, kCar + "body", {0}, kPlainPaint);
  PaintSlots(e, kCar + "bumper bars", {0, 1}, kPlainPaint);
  PaintSlots(e, kCar + "trunk", {3}, kPlainPaint);
  Hide(e, kCar + "license plates");
  Hide(e, kCar + "light bar");
  Hide(e, kCar + "Bear (1)/CG/Pelvis/Spine/Spine1/Spine2/Neck/Head/PoliceCap");
  Hide(e, kSpine + "Bear/CG/Pelvis/Spine/Spine1/Spine2/Neck/Head/PoliceCap");
}

// Paths here start at the live enemy's root. Types without a case are left as they are.
void FixLive(Object& e, EnemyType type) {
  switch (type) {
    case EnemyType::Sheep:
      Hide(e, "PoliceCap0");
      return Paint(e, Baton("Baton Rotate Parent"), kWoodStick);
    case EnemyType::Car_Panda:
      return Paint(e, "CG/Pelvis/Spine/cop_seperate_mesh", kTaxi);
    case EnemyType::Rabbit:
      return Hide(e, "Anim root/Rabbit/CG/Pelvis/Spine/Spine1/Neck/Head/PoliceCap");
    case EnemyType::SheepMuscle:
      Hide(e, "root/pelvis/spine_01/spine_02/spine_03/neck_01/Sheep/PoliceCap0");
      return Paint(e, Baton(kSheepArm), kWoodStick);
    case EnemyType::Car_Panda_2:
      return PlainPatrolCar(e);
    case EnemyType::Rabbit_2:
      // clang-format off
      return Hide(e, "root/baseBone/headBone/head/Hippo_poly/Arm_hippo/Bone.014/Bone.013/Bone.011/Bone.012/Bone/Bone.005/Bone.009/Bone.010/Rabbit/CG/Pelvis/Spine/Spine1/Neck/Head/PoliceCap");
      // clang-format on
    case EnemyType::You_Sheep:
      return Paint(e, Baton("Baton Rotate Parent"), kWoodStick);
    case EnemyType::You_Dog:
      Paint(e,
            "You/Character Controller/hips/Root/Spine1/Spine2/Chest/Clavicle.L/Bear L/Car Parent/cop_seperate_mesh (1)",
            kTaxi);
      return Paint(
          e,
          "You/Character Controller/hips/Root/Spine1/Spine2/Chest/Clavicle.R/Bear R/Car Parent/cop_seperate_mesh (1)",
          kTaxi);
    default:
      return;
  }
}

// A dead body has its own tree, so the same part often has another path: the panda's mesh lies
// under "CG/Pelvis/Spine" when alive and directly under the root here. The set of types differs
// from FixLive's too, so a new type may need a case in both.
void FixDead(Object& e, EnemyType type) {
  switch (type) {
    case EnemyType::Sheep:
      return Hide(e, "PoliceCap0");
    case EnemyType::Car_Panda:
      return Paint(e, "cop_seperate_mesh", kTaxi);
    case EnemyType::Rabbit:
      return Hide(e, "Destroy Obj/PoliceCap");
    case EnemyType::SheepMuscle:
      Hide(e, "PoliceCap0");
      return Paint(e, Baton(kSheepArm), kWoodStick);
    case EnemyType::Car_Panda_2:
      // The doors of the wreck are painted in slot 0 only and its bumper in slot 1 only, unlike
      // those of the live car.
      for (const char* door : {"Car Parts/door fl", "Car Parts/door fr", "Car Parts/door rl", "Car Parts/door rr"}) {
        PaintSlots(e, door, {0}, kPlainPaint);
      }
      PaintSlots(e, "Car Parts/yellowcab_root/root/pelvis/spine_01/spine_02/spine_03/trunk/bumper bars", {1},
                 kPlainPaint);
      Hide(e, "Car Parts/yellowcab_root/root/pelvis/spine_01/spine_02/spine_03/trunk/bumper bars/license plates");
      return Hide(e, "Car Parts/PoliceCap");
    case EnemyType::Rabbit_2:
      return Hide(e, "Destroy Obj/Ragdoll Police Rabbit/PoliceCap");
    case EnemyType::You_Sheep_Muscle:
      // clang-format off
      return Paint(e, Baton("CivilCharacter You/Character Controller/hips/Root/Spine1/Spine2/Chest/Clavicle.R/Shoulder.R/Forearm.R/Hand.R"), kWoodStick);
      // clang-format on
    case EnemyType::You_Bear:
      return Paint(e, "cop_seperate_mesh", kTaxi);
    case EnemyType::You_Dog:
      // These two parts are reached by child position, so the order of the body's children
      // matters. With three children, number 2 is painted and number 3 throws.
      for (int child : {2, 3}) {
        if (e.ChildCount() <= child) throw std::runtime_error("no child " + std::to_string(child));
        Paint(e.Child(child), "cop_seperate_mesh (1)", kTaxi);
      }
      return;
    default:
      return;
  }
}

// Keeps a model that lacks a part from stopping the caller: the exception ends here as a log line
// with the function's name, the object's path and the reason. Parts already changed are not put
// back.
template <class Fix>
void Guarded(Object* e, const char* what, Fix fix) {
  if (!e) return;
  try {
    fix(*e);
  } catch (const std::exception& failure) {
    LogError("{} of {}: {}", what, e->Path(), failure.what());
  }
}

}  // namespace

void FixObject(Object* e, EnemyType enemyType) {
  Guarded(e, "FixObject", [&](Object& o) { FixLive(o, enemyType); });
}

void FixRagdoll(Object* e, EnemyType enemyType) {
  Guarded(e, "FixRagdoll", [&](Object& o) { FixDead(o, enemyType); });
}

void FixDogBossRagdoll(Object* e) {
  Guarded(e, "FixDogBossRagdoll", [](Object& o) { Hide(o, "Corgi/PoliceCap"); });
}

}  // namespace vandrel::RegionalLookFix
