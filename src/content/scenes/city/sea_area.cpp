// The sea off the harbour: the water mirrors the town; a steamer with a sushi bar on deck slides into the bay; three
// boxes stand open with something in them; dolphins come while the minigun is held, and a tornado full of sharks and
// penguins while the chainsaw is; and a prehistoric fish swims in circles.

#include "combat/attack_volumes.h"
#include "combat/enemies/remains.h"
#include "combat/object_has_health_bar.h"
#include "content/art/effects/particle_kit.h"
#include "content/art/model.h"
#include "content/art/water.h"
#include "content/items/equipment/item_models.h"
#include "content/items/swords.h"
#include "content/scenes/city/city_feature.h"
#include "content/scenes/city/sites.h"
#include "content/scenes/city/wreckable.h"
#include "content/vehicles/vehicles.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/find.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "framework/data/constant_scriptable.h"
#include "framework/layers.h"
#include "framework/props/auto_rotate.h"
#include "packages/tween/tweens.h"
#include "player/v_hitbox.h"
#include "player/vandrel_manager.h"
#include "world/effects/shader_feeds.h"
#include "world/environment_props.h"
#include "world/followers.h"
#include "world/gimmicks/prop_gimmicks.h"
#include "world/sea/dlc_parent.h"
#include "world/sea/dlc_ship.h"
#include "world/sea/dolphin_position.h"
#include "world/sea/tornado.h"
#include "world/water_reflection.h"
#include "world/zones/switch.h"

