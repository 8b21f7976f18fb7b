/*
 * Builds the deer's wearable equipment and files it by type in one VEquipChecker on the hit box.
 * AddParents makes a head parent and a back parent; MakeItem hangs an item under one of them, the
 * Add functions give it behaviour, and Register stores it unequipped beside its pickup template.
 * The items are thus built up front and not when they are picked up. AddEquipment needs the VMesh
 * on the player's root, and it needs AddCameraRig to have run, because the beams read the aim
 * target set there.
 */
#include "combat/hit_collider.h"
#include "combat/projectiles/homing_missile.h"
#include "content/actors/bosses/beam_emitter.h"
#include "content/actors/player/player_rig.h"
#include "content/art/effects/particle_kit.h"
#include "content/art/model.h"
#include "content/items/equipment/item_models.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/enum.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "framework/layers.h"
#include "packages/beam/beam.h"
#include "packages/graph/behaviour_graph.h"
#include "packages/ik/head_tracking.h"
#include "player/equipment/booster.h"
#include "player/equipment/special_guns.h"
#include "player/equipment/v_equip_checker.h"
#include "player/equipment/v_equip_rocket_pods.h"
#include "player/equipment/wearables.h"
#include "player/skins/v_mesh.h"
#include "player/v_hit_collider.h"