namespace vandrel {
namespace {

using namespace Palette;

// Height of the deck in the ship's own space. The counter, the belt, the switch and the masthead
// are all measured from it, so they move together when it changes.
constexpr float kDeck = 2.2f;
// `kPlates` sets both the number of plate objects and the number of tracks in their clip, which
// keeps the two in step. The dolphins stand 120 degrees apart in `AddDolphins`, a step that closes
// the circle for three.
constexpr int kPlates = 10, kDolphins = 3;
// The funnel's bands, the storm head and the core, wall and lift capsules are all sized as shares
// of this height.
constexpr float kTornadoHeight = 22;

// The water.

void AddReflection(Scene& scene) {
  // The water is looked up by name among the scene's roots. If no root is called "Sea", nothing is
  // mirrored and no error is raised.
  for (const Ref<Object>& root : scene.Roots()) {
    if (root->Name() != "Sea") continue;
    const Ref<MeshRenderer> water = root->Get<MeshRenderer>();
    water->SharedMaterial()->EnableKeyword("REFLECTION");
    auto& mirror = root->Add<WaterReflection>();
    mirror.m_TextureSize = 512;
    // The mask is inverted: whatever is not on one of these three layers is mirrored. Volume is
    // the layer this file gives to unseen triggers such as the sea surface and the tornado's gust.
    mirror.m_ReflectLayers = ~LayerMask::Of(Layer::UI, Layer::Minimap, Layer::Volume);
    // With the low-load setting the water mirrors only the sky.
    mirror.m_ReflectLayers_None = LayerMask::Of();
  }
}

// The ship's sushi bar: plates go round an oval counter on deck.

Vec3 AroundCounter(float share) {
  // The lap starts at x = 0.7, z = 0, runs up to z = 3, bends round to x = -0.7, comes back down
  // to z = 0 and bends round to the start. The bends are half circles of radius `kBend`.
  constexpr float kStraight = 3, kBend = 0.7f;
  // 6 m of straights and about 4.4 m of bends make 10.4 m. A share of 0.25 is 2.6 m along, still
  // on the first straight; a share of 0.5 is 5.2 m, the end of the first bend at x = -0.7, z = 3.
  const float length = 2 * kStraight + 2 * kPi * kBend;
  // Callers pass a time plus an offset, which can exceed 1: 1.9 wraps to 0.9. `fmod` keeps the
  // sign, so a share must not be negative.
  float along = std::fmod(share, 1.f) * length;
  const float top = kDeck + 1.02f;
  if (along < kStraight) return {kBend, top, along};
  along -= kStraight;
  if (along < kPi * kBend) {
    // Arc length divided by radius gives the angle in radians, so the speed on the bends equals
    // that on the straights.
    const float angle = along / kBend;
    return {kBend * std::cos(angle), top, kStraight + kBend * std::sin(angle)};
  }
  along -= kPi * kBend;
  if (along < kStraight) return {-kBend, top, kStraight - along};
  // Starting from pi, the sine is negative, which carries this bend below z = 0. It ends at two
  // pi, back on x = 0.7, where the lap began.
  const float angle = kPi + (along - kStraight) / kBend;
  return {kBend * std::cos(angle), top, kBend * std::sin(angle)};
}

/// Each named part goes once round the counter in `period` seconds, evenly spaced.
AnimatorController RoundTheCounter(const std::string& part, int count, float period) {
  // With `<=` in the loop below there are 41 keys. The last one, at t = 1, lands where the first
  // one did, so the looping clip has no jump at its seam.
  constexpr int kKeys = 40;
  AnimationClip clip{"Round", period, true};
  for (int i = 0; i < count; ++i) {
    // The track finds its object by this name, so it must match the "Slat 0" and "Plate 0" style
    // of names given to the children in `AddSushiBar`.
    auto& track = clip.Bone(fmt::format("{} {}", part, i));
    for (int key = 0; key <= kKeys; ++key) {
      const float t = static_cast<float>(key) / kKeys;
      // Each part starts its lap i / count further on: plate 3 of 10 begins at share 0.3. The path
      // spans z from -0.7 to 3.7, so its middle is 1.5; the shift of 0.4 brings that to 1.9, the
      // middle of the counter.
      track.position.Add(t * period, AroundCounter(t + static_cast<float>(i) / count) + kForward * 0.4f);
    }
  }
  AnimatorController controller;
  controller.State("Round", Share(std::move(clip)));
  return controller;
}

Mesh CounterMesh() {
  Model model;
  model.Box({0, kDeck + 0.45f, 1.9f}, {1.2f, 0.9f, 3}, Lerp(Brown, Tan, 0.4f), 0.05f);
  // The slab's upper face is at 0.99 above the deck, and the path in `AroundCounter` runs at 1.02,
  // so the plates ride just clear of it. Raising one means raising the other.
  model.Box({0, kDeck + 0.95f, 1.9f}, {1.9f, 0.08f, 4.8f}, Charcoal, 0.04f);
  // The pair of posts is spaced 2.4 apart and then drawn back by half of that, which centres it on
  // the counter: z = 0.7 and 3.1.
  model.Box({0, kDeck + 1.3f, 1.9f}, {0.15f, 0.6f, 0.15f}, Red).Repeat(2, kForward * 2.4f).Move(kBack * 1.2f);
  model.Box({0, kDeck + 1.65f, 1.9f}, {0.5f, 0.3f, 3}, Red, 0.03f);
  return model.Build();
}

// The look repeats after four kinds: the fish goes by `kind % 4` and the plate's colour by `kind %
// 2`, which four divides evenly.
Mesh PlateMesh(int kind) {
  constexpr Color kFish[] = {Coral, Orange, White, Pink};
  Model model;
  model.Lathe(kZero, {{0.16f, 0}, {0.2f, 0.03f}}, kind % 2 ? White : Sky, 8);
  model.Box({0, 0.06f, 0}, {0.16f, 0.06f, 0.09f}, White, 0.02f);
  model.Box({0, 0.1f, 0}, {0.18f, 0.03f, 0.1f}, kFish[kind % 4], 0.01f);
  return model.Build();
}

// The tracks move the slats without turning them, so the long side stays along x: crosswise on the
// straights, lengthwise in the middle of the bends.
Mesh SlatMesh() {
  Model model;
  model.Box(kZero, {0.36f, 0.02f, 0.12f}, Silver);
  return model.Build();
}

// Builds the counter, the belt, the plates and the switch in the ship's own space and hands `dlc`
// the parts it works with. The counter's mesh is for show; what can be bumped into is the box
// added to the ship at the end.
void AddSushiBar(Object& ship, DLCShip& dlc) {
  ship.AddChild("Counter").Add<MeshRenderer>(Shared<Mesh>("Sea/Counter", CounterMesh));
  Object& rail = ship.AddChild("Rail");
  Object& plates = ship.AddChild("Plates");
  constexpr int kSlats = 28;
  for (int i = 0; i < kSlats; ++i) {
    rail.AddChild(fmt::format("Slat {}", i)).Add<MeshRenderer>(Shared<Mesh>("Sea/Slat", SlatMesh)).castShadows = false;
  }
  for (int i = 0; i < kPlates; ++i) {
    // The mesh is kept under `i % 4` but built from `i`. That is sound because `PlateMesh` gives
    // the same result for both: plates 1, 5 and 9 share one mesh. More kinds of fish would need a
    // larger divisor here too.
    plates.AddChild(fmt::format("Plate {}", i)).Add<MeshRenderer>(Shared<Mesh>(fmt::format("Sea/Plate {}", i % 4), [i] {
      return PlateMesh(i);
    }));
  }
  // Slats and plates have separate animators over the same path and the same 16 second lap. At
  // equal speed the plates seem to ride on the slats, while the plates can still be driven faster
  // on their own.
  dlc.sushiRail =
      rail.Add<Animator>(Shared<AnimatorController>("Sea/Rail", [] { return RoundTheCounter("Slat", kSlats, 16); }));
  dlc.sushi = plates.Add<Animator>(
      Shared<AnimatorController>("Sea/Plates", [] { return RoundTheCounter("Plate", kPlates, 16); }));

  // Stepping on the plate by the counter makes the plates race round.
  Object& plate = ship.AddChild("Switch", {2, kDeck, 2});
  Model button;
  button.Lathe(kZero, {{0.5f, 0}, {0.45f, 0.12f}, {0, 0.13f}}, Gold, 10);
  plate.Add<MeshRenderer>(std::make_shared<Mesh>(button.Build()));
  // Clear of the deck, which would hold it down.
  plate.Add<BoxCollider>(Vec3(0.9f, 0.5f, 0.9f), kUp * 0.45f).SetTrigger(true);
  // Only the player treads on it: the boat's own boarding volume would hold it down.
  plate.SetLayer(Layer::PlayerLift);
  auto& press = plate.Add<Switch>();
  // Despite the Z in the names, these are heights: the plate rests at 2.2, the y it was placed at
  // above, and goes down to 2.1.
  press.Z_Normal = kDeck;
  press.Z_Pressd = kDeck - 0.1f;
  press.duration = 0.2f;
  dlc.shipSwitch = press;
  // The same size and centre as the counter's base in `CounterMesh`, so a change to one belongs in
  // the other as well.
  dlc.colliders = {Ref<Collider>(ship.Add<BoxCollider>(Vec3(1.2f, 0.9f, 3), Vec3(0, kDeck + 0.45f, 1.9f)))};
}

// Body, head and beak without wings, facing +z. `GullMesh` adds fixed wings to it, while
// `AddFlappingGull` hangs its wings on as separate objects.
void GullBody(Model& model) {
  model.Ball(kZero, {0.12f, 0.12f, 0.28f}, White, 6);
  model.Ball({0, 0.08f, 0.22f}, 0.09f, White, 6);
  model.Taper({0, 0.07f, 0.34f}, {0.04f, 0.04f, 0.1f}, {0.2f, 0.2f}, Gold);
}

// The wings are part of the mesh, raised 18 degrees at the shoulder. That is the angle of the
// "Perched" clip below, so a still gull and a perched one look alike.
Mesh GullMesh() {
  Model model;
  GullBody(model);
  model.Box({0.32f, 0.04f, 0}, {0.5f, 0.02f, 0.18f}, Silver).Turn(Vec3(0, 0, 18), Vec3(0.08f, 0.04f, 0)).Mirror();
  return model.Build();
}

/// A gull that can fold its wings or beat them, by the animator's "isFlying".
Object& AddFlappingGull(Object& parent, std::string name, Vec3 place) {
  Object& gull = parent.AddChild(std::move(name), place);
  gull.Add<MeshRenderer>(Shared<Mesh>("Sea/Gull body", [] {
    Model model;
    GullBody(model);
    return model.Build();
  }));
  // The wing starts at x = 0, so its object's origin is the shoulder and a rotation swings the tip
  // rather than spinning the wing about its middle.
  const auto wing = Shared<Mesh>("Sea/Gull wing", [] {
    Model model;
    model.Box({0.25f, 0, 0}, {0.5f, 0.02f, 0.18f}, Silver);
    return model.Build();
  });
  for (const float side : {1.f, -1.f}) {
    Object& half = gull.AddChild(side > 0 ? "Wing.R" : "Wing.L", {side * 0.08f, 0.04f, 0});
    // A scale of -1 along x makes the left wing from the right one's mesh.
    half.SetLocalScale({side, 1, 1});
    half.Add<MeshRenderer>(wing);
  }
  gull.Add<Animator>(Shared<AnimatorController>("Sea/Gull wings", [] {
    // Keys of seconds and degrees, tips up, for the right wing; the left one mirrors it.
    const auto wings = [](std::string name, float length, std::initializer_list<Vec2> beat) {
      AnimationClip clip{.name = std::move(name), .length = length, .loop = true};
      for (const auto& [bone, side] : {std::pair("Wing.R", 1.f), std::pair("Wing.L", -1.f)}) {
        AnimationClip::BoneTrack track{.bone = bone};
        // The sign has to flip as well: a positive turn about z lifts a tip at +x but lowers one
        // at -x. For a key of 40 the right wing gets 40 and the left one -40, and both tips go up.
        for (const Vec2& key : beat) track.rotation.Add(key.x, Euler(0, 0, side * key.y));
        track.rotation.blend = KeyBlend::Smooth;
        clip.bones.push_back(std::move(track));
      }
      return Share(std::move(clip));
    };
    AnimatorController controller;
    // A single key holds the wings still. Both transitions read the same flag, so the gull changes
    // state whenever "isFlying" does.
    controller.State("Perched", wings("Perched", 1, {{0, 18}})).To("Flying").If("isFlying");
    // The beat begins and ends at 40 degrees, so it loops without a jump, with the lowest point
    // about halfway at 0.22 seconds.
    controller.State("Flying", wings("Flying", 0.45f, {{0, 40}, {0.22f, -30}, {0.45f, 40}}))
        .To("Perched")
        .Unless("isFlying");
    return controller;
  }));
  return gull;
}

/// A gull that keeps to the ship's masthead, catching up in a swoop when it falls behind.
void AddGull(Object& area, Object& ship) {
  // The masthead belongs to the ship and sails with it, while the gull belongs to the area. Were
  // the gull a child of the ship, it would be carried along rigidly and could not fall behind.
  const Ref<Object> masthead = ship.AddChild("Masthead", {0.6f, kDeck + 4.4f, -6.2f});
  // This is the masthead's place in the world at this moment, so the ship must already stand where
  // the gull is to start.
  Object& gull = area.AddChild("Gull", masthead->Position());
  gull.Add<MeshRenderer>(Shared<Mesh>("Sea/Gull", GullMesh));
  gull.SetRotation(ship.Rotation());
  auto& follow = gull.Add<FollowWarp>();
  follow.target = masthead;
  follow.warpStartDistance = 3;
  follow.warpTime = 0.8f;
}

// The berth is an object of its own beside the ship, so it keeps the site's place and heading when
// the ship moves. All that is aboard hangs from the ship object and travels with it.
Ref<DLCShip> AddShip(Scene& scene, Object& area) {
  const Site& site = Sites::kShip;
  Object& berth = area.AddChild("Ship Berth", site.position, site.Rotation());
  berth.Add<DLCShipPosition>();
  Object& ship = area.AddChild("DLC Ship", site.position, site.Rotation());
  auto& dlc = ship.Add<DLCShip>();
  dlc.move = 40;
  dlc.duration = 12;
  AddSushiBar(ship, dlc);
  AddGull(area, ship);
  dlc.navMeshObstacle = ship.Add<NavObstacle>();
  // The steamer is placed at the same site as the ship object before it is attached. Their origins
  // agree, which is what makes heights measured from `kDeck` fit the vehicle's deck.
  Object& steamer = PlaceVehicle(scene, CityVehicleType::Ship, site);
  steamer.SetParent(ship);
  dlc.vehicleChangerTransform = steamer;
  return dlc;
}

// The secret boxes.

Mesh CrateMesh(bool open) {
  // The outside measures 1.2 by 0.8, the footprint of the colliders in `AddSecretBoxes`. Both
  // states share the floor, walls and bands and differ in the lid and in what shows inside.
  Model model;
  const Color wood = Lerp(Tan, Brown, 0.35f);
  model.Box({0, 0.05f, 0}, {1.2f, 0.1f, 0.8f}, wood);
  for (float side : {-1.f, 1.f}) {
    model.Box({side * 0.56f, 0.4f, 0}, {0.08f, 0.7f, 0.8f}, wood, 0.02f);
    model.Box({0, 0.4f, side * 0.36f}, {1.2f, 0.7f, 0.08f}, wood * 1.06f, 0.02f);
  }
  model.Box({0, 0.4f, 0.41f}, {1.24f, 0.1f, 0.02f}, Gold).Repeat(2, kUp * 0.25f).Move(kDown * 0.12f);
  if (open) {
    // The lid is modelled lying nearly flat and then tipped back by 75 degrees about the upper
    // rear edge, at y = 0.78 and z = -0.4.
    model.Box({0, 0.95f, -0.55f}, {1.24f, 0.08f, 0.84f}, wood * 0.9f, 0.02f)
        .Turn(Vec3(-75, 0, 0), Vec3(0, 0.78f, -0.4f));
    // The inside is no hollow but a block whose top, at 0.75, is flush with the walls. Something
    // put in the box has to sit above that to be seen.
    model.Box({0, 0.45f, 0}, {1.04f, 0.6f, 0.64f}, Maroon);
  } else {
    model.Box({0, 0.8f, 0}, {1.24f, 0.08f, 0.84f}, wood * 0.9f, 0.02f);
    model.Ball({0, 0.6f, 0.42f}, 0.07f, Gold);
  }
  return model.Build();
}

/// A gold line round an open box, which widens with the deer's distance so that the box can be picked out from afar.
void AddFindingLine(Object& open, const Ref<Object>& deer) {
  auto line = Material::Unlit(Lerp(Gold, Yellow, 0.4f));
  line->name = "Finding line";
  line->shader = "outline";
  line->doubleSided = true;
  line->Set("_LineSize", 0.03f);
  line->Set("_OutlineCenter", Vec4(0, 0.3f, 0, 1));
  // The line is drawn with the open crate's own mesh, so the two outlines agree. As a child of the
  // open box it is shown and hidden along with it.
  auto& hull = open.AddChild("Finding Line")
                   .Add<MeshRenderer>(Shared<Mesh>("Sea/Open crate", [] { return CrateMesh(true); }), line);
  hull.castShadows = false;
  // Without a deer there is no distance to go by, and the line keeps the fixed width set above.
  if (!deer) return;
  // The component goes on the deer, not on the box, so the deer collects one for each secret box,
  // told apart by `renderObject`.
  auto& scaling = deer->Add<DistanceScaling>();
  scaling.renderObject = hull;
  scaling.minDistance = 8;
  scaling.maxDistance = 40;
  scaling.scalingAmount = 0.3f;
}

Refs<DLCSecretBox> AddSecretBoxes(Object& area) {
  Refs<DLCSecretBox> boxes;
  const Ref<VandrelManager> player = Find<VandrelManager>();
  // The reference stays empty when there is no player. The boxes are still built, and
  // `AddFindingLine` leaves out the scaling.
  const Ref<Object> deer = player ? Ref<Object>(player->VHitboxScript->object) : Ref<Object>();
  // Paired with the sites by position through `index`, which is not checked against the end: there
  // must be at least as many items as there are secret box sites.
  const char* items[] = {kKatanaPath, kLightsaberPath, kKatanaPath};
  int index = 0;
  for (const Site& site : Sites::kSecretBoxes) {
    Object& place = area.AddChild("Secret Box", site.position, site.Rotation());
    auto& box = place.Add<DLCSecretBox>();
    Object& closed = place.AddChild("Closed");
    closed.Add<MeshRenderer>(Shared<Mesh>("Sea/Crate", [] { return CrateMesh(false); }));
    closed.Add<BoxCollider>(Vec3(1.2f, 0.85f, 0.8f), kUp * 0.42f);
    Object& open = place.AddChild("Open");
    open.Add<MeshRenderer>(Shared<Mesh>("Sea/Open crate", [] { return CrateMesh(true); }));
    // Just the lowest 0.2 m is solid once the box is open, so the collider does not enclose the
    // item above it as the closed one would.
    open.Add<BoxCollider>(Vec3(1.2f, 0.2f, 0.8f), kUp * 0.1f);
    // The item is created at a world position, hence `TransformPoint`. At 0.9 it clears the block
    // inside, and being a child of `open` it appears together with the open box.
    Template::At(items[index++])
        .Instantiate({place.TransformPoint({0, 0.9f, 0}), place.Rotation() * Euler(0, 90, 70), open});
    AddFindingLine(open, deer);
    // `box` is the shut crate and `item` the whole open one, with its lid, finding line and
    // weapon, so switching between the two swaps the entire look.
    box.box = closed;
    box.item = open;
    boxes.push_back(box);
  }
  return boxes;
}

// The dolphins' battle.

Ref<Object> AddDolphins(Object& area) {
  Object& pod = area.AddChild("Dolphins", Sites::kDolphins.position);
  for (int i = 0; i < kDolphins; ++i) {
    // The dolphins stand at 0, 120 and 240 degrees on a circle of 6 m. The same rotation sets both
    // place and heading, so each one faces away from the centre.
    const Quat around = AngleAxis(120.f * i, kUp);
    Object& dolphin = Template::At("Prefabs/Enemies/DLC_Dolphin")
                          .Instantiate({Sites::kDolphins.position + around * Vec3(0, 0, 6), around, pod});
    dolphin.Add<DolphinPosition>();
  }
  return pod;
}

/// The two weapons that start the battles lie on the quay's edge, where the battles can be seen from.
void AddSeaWeapons(Object& area) {
  Object& weapons = area.AddChild("Sea Weapons");
  // The order matters: the first weapon goes to the first entry of `kSeaWeapons`, the second to
  // the second.
  const VEquipType types[] = {VEquipType::MiniGun, VEquipType::DLC_Chainsaw};
  for (size_t i = 0; i < std::size(types); ++i) {
    const Site& site = Sites::kSeaWeapons[i];
    Template::At(PickupPath(types[i])).Instantiate({site.position, site.Rotation(), weapons});
  }
}

// The tornado's battle.

std::shared_ptr<Material> Wind() {
  // The material is plain white, so the greys and their transparency come from the colours given
  // to the meshes. That lets the bands and the head share it.
  return Shared<Material>("Sea/Wind", [] { return Material::Lit(kWhite, Blend::Alpha); });
}

/// One band of the funnel: it widens upward and turns at its own speed.
Mesh FunnelBand(int band) {
  // Must equal the number of bands made in `AddTornado`; with 22 m of height each is 5.5 m tall.
  // With fewer made there, the funnel would end below its head.
  constexpr int kBands = 4;
  const float from = kTornadoHeight * band / kBands, to = kTornadoHeight * (band + 1) / kBands;
  const auto radius = [](float height) { return 1.2f + 0.02f * height * height; };
  Model model;
  const Color grey = Lerp(Silver, Slate, 0.2f + 0.12f * band).WithAlpha(0.72f);
  // Heights count from the band's own foot, so each band starts at radius 1.2. At 5.5 m the curve
  // gives 1.8, times 0.95 is 1.7, and `band * 0.5` widens the tops from 1.7 to 3.2.
  model.Lathe(kUp * from, {{radius(0), 0}, {radius(to - from) * 0.95f + band * 0.5f, to - from}}, grey, 9)
      .Roughen(0.25f, band);
  // A ring of wind halfway up, wider than the band there so that it shows outside it: a radius of
  // about 1.95 on the lowest band and 3.75 on the highest.
  model.Ring(kUp * (from + to) / 2, radius((to - from) / 2) + band * 0.6f + 0.6f, 0.18f, Silver.WithAlpha(0.5f), 9);
  return model.Build();
}

// A flat cloud with one off-centre lump repeated at thirds of a turn, which makes its slow
// rotation visible.
Mesh HeadMesh() {
  Model model;
  model.Ball(kZero, {11, 2.2f, 11}, Lerp(Slate, Charcoal, 0.35f).WithAlpha(0.85f), 10).Roughen(0.6f, 7);
  model.Ball({4, -0.6f, 3}, {5, 1.6f, 4}, Lerp(Slate, Silver, 0.3f).WithAlpha(0.85f), 8)
      .Repeat(3, Compose(kZero, AngleAxis(120, kUp)));
  return model.Build();
}

// The twister holds all that makes up the storm. The spawn points and the parent for spawned
// enemies are its siblings under the group, so blowing up the twister does not take them with it.
Ref<Object> AddTornado(Object& area) {
  const Site& site = Sites::kTornado;
  Object& group = area.AddChild("Tornado Group", site.position);
  Object& twister = group.AddChild("Tornado");
  auto& tornado = twister.Add<Tornado>();
  for (int band = 0; band < 4; ++band) {
    Object& ring = twister.AddChild(fmt::format("Band {}", band));
    auto& renderer = ring.Add<MeshRenderer>(
        Shared<Mesh>(fmt::format("Sea/Funnel {}", band), [band] { return FunnelBand(band); }), Wind());
    renderer.castShadows = false;
    // The turning slows with height, 220, 185, 150 and 115, so the bands slide past each other
    // instead of turning as one solid cone.
    ring.Add<AutoRotate>().RotationSpeed = {0, 220 - band * 35.f, 0};
  }
  Object& head = twister.AddChild("Head", kUp * (kTornadoHeight + 1));
  head.Add<MeshRenderer>(Shared<Mesh>("Sea/Storm", HeadMesh), Wind()).castShadows = false;
  head.Add<AutoRotate>().RotationSpeed = {0, 25, 0};
  tornado.head = head;

  Object& spawns = group.AddChild("Spawned");
  tornado.spawnParent = spawns;
  // The two spawn points lie 5 m to either side and 5 m in front, each turned 45 degrees so that
  // it faces away from the funnel.
  tornado.spawnPosition_shark = group.AddChild("Shark Spawn", {5, 0, 5}, AngleAxis(45, kUp));
  tornado.spawnPosition_penguin = group.AddChild("Penguin Spawn", {-5, 0, 5}, AngleAxis(-45, kUp));
  tornado.sharkTemplate = Template::At("Prefabs/Enemies/DLC_Shark");
  tornado.penguinTemplate = Template::At("Prefabs/Enemies/DLC_Penguin");
  tornado.interval = 3;
  tornado.maxEnemyCount = 12;

  // It is struck in its core, which pushes nobody, and blows apart when that breaks.
  Object& core = twister.AddChild("Core");
  core.SetLayer(Layer::EnemyHitCollider);
  // 15.4 m tall and centred at 7.7, so the capsule stands on the ground and leaves the upper part
  // of the funnel out of reach. The wall below has the same shape.
  core.Add<CapsuleCollider>(2.2f, kTornadoHeight * 0.7f, kUp * kTornadoHeight * 0.35f);
  auto& health = core.Add<ObjectHasHealthBarWithEvent>();
  health.Durability = 8;
  health.explodeObject = twister;
  // The handler holds a reference to the component on the twister, so the core must stay beneath
  // the twister and not outlive it.
  health.destroyEvent.Add([&tornado] { tornado.DieTornade(); });
  // It is a wall while it gathers, then only a wind to walk into.
  Object& wall = twister.AddChild("Wall");
  auto& solid = wall.Add<CapsuleCollider>(2.2f, kTornadoHeight * 0.7f, kUp * kTornadoHeight * 0.35f);
  auto& settle = wall.Add<ColliderDisableTimer>();
  settle.Colliders = {Ref<Collider>(solid)};
  settle.wait = 3;

  Object& lift = twister.AddChild("Lift");
  lift.SetLayer(Layer::PlayerLift);
  // At 3.5 m it is wider than the wall's 2.2, so the player can enter the lift without having to
  // get inside the wall's outline.
  lift.Add<CapsuleCollider>(3.5f, kTornadoHeight * 0.6f, kUp * kTornadoHeight * 0.3f).SetTrigger(true);
  lift.Add<TornadeUp>().power = 0.35f;

  Object& gust = twister.AddChild("Gust");
  gust.SetLayer(Layer::Volume);
  gust.Add<SphereCollider>(4.5f, kUp * 1.5f).SetTrigger(true);
  gust.Add<EnemyHitColliderSpecialTornade>().power = 1;
  return group;
}

// The signal cannon on the breakwater, which goes off by itself.

Mesh CannonMesh() {
  Model model;
  model.Box({0, 0.25f, 0}, {1.1f, 0.3f, 1.6f}, DarkBrown, 0.05f);
  for (float side : {-1.f, 1.f}) {
    // A ring is made lying flat; turning it 90 degrees about its own centre stands it up as a
    // wheel with the axle along x.
    model.Ring({side * 0.6f, 0.35f, 0.5f}, 0.32f, 0.08f, Brown, 8).Turn(Vec3(0, 0, 90), Vec3(side * 0.6f, 0.35f, 0.5f));
    model.Ring({side * 0.6f, 0.35f, -0.5f}, 0.32f, 0.08f, Brown, 8)
        .Turn(Vec3(0, 0, 90), Vec3(side * 0.6f, 0.35f, -0.5f));
  }
  return model.Build();
}

// The barrel points along +z, and its origin lies between breech and mouth. `AddSignalCannon`
// tilts it about that point and puts the muzzle at 1.1, just beyond the mouth at 1.05.
Mesh BarrelMesh() {
  Model model;
  model.Loft({{{0, 0, -0.7f}, Vec2(0.26f)},
              {{0, 0, -0.4f}, Vec2(0.3f)},
              {{0, 0, 0.9f}, Vec2(0.2f)},
              {{0, 0, 1.05f}, Vec2(0.24f)}},
             Charcoal, 8);
  model.Ball({0, 0, -0.75f}, 0.18f, Charcoal, 6);
  return model.Build();
}

void AddSignalCannon(Object& area) {
  const Vec3 place{150, City::kKerb, -200};
  Object& cannon = area.AddChild("Signal Cannon", place, AngleAxis(180, kUp));
  cannon.Add<MeshRenderer>(Shared<Mesh>("Sea/Cannon", CannonMesh));
  cannon.Add<BoxCollider>(Vec3(1.3f, 0.7f, 1.7f), kUp * 0.35f);
  auto& body = cannon.Add<RigidBody>();
  body.SetMass(250);
  // A negative turn about x raises the +z end, so the barrel points 12 degrees upward.
  Object& barrel = cannon.AddChild("Barrel", {0, 0.75f, 0}, Euler(-12, 0, 0));
  barrel.Add<MeshRenderer>(Shared<Mesh>("Sea/Barrel", BarrelMesh));
  Object& muzzle = barrel.AddChild("Muzzle", {0, 0, 1.1f});
  auto& smoke = muzzle.Add<ParticleSystem>();
  smoke.mesh = Shared<Mesh>("City/Puff", [] {
    Model puff;
    puff.Ball(kZero, 0.5f, kWhite, 6);
    return puff.Build();
  });
  // No steady flow, one burst of 14 puffs at time zero, no loop and no start on waking: smoke
  // appears when the gun plays the effect, one cloud each time.
  smoke.rate = 0;
  smoke.bursts = {{0, 14}};
  smoke.looping = false;
  smoke.playOnWake = false;
  smoke.shape.angle = 20;
  smoke.lifetime = {1.2f, 2};
  smoke.size = {0.5f, 1};
  smoke.speed = {2, 4};
  smoke.sizeOverLife = {{0, 0.4f}, {0.5f, 1.3f}, {1, 0}};
  smoke.startColor = {{0, kWhite * 1.3f}, {1, kWhite * 1.15f}};
  auto& bang = muzzle.Add<AudioSource>();
  bang.clip = AudioClip::At("Audio/Guns/GLA01");
  bang.spatialBlend = 1;
  auto& gun = cannon.Add<WeaponAttack>();
  gun.fireParticle = smoke;
  gun.fireSFX = bang;
  gun.bodyRig = body;
  gun.powerReat = 4000;
  // Stored as a function, so each call makes a new tween. It refers to the barrel, which belongs
  // to the same cannon as the gun and must stay with it.
  gun.tweenAnimation = [&barrel] { return Tweens::PunchPosition(barrel, kBack * 0.25f, 0.35f, 4); };
}

// A noodle stall on the quay, whose bowls fly back to the counter when P is pressed.

Mesh StallMesh() {
  Model model;
  model.Box({0, 0.5f, 0}, {2.4f, 1, 0.9f}, Lerp(Red, Maroon, 0.3f), 0.04f);
  model.Box({0, 1.03f, 0}, {2.6f, 0.06f, 1.1f}, Tan, 0.02f);
  model.Tube({-1.2f, 1, -0.4f}, {-1.2f, 2.6f, -0.4f}, 0.05f, 0.05f, DarkBrown, 4).Mirror();
  model.Taper({0, 2.7f, 0}, {2.8f, 0.3f, 1.5f}, {0.9f, 0.8f}, White);
  model.Box({0, 2.3f, 0.56f}, {2.6f, 0.4f, 0.04f}, Red).PaintBands(White);
  return model.Build();
}

Mesh BowlMesh() {
  Model model;
  // The profile climbs the outside to the rim and comes back to the middle at 0.08, so the bowl
  // looks filled. The noodles lie just above that.
  model.Lathe(kZero, {{0.06f, 0}, {0.13f, 0.09f}, {0.12f, 0.1f}, {0, 0.08f}}, White, 8);
  model.Box({0, 0.085f, 0}, {0.2f, 0.01f, 0.2f}, Butter);
  return model.Build();
}

void AddNoodleStall(Object& area) {
  const Vec3 foot{-2, City::kKerb, City::kQuay.min.y + 6};
  Object& stall = area.AddChild("Noodle Stall", foot, AngleAxis(180, kUp));
  stall.Add<MeshRenderer>(Shared<Mesh>("Sea/Stall", StallMesh));
  // Its top is at 1.06, the upper face of the counter in `StallMesh`.
  stall.Add<BoxCollider>(Vec3(2.6f, 1.06f, 1.1f), kUp * 0.53f);
  auto& bowls = stall.Add<BowlController>();
  // A kick sends a bowl off the counter, not out of town.
  auto& limit = stall.Add<SpeedLimitter>();
  limit.MaxMagnitude = 12;
  for (int i = 0; i < 4; ++i) {
    // The bowls belong to the area and not to the stall, so their places along the counter, x from
    // -0.9 to 0.9, are first converted through the stall's half turn.
    Object& bowl = area.AddChild("Bowl", stall.TransformPoint({-0.9f + i * 0.6f, 1.07f, 0.1f}));
    bowl.Add<MeshRenderer>(Shared<Mesh>("Sea/Bowl", BowlMesh));
    bowl.Add<CapsuleCollider>(0.13f, 0.26f, kUp * 0.05f);
    bowl.Add<RigidBody>().SetMass(0.4f);
    bowl.Add<RigidbodySleepStart>();
    // A bowl has to be entered in both lists: the controller's, to be brought back, and the
    // limiter's, to have its speed capped.
    bowls.BowlObjs.push_back(bowl);
    limit.RigidbodyList.push_back(bowl.Get<RigidBody>());
  }
}

// Gulls on the pier's posts, a different few each time.

void AddGullsOnThePier(Object& area) {
  constexpr int kPosts = 10;
  Object& flock = area.AddChild("Gulls");
  for (int i = 0; i < kPosts; ++i) {
    // Odd and even numbers take opposite sides of the pier, and the integer division below puts
    // two posts in each row: gulls 0 and 1 stand at 3 m, gulls 8 and 9 at 31 m.
    const float side = i % 2 ? City::kPier.max.x : City::kPier.min.x;
    const float z = City::kPier.min.y + 3 + (i / 2) * 7.f;
    Object& gull = flock.AddChild("Gull", {side, City::kKerb + 0.72f, z}, AngleAxis(i * 67.f, kUp));
    gull.Add<MeshRenderer>(Shared<Mesh>("Sea/Gull", GullMesh));
  }
  // The choice is made among the flock's children, so anything else hung under this object would
  // come and go with the gulls.
  flock.Add<RandomActiveChildren>().percent = 40;
}

/// Holds the tagging gull's perch above the deer, beyond it and off to one side as the camera sees it, so that the gull
/// is neither between the two nor in the middle of the picture; on the gull's own side, so that it never crosses over.
class GullPerch : public Component {
 public:
  // Both are filled in by `AddTaggingGull` after the component is added, so the frame method has
  // to cope with their being empty.
  Ref<Object> deer, gull;