namespace vandrel {
namespace {

using namespace Palette;
using T = VEquipType;

/// Over the skull, and along the middle of the back.
constexpr Vec3 kOverHead{0, 0.16f, 0.02f};
constexpr Vec3 kOnBack{0, 0.22f, 0};
constexpr int kMissiles = 8;
/// A weapon on the head is drawn larger than life, so that it reads as that weapon from the camera behind the deer.
constexpr float kWornWeaponScale = 2.2f;

/// The pile on the head fills the top first, then the sides, a tier at a time; the back's runs along the spine.
std::vector<Vec3> HeadSlots() {
  // Ten tiers of three make 30 places. Tier 0 has its top at 0.08 m and its sides at 0.04 m; tier
  // 1 has them at 0.36 and 0.32 m, with the sides 1 cm further out.
  std::vector<Vec3> slots;
  for (int tier = 0; tier < 10; ++tier) {
    const float y = 0.08f + tier * 0.28f;
    slots.push_back({0, y, 0.05f});
    slots.push_back({0.32f + tier * 0.01f, y - 0.04f, 0});
    slots.push_back({-0.32f - tier * 0.01f, y - 0.04f, 0});
  }
  return slots;
}

std::vector<Vec3> BackSlots() {
  // Seven places: three along the spine, three more 0.3 m above them, and one on top at 0.6 m.
  return {{0, 0, 0}, {0, 0, -0.34f}, {0, 0, 0.3f}, {0, 0.3f, 0}, {0, 0.3f, -0.34f}, {0, 0.3f, 0.3f}, {0, 0.6f, 0}};
}

/// A place on `bone` that faces the way its body faces while the rig stands as built.
Ref<Object> Anchor(Object& bone, const Object& body, Vec3 offset, const char* name) {
  Object& anchor = bone.AddChild(name);
  // The offset is measured along the body's axes and set in world space, so it does not matter how
  // the bone itself is turned. It has to be done before the rig moves, or the pose of that moment
  // would be built into the anchor.
  anchor.SetPositionAndRotation(bone.Position() + body.Rotation() * offset, body.Rotation());
  return anchor;
}

/// Kicks back along -z and returns.
std::shared_ptr<const AnimatorController> Recoil(float kick) {
  // The kick is part of the shared name, so head and back, with 0.07 and 0.04, get controllers of
  // their own. Under one common name they would share a single strength.
  return Shared<AnimatorController>(fmt::format("Player/Recoil {}", kick), [kick] {
    AnimationClip clip{.name = "shot", .length = 0.16f, .relative = true};
    clip.bones.push_back({.bone = "",
                          .position = Keys<Vec3>({{0, kZero}, {0.03f, {0, 0.01f, -kick}}, {0.16f, kZero}}),
                          .rotation = Keys<Quat>({{0, {}}, {0.03f, Euler(-6, 0, 0)}, {0.16f, {}}})});
    AnimatorController recoil;
    // No transition leads into "shot", so it has to be started by its name from outside; it then
    // finds its own way back to "Idle".
    recoil.State("Idle");
    recoil.State("shot", Share(std::move(clip))).To("Idle").AtEnd();
    return recoil;
  });
}

// What MakeItem hands back. The item is held by reference, so a Built may be dropped while the
// item lives on in the scene. The muzzles keep the order of the item's look and may be empty.
struct Built {
  Object& item;
  Refs<Object> muzzles;
};

Built MakeItem(VEquipChecker& holder, VEquipType type) {
  const ItemLook& look = LookOf(type);
  // Only Mount::Back goes to the spine; an item with another mount lands on the head's parent.
  Object& parent = look.mount == Mount::Back ? *holder.EquipParent_Spine : *holder.EquipParent;
  Object& item = parent.AddChild(fmt::format("Item {}", EnumName(type)));
  // An item with a muzzle counts as a weapon. The chainsaw is named on its own, as it is a weapon
  // without needing a muzzle.
  const bool weapon = !look.muzzles.empty() || type == T::DLC_Chainsaw;
  // The scale applies to the whole item, so what is added under it later grows too: an offset of
  // 0.1 on an enlarged weapon comes out as 0.22.
  if (look.mount == Mount::Head && weapon) item.SetLocalScale(Vec3(kWornWeaponScale));
  // AddSushiGun and AddJukebox look this child up by its name, so the name has to stay "Look".
  item.AddChild("Look").Add<MeshRenderer>(ItemMesh(type));
  Built built{item, {}};
  for (size_t i = 0; i < look.muzzles.size(); ++i) built.muzzles.push_back(item.AddChild("Muzzle", look.muzzles[i]));
  return built;
}

// Makes an item with a gun component of the given kind, its muzzles and an ejector for each
// muzzle. It does not register the gun, so callers can finish it first. The lightning thrower, the
// koala beams and the rocket pods use the first muzzle or divide by the number of muzzles, so
// their looks need at least one.
template <class Gun = VEquip_Gun>
Gun& AddGun(VEquipChecker& holder, VEquipType type, VAttackType attack, GunType gun) {
  Built built = MakeItem(holder, type);
  auto& item = built.item.Add<Gun>();
  item.VAttackType = attack;
  item.gunType = gun;
  item.FireFXParent = built.muzzles;
  for (const Ref<Object>& muzzle : built.muzzles) {
    // The ejector keeps the muzzle's sideways place but sits at 0.4 of its distance forwards and 5
    // cm higher: a muzzle at z = 0.5 gets its ejector at z = 0.2.
    item.ShellFXParent.push_back(
        built.item.AddChild("Ejector", muzzle->LocalPosition() * Vec3(1, 1, 0.4f) + kUp * 0.05f, Euler(-60, 70, 0)));
  }
  return item;
}

// Files an item under its type, replacing an entry already there, and marks it as not equipped.
// Stacked is the rule; the boots and the key are the two exceptions.
void Register(VEquipChecker& holder, VEquipType type, VEquipment& item, bool stacked = true) {
  item.IsEquipped = false;
  holder.VEquipments[type] = {item, Template::At(PickupPath(type)), stacked};
}

// Adds the guns that need no wiring beyond AddGun. Those in the table use the plain VEquip_Gun;
// those below it have a class of their own but no parts to set up here.
void AddPlainGuns(VEquipChecker& holder) {
  struct Plain {
    VEquipType type;
    VAttackType attack;
    GunType gun;
  };
  const Plain guns[] = {
      {T::Grenade, VAttackType::Grenade, GunType::Grenade},
      {T::RabbitGun, VAttackType::RabbitGun, GunType::RabbitGun},
      {T::SubMachineGun, VAttackType::SubMachineGun, GunType::SubMachineGun},
      {T::Revolver, VAttackType::Revolver, GunType::Revolver},
      {T::P01, VAttackType::P01, GunType::P01},
      {T::DMR01, VAttackType::DMR01, GunType::DMR01},
      {T::SMG02, VAttackType::SMG02, GunType::SMG02},
      {T::LMG01, VAttackType::LMG01, GunType::LMG01},
      {T::DLC_GatlingGun, VAttackType::DLC_GatlingGun, GunType::DLC_GatlingGun},
      {T::Fish, VAttackType::FishWater, GunType::FishWater},
  };
  for (const Plain& gun : guns) Register(holder, gun.type, AddGun(holder, gun.type, gun.attack, gun.gun));
  Register(holder, T::DesertEagle,
           AddGun<VEquip_DesertEagle>(holder, T::DesertEagle, VAttackType::DesertEagle, GunType::DesertEagle));
  Register(holder, T::AK47, AddGun<VEquip_AK47>(holder, T::AK47, VAttackType::AK47, GunType::AK47));
  // The Remington shares its attack and gun types with the Revolver, and the Rpg below takes the
  // Grenade's attack with the gun type of GLA01, so a change made for one of those types reaches
  // both weapons.
  Register(holder, T::Remington,
           AddGun<VEquip_Remington>(holder, T::Remington, VAttackType::Revolver, GunType::Revolver));
  Register(holder, T::GLA01, AddGun<VEquip_GLA01>(holder, T::GLA01, VAttackType::GLA01, GunType::GLA01));
  Register(holder, T::Rpg, AddGun<VEquip_Rpg>(holder, T::Rpg, VAttackType::Grenade, GunType::GLA01));
  Register(holder, T::DLC_GoldenGun,
           AddGun<VEquip_GoldenGun>(holder, T::DLC_GoldenGun, VAttackType::DLC_GoldenGun, GunType::DLC_GoldenGun));
}

AudioSource& AddSound(Object& on, const char* clip, bool loop) {
  auto& source = on.Add<AudioSource>();
  source.clip = AudioClip::At(clip);
  source.loop = loop;
  return source;
}

void AddMiniGun(VEquipChecker& holder) {
  auto& gun = AddGun<VEquip_MiniGun>(holder, T::MiniGun, VAttackType::LMG01, GunType::SubMachineGun);
  gun.gunSound = AddSound(gun.object, "Audio/Beams/Hum", true);
  // The hum loops from the start at volume 0, so it stays unheard until something raises the
  // volume of the source.
  gun.gunSound->playOnAwake = true;
  gun.gunSound->volume = 0;
  gun.volume = 0.5f;
  Register(holder, T::MiniGun, gun);
}

void AddGatling(VEquipChecker& holder) {
  auto& gun = AddGun<VEquip_GAT01>(holder, T::GAT01, VAttackType::GAT01, GunType::GAT01);
  // The return type is spelled out because a deduced one would be a plain Object, a copy instead
  // of a handle to the barrel in the scene.
  const auto barrel = [&](float x) -> Ref<Object> {
    Object& spinning = gun.object.AddChild("Barrel", {x, 0, 0});
    spinning.Add<MeshRenderer>(GatlingBarrelMesh());
    return spinning;
  };
  gun.Barrel_R = barrel(0.06f);
  gun.Barrel_L = barrel(-0.06f);
  gun.rotate = {0, 0, 40};
  Register(holder, T::GAT01, gun);
}

void AddShotgun(VEquipChecker& holder) {
  auto& gun = AddGun<VEquip_SG01>(holder, T::SG01, VAttackType::SG01, GunType::SG01);
  gun.bulletCount = 5;
  gun.random = 1.2f;
  Register(holder, T::SG01, gun);
}

void AddLightningThrower(VEquipChecker& holder) {
  auto& gun = AddGun<VEquip_FT01>(holder, T::FT01, VAttackType::FT01, GunType::FT01);
  Object& tip = *gun.FireFXParent.front();
  // The resting end lies 7 units ahead of the muzzle in the gun's own space. It is a child of the
  // gun like the muzzle, so the muzzle's local position can be used as it is.
  gun.EndOriginalPosition = gun.object.AddChild("Lightning rest", tip.LocalPosition() + kForward * 7);

  Object& end = gun.object.AddChild("Lightning end");
  Fx::Continuous(Fx::Sparks(end, Cyan, 1.2f, 0), 40);
  Fx::Continuous(Fx::Flash(end, Glow(Ice), 0.7f), 12);
  // The end and the bolt both start hidden, and this function does not show them. They are
  // separate objects, the end under the gun and the bolt under the muzzle, so each has to be
  // switched.
  end.SetActive(false);
  gun.lightningEnd = end;

  Object& bolt = tip.AddChild("Lightning");
  auto& line = bolt.Add<LineRenderer>();
  line.SetMaterial(StampMaterial(Stamp::Streak, Blend::Additive));
  line.startWidth = 0.12f;
  line.endWidth = 0.28f;
  line.startColor = White;
  line.endColor = Cyan;
  auto& strike = bolt.Add<VLightning>();
  strike.end = end;
  strike.bolt = line;
  // The hum sits on the bolt itself and so shares the bolt's active state.
  auto& hum = AddSound(bolt, "Audio/Beams/Electric", true);
  hum.playOnAwake = true;
  bolt.SetActive(false);
  gun.lightning = bolt;
  Register(holder, T::FT01, gun);
}

void AddSecondModelGun(VEquipChecker& holder) {
  auto& gun = AddGun<VEquip_EG01>(holder, T::EG01, VAttackType::EG01, GunType::EG01);
  // The pack hangs from the back's parent and not from the gun, so hiding the gun does not hide
  // it. The gun gets it as spineEG to switch it along with itself.
  Object& pack = holder.EquipParent_Spine->AddChild("EG01 pack", {0, 0, -0.3f});
  pack.Add<MeshRenderer>(EG01PackMesh());
  pack.SetActive(false);
  gun.spineEG = pack;
  Register(holder, T::EG01, gun);
}

/// Chops with the saw while its blade cuts: it dips in front of the deer and sways, carrying the blade through what is
/// ahead, and settles back level when the button is let go.
class SawSwing : public Component {
 public:
  // An empty or lost reference counts as a blade that is not cutting, so the saw just settles back
  // to level.
  Ref<VHitColliderSpecial> blade;