 private:
  static constexpr float kHeight = 3.2f, kBeyond = 1.2f, kAside = 2.4f;

  void OnLateFrame() override {
    const Ref<Camera> camera = Camera::Main();
    if (!deer || !gull || !camera) return;
    // Height is left out, so tilting the camera does not push the perch up, down or nearer.
    const Vec3 ahead = Normalized(Flat(deer->Position() - camera->object.Position()));
    // With the camera straight above the deer there is no direction to speak of, and the perch
    // stays where it was for that frame.
    if (ahead == kZero) return;
    const Vec3 right = Cross(kUp, ahead);
    // The sign tells on which side of the line from camera to deer the gull is now; dead on the
    // line counts as right. Looking along +z with the gull to the left, the perch comes to (-2.4,
    // 3.2, 1.2) from the deer.
    const float side = Dot(gull->Position() - deer->Position(), right) < 0 ? -1 : 1;
    object.SetPosition(deer->Position() + kUp * kHeight + ahead * kBeyond + right * side * kAside);
  }
};

/// One gull has taken a liking to the deer: it keeps close over its head, wherever it goes.
void AddTaggingGull(Object& area) {
  const Ref<VHitbox> deer = Find<VHitbox>();
  if (!deer) return;
  Object& gull = AddFlappingGull(area, "Tagging Gull", {City::kPier.min.x, City::kKerb + 2.5f, City::kPier.min.y + 3});
  // The perch starts at the deer itself and moves to its proper place in the first late frame that
  // finds a camera. The gull follows this object, not the deer.
  auto& perch = area.AddChild("Gull Perch", deer->object.Position()).Add<GullPerch>();
  perch.deer = deer->object;
  perch.gull = gull;
  gull.Add<Fly>();
  auto& follow = gull.Add<FlyFollower>();
  follow.target = perch.object;
  follow.speed = 3;
  follow.distance = 0.5f;
}

// A beach hut whose door swings open for whoever walks up to it.

Mesh HutMesh() {
  Model model;
  model.Box({0, 1.2f, 0}, {2, 2.4f, 2}, Sky, 0.03f).PaintBands(White);
  model.Taper({0, 2.65f, 0}, {2.3f, 0.5f, 2.3f}, {0.1f, 0.1f}, Red);
  // The doorway is a dark panel on the front of a solid block, and the hut's collider fills the
  // whole block, so the open door shows darkness but lets nobody in.
  model.Box({0, 1.05f, 1.01f}, {0.9f, 2.1f, 0.02f}, Charcoal);
  return model.Build();
}

Mesh HutDoorMesh() {
  Model model;
  // The door reaches from x = -0.86 to 0, so its origin is the hinged edge and it swings about
  // that edge.
  model.Box({-0.43f, 1.05f, 0.04f}, {0.86f, 2.05f, 0.06f}, White, 0.02f);
  model.Ball({-0.75f, 1.05f, 0.1f}, 0.05f, Gold, 5);
  return model.Build();
}

void AddBeachHut(Object& area) {
  Object& hut = area.AddChild("Beach Hut", {-118, City::LandHeight({-118, -176}), -176});
  hut.Add<MeshRenderer>(Shared<Mesh>("Sea/Hut", HutMesh));
  hut.Add<BoxCollider>(Vec3(2, 2.4f, 2), kUp * 1.2f);
  // The hinge lies on its side, as the door's rig was built.
  Object& hinge = hut.AddChild("Hinge", {0.45f, 0, 1.02f}, Euler(0, 0, -90));
  hinge.AddChild("Door", kZero, Euler(0, 0, 90)).Add<MeshRenderer>(Shared<Mesh>("Sea/Hut door", HutDoorMesh));
  // Clear of the sand, which would hold it open.
  Object& porch = hut.AddChild("Porch", {0, 1.7f, 2.2f});
  porch.SetLayer(Layer::PlayerLift);
  porch.Add<BoxCollider>(Vec3(2, 0.8f, 2)).SetTrigger(true);
  porch.Add<DoorOpener>().doorBoneTra = hinge;
}

// The prehistoric fish.

Mesh BigFishMesh() {
  Model model;
  const Color armour = Lerp(Slate, Olive, 0.3f);
  model
      .Loft({{{0, 0, -6}, {0.05f, 0.4f}},
             {{0, 0, -4.5f}, {0.5f, 0.8f}},
             {{0, 0.1f, -1.5f}, {1.1f, 1.3f}},
             {{0, 0.2f, 0.8f}, {1.4f, 1.5f}},
             {{0, 0.1f, 2.4f}, {1.3f, 1.3f}}},
            Lerp(Slate, Sky, 0.2f), 8)
      .Paint(Cream, [](Vec3, Vec3 normal) { return normal.y < -0.5f; });
  // The armoured head, with its jaw of blades.
  model.Box({0, 0.45f, 3.2f}, {2.6f, 1.6f, 2}, armour, 0.3f);
  // The jaw is tipped 12 degrees about its rear end, which lowers the front and leaves the mouth
  // open.
  model.Box({0, -0.55f, 3.4f}, {2.3f, 0.5f, 1.8f}, armour * 0.85f, 0.2f).Turn(Vec3(12, 0, 0), Vec3(0, -0.3f, 2.3f));
  model.Taper({0.45f, -0.15f, 4.1f}, {0.3f, 0.5f, 0.3f}, {0.1f, 0.1f}, Cream).Mirror();
  model.Ball({1.1f, 0.7f, 3.6f}, 0.28f, White, 6).Mirror();
  // The pupil's centre is shifted outward and forward by 0.12 each, about 0.17 in all. With its
  // radius of 0.14 it reaches 0.31, just proud of the eyeball's 0.28.
  model.Ball({1.22f, 0.7f, 3.72f}, 0.14f, Black, 5).Mirror();
  model.Profile({0, 0.5f, -5.8f}, {{0, 0}, {0, 1.8f}, {-1.4f, 2.2f}, {-0.5f, 0}, {-1.4f, -1.6f}, {0, -1.2f}}, 0.12f,
                armour);
  model.Profile({0, 1.4f, 0}, {{1, 0}, {-0.6f, 1.4f}, {-1.2f, 0}}, 0.1f, armour);
  model.Profile({1.3f, -0.4f, 1}, {{0.6f, 0}, {-0.8f, -0.2f}, {-0.6f, 0.4f}}, 0.08f, armour).Mirror();
  return model.Build();
}

void AddBigFish(Object& area) {
  constexpr float kSwimRadius = 9;
  Object& round = area.AddChild("Big Fish Round", Sites::kBigFish.position + kUp * 0.6f);
  // The fish sits at +x facing +z, and a negative turn carries it toward +z, nose first. A
  // positive speed would have it swim backwards.
  round.Add<AutoRotate>().RotationSpeed = {0, -9, 0};
  Object& fish = round.AddChild("Dunkleosteus", kRight * kSwimRadius);
  fish.Add<MeshRenderer>(Shared<Mesh>("Sea/Dunkleosteus", BigFishMesh));
  fish.Add<BoxCollider>(Vec3(2.8f, 2.8f, 11), Vec3(0, 0.2f, -0.8f));
  fish.Add<HealthDunkleosteus>().Durability = 5;
}

// A splash wherever the deer comes into the sea, off the quay or wading in from the beach.

const TemplateRecipe kSplash("Prefabs/Effects/Splash", [](Object& splash) {
  Fx::Ripple(splash, White.WithAlpha(0.8f), 1.6f);
  Fx::Puffs(splash, White, 0.5f, 12).gravity = 1.5f;
  Fx::Puffs(splash, Lerp(Sky, White, 0.6f), 0.3f, 10).gravity = 2;
  splash.Add<RagdollDestroyer>().DestroyTime = 2;
});

void AddSeaSurface(Object& area) {
  constexpr float kFar = 480, kThickness = 0.4f;
  // The quay's edge has a negative z, so the sum is the stretch from -480 to that edge. With an
  // edge at -180, say, the depth is 300 and the centre -330, which spans -480 to -180.
  const Vec3 size{2 * kFar, kThickness, kFar + City::kQuay.min.y};
  Object& surface = area.AddChild("Sea Surface", {0, City::kSeaLevel, (City::kQuay.min.y - kFar) / 2});
  surface.SetLayer(Layer::Volume);
  surface.Add<BoxCollider>(Vec3(size.x, size.y, std::abs(size.z))).SetTrigger(true);
  auto& splash = surface.Add<TouchAndEffect>();
  // The thin trigger lies at sea level, so it is touched on passing through the surface. The tag
  // below limits the splash to the deer's hit box.
  splash.effectObj = kSplash;
  splash.targetTag = ConstantScriptable::Tag_VHitBox;
}

/// A plain sea in place of the mirroring one, for machines that cannot afford it.
void AddPlainSea(Scene& scene, Object& area) {
  Ref<Object> mirroring;
  for (const Ref<Object>& root : scene.Roots()) {
    if (root->Name() == "Sea") mirroring = root;
  }
  if (!mirroring) return;
  // The plain sea borrows the other one's mesh and position but has no `WaterReflection`. Both
  // exist side by side, and the changer is given the pair to choose from.
  Object& plain = area.AddChild("Plain Sea", mirroring->Position());
  plain.SetLayer(Layer::Water);
  plain.Add<MeshRenderer>(mirroring->Get<MeshRenderer>()->mesh, WaterMaterial()).castShadows = false;
  auto& changer = area.Add<WaterPlaneChanger>();
  changer._pc = mirroring;
  changer._mobile = plain;
}

// The tagging gull and the secret boxes look up the player while being built, so the player must
// be in the scene before this stage; otherwise the gull and the line's scaling are left out
// without an error.
const CityFeature kSeaArea("Sea area", CityStage::Inhabitants, [](Scene& scene, EraType) {
  AddReflection(scene);
  Object& area = scene.Create("Sea Area");
  AddPlainSea(scene, area);
  AddSignalCannon(area);
  AddNoodleStall(area);
  AddGullsOnThePier(area);
  AddTaggingGull(area);
  AddBeachHut(area);
  AddSeaSurface(area);
  // The gull on the ship takes its place by the masthead before the ship sails out to come in.
  const Ref<DLCShip> ship = AddShip(scene, area);
  // `DLCParent` ties the parts together: it receives the ship, the boxes and the roots of the two
  // battles, so these have to be built before they can be assigned.
  auto& sea = area.Add<DLCParent>();
  sea.Ship = ship;
  sea.SecretBoxes = AddSecretBoxes(area);
  sea.dolphinParent = AddDolphins(area);
  sea.tornadeParent = AddTornado(area);
  AddSeaWeapons(area);
  AddBigFish(area);
});

}  // namespace
}  // namespace vandrel