 private:
  // kDip and kSway are degrees, and kSettle is the share of the remaining turn made up per second.
  static constexpr float kSwingsPerSecond = 2.2f, kDip = 38, kSway = 14, kSettle = 12;

  void OnFrame() override {
    const bool cutting = blade && blade->IsActive;
    // The phase grows by one for each chop, which takes about 0.45 s, and goes back to 0 when
    // cutting stops, so the next cut starts from level.
    phase = cutting ? phase + Time::Delta() * kSwingsPerSecond : 0;
    // The chop runs from 0 to 1 and back within one phase, while the sway needs two. At phase 0.5
    // the target is 38 degrees down and 14 to one side; at 1.5 it is 38 down and 14 to the other.
    const float chop = 0.5f - 0.5f * std::cos(phase * 2 * kPi);
    const Quat swing = cutting ? Euler(kDip * chop, kSway * std::sin(phase * kPi), 0) : Quat{};
    // The saw moves part of the way to its target in each frame, about a fifth at 60 frames a
    // second, so it trails the swing and smooths the return. The clamp keeps a frame longer than
    // 1/12 s from overshooting.
    object.SetLocalRotation(Slerp(object.LocalRotation(), swing, Clamp01(Time::Delta() * kSettle)));
  }

  float phase = 0;
};

// Builds the saw around one hit collider: the blade's trigger reports hits to the controller, and
// SawSwing watches the same collider's IsActive flag. Whoever sets that flag therefore turns on
// the swing as well.
void AddChainsaw(VEquipChecker& holder) {
  Built built = MakeItem(holder, T::DLC_Chainsaw);
  auto& saw = built.item.Add<VEquip_ChainSaw>();
  saw.VAttackType = VAttackType::DLC_ChainSaw;

  built.item.AddChild("Mesh", {0, 0, 0.22f}).AddChild("chain").Add<MeshRenderer>(ChainMesh());
  Object& blade = built.item.AddChild("Blade", {0, 0, 0.25f});
  blade.SetLayer(Layer::Volume);
  GiveOwnBody(blade);
  // The box is 0.9 long around the blade's centre at z = 0.25, so it reaches from -0.2 to 0.7
  // along the item.
  blade.Add<BoxCollider>(Vec3(0.4f, 0.5f, 0.9f)).SetTrigger(true);
  auto& cut = blade.Add<VHitColliderSpecial>();
  cut.vAttackType = VAttackType::DLC_ChainSaw;
  // The blade starts inactive; otherwise SawSwing would begin to chop at once.
  cut.IsActive = false;

  // The controller finds these by name.
  Object& fx = built.item.AddChild("FX", {0, 0.05f, 0.35f});
  ParticleSystem& sparks = Fx::Continuous(Fx::Sparks(fx, Gold, 0.3f, 0), 90);
  sparks.object.SetName("Spark_Particle");
  sparks.playOnWake = false;
  ParticleSystem& smoke = Fx::Continuous(Fx::Puffs(fx, Concrete, 0.25f, 0), 6);
  smoke.object.SetName("Smoke_Particle");
  smoke.playOnWake = false;
  AddSound(fx.AddChild("Audio"), "Audio/Guns/Chainsaw", true);
  auto& controller = built.item.Add<ChainSaw_Controller>();
  controller.hitCollider = cut;
  controller.clip_idle = AudioClip::At("Audio/Guns/Chainsaw");
  controller.clip_cut = AudioClip::At("Audio/Guns/Chainsaw");
  controller.clip_start = AudioClip::At("Audio/Actions/TakeOff");
  controller.clip_end = AudioClip::At("Audio/UI/Cancel");
  cut.OnHit.Add(controller, [&controller] { controller.Start_Cutting(); });
  built.item.Add<SawSwing>().blade = cut;
  saw.chainSaw_Controller = controller;
  Register(holder, T::DLC_Chainsaw, saw);
}

// Builds a beam weapon; the two variants differ in type, attack and colour. The deer's
// HeadTracking target is read once, here, so it has to be set before this runs.
void AddKoalaBeam(PlayerRig& player, VEquipChecker& holder, VEquipType type, VAttackType attack, Color color) {
  auto& gun = AddGun<VEquip_KoalaBeam>(holder, type, attack, GunType::Shot1);
  // The beam goes where the neck aims.
  gun.FireFXParent.front()->Add<View>().Target = player.deer.owner.Get<HeadTracking>()->Target;
  // The callback puts a collider with this weapon's attack type on the shot it is given. It holds
  // the attack by value because it may run after this function has returned.
  KoalaBeam& emitter = AddBeamEmitter(*gun.FireFXParent.front(), color, 0.35f,
                                      [attack](Object& shot) { shot.Add<VHitColliderSpecial>().vAttackType = attack; });
  // The View added above turns the muzzle towards the aim, so the emitter must not look for the
  // deer itself.
  emitter.isLookDeer = false;
  auto& graph = gun.object.Add<BehaviourGraph>();
  // The graph drives the beam: "Beam Start" fires it and "Idle" ends it. "Idle" may be entered
  // with no beam running, hence the check of isStarted. Both states also check that the emitter
  // still exists.
  graph.State("Idle").Do([beam = Ref(emitter)] {
    if (beam && beam->isStarted) beam->BeamFinish();
  });
  graph.State("Beam Start").Do([beam = Ref(emitter)] {
    if (beam) beam->BeamStart();
  });
  gun.graph = graph;
  Register(holder, type, gun);
}

void AddSushiGun(VEquipChecker& holder) {
  auto& gun = AddGun<VEquip_Sushi>(holder, T::DLC_Sushi, VAttackType::DLC_Sushi, GunType::DLC_Sushi);
  gun.sushiBody = gun.object.FindChild("Look");
  Register(holder, T::DLC_Sushi, gun);
}

/// A system of missiles on a new child of `tube`, which the homing steers.
ParticleSystem& Missile(Object& tube, std::string name) {
  ParticleSystem& missile = Fx::Burst(tube, std::move(name), 0);
  missile.object.SetLocalRotation(Euler(-35, 0, 0));
  // The mesh is built once and shared by the missiles. The rocket stands along y, from -0.22 to
  // 0.22, with its nose at the top.
  missile.mesh = Shared<Mesh>("Equipment/Missile", [] {
    Model rocket;
    rocket.Lathe({0, -0.22f, 0}, {{0.04f, 0}, {0.05f, 0.3f}, {0, 0.44f}}, White, 6);
    rocket.Ball({0, 0.18f, 0}, {0.05f, 0.04f, 0.05f}, Red, 6);
    rocket.Box({0, -0.2f, 0}, {0.16f, 0.06f, 0.01f}, Red).Repeat(2, Compose(kZero, AngleAxis(90, kUp)));
    return rocket.Build();
  });
  missile.facing = ParticleSystem::Facing::Velocity;
  missile.lifetime = 4;
  missile.speed = 14;
  missile.size = 1;
  missile.gravity = 0;
  // The missile neither plays on waking nor loops, so it waits to be launched and then flies once,
  // without gravity, for up to 4 s.
  missile.playOnWake = false;
  missile.shape.kind = EmitterShape::Kind::Cone;
  missile.shape.angle = 25;
  missile.startColor = {{0, White}};
  missile.looping = false;
  return missile;
}

void AddRocketPods(VEquipChecker& holder) {
  auto& pods = AddGun<VEquip_RocketPods>(holder, T::RocketPods, VAttackType::Rocketpods, GunType::Rocketpods);
  for (int i = 0; i < kMissiles; ++i) {
    // The missiles are dealt out to the tubes in turn: with two tubes, 0, 2, 4 and 6 go to the
    // first and 1, 3, 5 and 7 to the second. Each has its own system and homing, so they steer
    // apart.
    Object& tube = *pods.FireFXParent[i % pods.FireFXParent.size()];
    auto& homing = Missile(tube, fmt::format("Launcher {}", i)).object.Add<HomingMissile>();
    homing.speed = 6;
    homing.maxSpeed = 30;
    homing.homingDelay = 0.6f;
    pods.Missiles.push_back(homing);
  }
  Register(holder, T::RocketPods, pods);
}

void AddJumpJets(VEquipChecker& holder) {
  Built built = MakeItem(holder, T::LA);
  auto& jets = built.item.Add<VEquip_LA>();
  for (const float x : {0.1f, -0.1f}) {
    // A quarter turn about x points the nozzle, which faces forwards by default, straight down.
    Object& nozzle = built.item.AddChild("Jet", {x, -0.04f, 0}, Euler(90, 0, 0));
    ParticleSystem& flame = Fx::Fireball(nozzle, 0.25f, 8, Orange);
    flame.playOnWake = false;
    (x > 0 ? jets.Jet_R : jets.Jet_L) = flame;
  }
  jets.sfx_exp_boost = AddSound(built.item, "Audio/Guns/LA", false);
  Register(holder, T::LA, jets);
}

void AddFlightUnit(VEquipChecker& holder) {
  Built built = MakeItem(holder, T::FlightUnit);
  auto& flight = built.item.Add<VEquip_FlightUnit>();
  Object& nozzles = built.item.AddChild("Jets", {0, -0.06f, -0.04f}, Euler(90, 0, 0));
  // The fireball is made with a count of 0 and then given a steady rate of 30, so it burns as a
  // stream and not as a single burst.
  flight.jet = &Fx::Continuous(Fx::Fireball(nozzles, 0.2f, 0, Sky), 30);
  flight.jet->playOnWake = false;
  flight.sfx_in_boost = AddSound(built.item, "Audio/Vehicles/Jet", true);
  flight.sfx_end_boost = AddSound(built.item, "Audio/Actions/TakeOff", false);
  Register(holder, T::FlightUnit, flight);
}

void AddJukebox(VEquipChecker& holder) {
  Built built = MakeItem(holder, T::Juke);
  auto& juke = built.item.Add<VEquip_Juke>();
  // The visible jukebox is the "Look" child; the two places below are marks beside it under the
  // same item, one for each posture.
  juke.juke = built.item.FindChild("Look");
  juke.jPosi_Normal = built.item.AddChild("Jukebox on the deer");
  // Upright, the back is the body's -z side.
  juke.jPosi_Human = built.item.AddChild("Jukebox on the human", {0, -0.1f, -0.05f}, Euler(-90, 0, 0));
  Register(holder, T::Juke, juke);
}

// Adds a worn item whose component needs no setup here. Items that only change the looks use
// VEquipment itself.
template <class Item>
void AddWorn(VEquipChecker& holder, VEquipType type) {
  Register(holder, type, MakeItem(holder, type).item.Add<Item>());
}

/// Boots for every foot of a body.
Refs<Object> BootsOn(Object& body, float size, bool fourLegs) {
  // A foot that the body lacks is skipped, so the result can hold fewer boots than there are
  // names, or none. On four legs the hands are the front feet.
  Refs<Object> boots;
  std::vector<std::string> feet = {"Foot.L", "Foot.R"};
  if (fourLegs) feet.insert(feet.end(), {"Hand.L", "Hand.R"});
  for (const std::string& name : feet) {
    const Ref<Object> foot = body.FindDescendant(name);
    if (!foot) continue;
    Object& boot = foot->AddChild("Boot");
    // Its sole on the ground that the body stands on, while the rig stands as built.
    const Vec3 ankle = foot->Position();
    // The boot takes x and z from the ankle but its height from the body's origin: an ankle at
    // (0.2, 0.1, 0.5) on a body at height 0 puts it at (0.2, 0, 0.5).
    boot.SetPositionAndRotation({ankle.x, body.Position().y, ankle.z}, body.Rotation());
    boot.SetLocalScale(Vec3(size));
    boot.Add<MeshRenderer>(ItemMesh(T::Boots));
    boot.SetActive(false);
    boots.push_back(boot);
  }
  return boots;
}

// Puts hidden boots on the feet of each form and skin in advance and gives VEquip_Boots one table
// per walking skin. The item itself has no mesh, which is why it skips MakeItem. The upright and
// riding sets are made once and shared by the tables.
void AddBoots(PlayerRig& player, VEquipChecker& holder, VMesh& meshes) {
  Object& item = holder.EquipParent_Spine->AddChild("Item Boots");
  auto& boots = item.Add<VEquip_Boots>();
  const Refs<Object> human = BootsOn(player.human.owner, 1.1f, false);
  const Refs<Object> rider = BootsOn(player.rider.owner, 1.1f, false);
  const auto table = [&](Object* walking, float size, bool fourLegs) {
    VEquip_Boots::BootsTable boots;
    // Walking and lying limp use the same feet and so the same boots. Without a walking body these
    // two states get no entry, while Human and Ride still do.
    if (walking) {
      const Refs<Object> own = BootsOn(*walking, size, fourLegs);
      boots[VSTATE::Normal] = own;
      boots[VSTATE::Ragdoll] = own;
    }
    boots[VSTATE::Human] = human;
    boots[VSTATE::Ride] = rider;
    return boots;
  };
  const auto skin = [&](SkinType type) { return meshes.DLC_NormalSet[VMesh::SetIndex(type)].Get(); };
  boots.Boots = table(&player.deer.owner, 1.05f, true);
  boots.Boots_Tiger = table(skin(SkinType::Tiger), 0.95f, true);
  boots.Boots_Bear = table(skin(SkinType::Bear), 1.2f, true);
  boots.Boots_Giraffe = table(skin(SkinType::Giraffe), 0.9f, true);
  boots.Boots_You = table(skin(SkinType::You), 1.1f, true);
  // Keeps the boots in step with the skin, since each walking skin has feet, and therefore a
  // table, of its own.
  meshes.skinChanged.Add(boots, [&boots](SkinType type) { boots.SkinChanged(type); });
  holder.boots = boots;
  Register(holder, T::Boots, boots, false);
}

// Finds the places where equipment can sit for each skin and form, then makes the parents that
// carry it. It has to run before the items are made, since MakeItem uses those parents.
void AddParents(PlayerRig& player, VEquipChecker& holder, VMesh& meshes) {
  const auto onBones = [&](const char* bone, Vec3 offset, const char* name) {
    VEquipChecker::SkinTable table;
    table[SkinType::Deer] = Anchor(player.deer.Bone(bone), player.deer.owner, offset, name);
    for (const SkinType skin : {SkinType::Tiger, SkinType::Bear, SkinType::Giraffe, SkinType::You}) {
      Object& body = *meshes.DLC_NormalSet[VMesh::SetIndex(skin)];
      // A skin without this bone gets no entry in the table, so readers must not count on finding
      // one.
      if (const Ref<Object> found = body.FindDescendant(bone)) table[skin] = Anchor(*found, body, offset, name);
    }
    return table;
  };
  holder.EquipTransform_Head_Normal = onBones("Head", kOverHead, "Equip head");
  holder.EquipTransform_Spine_Normal = onBones("Chest", kOnBack, "Equip back");

  // Every upright skin is drawn on the human form's bones.
  const Ref<Object> humanHead = Anchor(player.human.Bone("Head"), player.human.owner, kOverHead, "Equip head");
  const Ref<Object> humanBack = Anchor(player.human.Bone("Chest"), player.human.owner, {0, 0.1f, -0.2f}, "Equip back");
  const Ref<Object> hand = Anchor(player.human.Bone("Hand.R"), player.human.owner, kZero, "Grab hand");
  for (const SkinType skin :
       {SkinType::Deer, SkinType::Bread, SkinType::Tiger, SkinType::Bear, SkinType::You, SkinType::Giraffe}) {
    holder.EquipTransform_Head_Human[skin] = humanHead;
    holder.EquipTransform_Spine_Human[skin] = humanBack;
    holder.GrabTransform_RightHand[skin] = hand;
  }
  holder.EquipTransform_Head_Ride = Anchor(player.rider.Bone("Head"), player.rider.owner, kOverHead, "Equip head");
  holder.EquipTransform_Spine_Ride =
      Anchor(player.rider.Bone("Chest"), player.rider.owner, {0, 0.1f, -0.2f}, "Equip back");

  // The equipment starts on the deer's own anchors, which onBones has filled in without a
  // condition, so at() finds them. The items hang from these two objects, and moving one of them
  // carries its whole pile along.
  Object& head = holder.EquipTransform_Head_Normal.at(SkinType::Deer)->AddChild("Equipment");
  Object& back = holder.EquipTransform_Spine_Normal.at(SkinType::Deer)->AddChild("Back equipment");
  holder.EquipParent = head;
  holder.EquipParent_Spine = back;
  holder.GrabParent_RightHand = hand->AddChild("Held");
  // The recoil plays on the parent and not on the single gun, so the whole pile on the head kicks
  // together. The one on the back has its own animator and a weaker kick.
  holder.gunAnimator = head.Add<Animator>(Recoil(0.07f));
  holder.gunAnimator_Spine = back.Add<Animator>(Recoil(0.04f));
  holder.headSlots = HeadSlots();
  holder.backSlots = BackSlots();
  if (!meshes.Antlers.empty()) holder.AntlersParent = meshes.Antlers.front()->object;
}

}  // namespace

// Call this while the rig still stands as built: the anchors and the boots take their places from
// the bones' positions at that moment.
void AddEquipment(PlayerRig& player) {
  auto& holder = player.hitBox.Add<VEquipChecker>();
  player.manager.VEquipCheckerScript = holder;
  VMesh& meshes = *player.root.Get<VMesh>();
  AddParents(player, holder, meshes);

  AddPlainGuns(holder);
  AddMiniGun(holder);
  AddGatling(holder);
  AddShotgun(holder);
  AddLightningThrower(holder);
  AddSecondModelGun(holder);
  AddChainsaw(holder);
  AddKoalaBeam(player, holder, T::DLC_KoalaBeam, VAttackType::DLC_KoalaBeam, Cyan);
  AddKoalaBeam(player, holder, T::DLC_KoalaBeam_Holo, VAttackType::DLC_KoalaBeam_Holo, Magenta);
  AddSushiGun(holder);
  AddRocketPods(holder);
  AddJumpJets(holder);
  AddFlightUnit(holder);
  AddJukebox(holder);
  AddBoots(player, holder, meshes);
  AddWorn<VEquip_MaxPower>(holder, T::MaxPower);
  AddWorn<VEquip_NoDamage>(holder, T::NoDamage);
  AddWorn<VEquipment>(holder, T::ChinaHead);
  AddWorn<VEquipment>(holder, T::ChinaHip);
  // The key has a pickup but no worn item, so its entry holds null, and code that walks
  // VEquipments has to allow for that.
  holder.VEquipments[T::Key] = {nullptr, Template::At(PickupPath(T::Key)), false};
}

}  // namespace vandrel
