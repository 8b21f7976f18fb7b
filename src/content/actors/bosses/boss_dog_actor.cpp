/*
 * Builds the police chief's boss in code from meshes, bones, hit boxes, clips and a behaviour
 * graph, along with a cut-scene figure and two props of the same dog. AddBossDog dresses the bones
 * of a biped, hands the finished parts to a BossDog component, then adds clips and graph. The
 * graph idles, picks a move by name and sets the animator trigger of that name; cues inside the
 * clip then time the blows, sounds and shakes. States, triggers and cues are tied together by
 * plain strings, so renaming one means renaming its partners.
 */
#include "content/actors/bosses/boss_dog_actor.h"

#include "combat/bosses/boss_dog.h"
#include "combat/bosses/boss_dog_only.h"
#include "combat/bosses/boss_dog_parts.h"
#include "combat/enemies/enemy_attacks.h"
#include "combat/enemies/enemy_controller.h"
#include "combat/enemies/states/boss_states.h"
#include "combat/enemies/states/show_states.h"
#include "combat/hit_collider.h"
#include "content/actors/animals/farm_animals.h"
#include "content/actors/animals/wild_animals.h"
#include "content/actors/rig/animal_head.h"
#include "content/actors/rig/biped.h"
#include "content/actors/rig/pose.h"
#include "content/actors/rig/quadruped.h"
#include "content/art/effects/particle_kit.h"
#include "content/art/model.h"
#include "content/art/palette.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "framework/layers.h"
#include "framework/props/auto_rotate.h"
#include "packages/cinematic/camera_impulse.h"
#include "packages/graph/general_states.h"
#include "player/vandrel_manager.h"
#include "world/zones/switch.h"

namespace vandrel {
namespace {

using namespace Palette;

// The whole giant is enlarged by this much, so lengths under its bones count six times: a collider
// 1.2 tall stands 7.2 metres. Parts modelled in real metres, such as the arrow and the switches,
// get a local scale of 1 / kScale to cancel it.
constexpr float kScale = 6;
// Degrees a second, spent only while idling. An idle of 2.2 seconds allows 77 degrees at most, so
// a player who gets behind the giant is not faced again within one pause.
constexpr float kTurnRate = 35;
/// Seconds of each move, and of a long punch from its throw to the arm's return.
constexpr float kPunchSeconds = 2.6f, kFootSeconds = 2.4f, kLongPunchSeconds = 7.5f, kDownSeconds = 3;
constexpr float kThrowAt = 1.1f;

/// The giant's own frame, in metres before its scale.
BipedLook GiantLook() {
  // The head has no radius because the callers hang a separate dog's head on the Head bone. The
  // arms are thin as sticks since bear meshes cover them.
  return {.name = "Boss dog giant",
          .hipHeight = 0.5f,
          .torso = 0.55f,
          .chest = {0.34f, 0.26f},
          .waist = {0.36f, 0.3f},
          .armLength = 0.55f,
          .arm = 0.012f,
          .leg = 0.1f,
          .neckLength = 0.16f,
          .neckRadius = 0.1f,
          .skin = White,
          .trousers = White,
          .feet = Charcoal,
          .footLength = 2.2f,
          .head = {.radius = 0},
          .pattern =
              [](Piece coat) {
                // The legs are cows.
                coat.Paint(Black, [](Vec3 middle, Vec3) {
                  // The spots come from position alone, not from chance, so the same coat results
                  // every time. The product of the two waves passes 0.45 only around their joint
                  // peaks, which leaves separate blotches, and the height test keeps them below
                  // the hips at 0.5.
                  return middle.y < 0.45f && std::sin(middle.x * 31) * std::cos(middle.z * 23 + middle.y * 17) > 0.45f;
                });
              },
          .extras =
              [](Model& model, const Skeleton& skeleton) {
                // The body is a sheep in a police belt.
                RandomSource random(3);
                const Vec3 chest = skeleton.At("Chest"), hips = skeleton.At("Hips");
                // Steps of 137.5 degrees, the golden angle, do not line up into columns, so 22
                // balls cover the trunk evenly. The generator has a fixed seed; drawing its
                // numbers in another order would change the whole fleece.
                for (int i = 0; i < 22; ++i) {
                  const Vec3 offset = AngleAxis(i * 137.5f, kUp) * kForward * random.Range(0.22f, 0.33f) +
                                      kUp * random.Range(-0.2f, 0.4f);
                  model.Ball(hips + offset, random.Range(0.13f, 0.18f), White, 6)
                      .Mottle(0.03f)
                      .Bone(offset.y > 0.2f ? "Chest" : "Hips");
                }
                model.Ball(hips + kUp * 0.02f, {0.4f, 0.06f, 0.34f}, Navy, 12).Bone("Hips");
                model.Box(hips + Vec3(0, 0.02f, 0.35f), {0.1f, 0.07f, 0.03f}, Gold, 0.01f).Bone("Hips");
                // A sheep's face looks out of its belly.
                model.Ball(hips + Vec3(0, -0.02f, 0.33f), {0.12f, 0.14f, 0.1f}, Charcoal, 7).Bone("Hips");
                model.Ball(hips + Vec3(0.05f, 0.02f, 0.41f), 0.025f, White, 5).Mirror().Bone("Hips");
                model.Ball(hips + Vec3(0.05f, 0.025f, 0.43f), 0.012f, Black, 4).Mirror().Bone("Hips");
                // Shoulder pads with the switches' sockets.
                for (const char* side : {"Arm.L", "Arm.R"}) {
                  model.Ball(skeleton.At(side) + kUp * 0.03f, {0.14f, 0.09f, 0.14f}, Navy, 8).Bone("Chest");
                }
                model.Box(chest + Vec3(0, 0.1f, 0.27f), {0.08f, 0.09f, 0.02f}, Gold, 0.01f).Bone("Chest");
              }};
}

std::shared_ptr<Mesh> CapMesh() {
  return Shared<Mesh>("Models/Boss dog cap", [] {
    Model model;
    model.Box(kZero, {0.2f, 0.06f, 0.2f}, Navy, 0.02f);
    model.Box({0, -0.02f, 0.1f}, {0.2f, 0.02f, 0.1f}, Black, 0.01f);
    return model.Build();
  });
}

std::shared_ptr<Mesh> DogHeadMesh() {
  return Shared<Mesh>("Models/Boss dog head", [] {
    HeadLook look = DogLook().head;
    look.radius = 0.16f;
    look.extras = [](Model& head) {
      head.Box({0, 0.95f, 0}, {1.9f, 0.3f, 1.8f}, Navy, 0.08f);
      head.Box({0, 0.75f, 0.75f}, {1.9f, 0.12f, 0.7f}, Black, 0.04f);
      head.Ball({0, 1.05f, 0.85f}, {0.22f, 0.2f, 0.06f}, Gold, 6);
    };
    return AnimalHead(look).Build();
  });
}

/// A bear that makes an arm: it lies along the length from the origin to -y.
std::shared_ptr<Mesh> BearArmMesh(float length, bool upper) {
  // The name tells the upper arm from the forearm but does not carry the length. Both callers
  // measure the length on a skeleton made from GiantLook, so one name goes with one length.
  return Shared<Mesh>(upper ? "Models/Boss dog upper arm" : "Models/Boss dog forearm", [length, upper] {
    Model model;
    const float radius = upper ? 0.09f : 0.075f;
    model
        .Loft({{kZero, Vec2(radius * 1.1f), {}, {}},
               {kDown * length * 0.5f, Vec2(radius * 1.25f), {}, {}},
               {kDown * length, Vec2(radius), {}, {}}},
              Brown, 8)
        .Roughen(0.01f);
    model.Ball(kDown * length * 0.45f + kForward * radius, {radius * 0.7f, radius * 0.8f, radius * 0.5f}, Tan, 6);
    // Its head, with round ears, looks out from the elbow end.
    const Vec3 head = kDown * (upper ? length * 0.9f : 0.05f) + kForward * radius * 0.8f;
    model.Ball(head, radius * 0.75f, Brown, 7);
    model.Ball(head + kForward * radius * 0.6f, radius * 0.35f, Tan, 6);
    model.Ball(head + kForward * radius * 0.9f, radius * 0.12f, Black, 4);
    model.Ball(head + Vec3(radius * 0.6f, radius * 0.55f, 0), radius * 0.25f, Brown, 5).Mirror();
    if (!upper) model.Ball(kDown * length, radius * 1.2f, DarkBrown, 7);
    return model.Build();
  });
}

std::shared_ptr<Mesh> PoliceCarMesh() {
  return Shared<Mesh>("Models/Boss dog police car", [] {
    Model model;
    model.Box({0, 0.45f, 0}, {1.8f, 0.6f, 4.2f}, White, 0.12f);
    model.Box({0, 0.45f, 0}, {1.82f, 0.3f, 2.2f}, Black);
    model.Taper({0, 0.95f, -0.2f}, {1.6f, 0.5f, 2.2f}, {0.85f, 0.75f}, Navy);
    model.Box({0, 1.25f, -0.2f}, {1.1f, 0.14f, 0.3f}, Red, 0.05f);
    model.Box({0.28f, 1.26f, -0.2f}, {0.5f, 0.15f, 0.31f}, Blue, 0.05f);
    for (float z : {-1.4f, 1.4f}) model.Tube({0.85f, 0.3f, z}, {1, 0.3f, z}, 0.38f, 0.38f, Charcoal, 10).Mirror();
    model.Box({0, 0.5f, 2.1f}, {1.5f, 0.2f, 0.05f}, Butter).Mirror();
    return model.Build();
  });
}

std::shared_ptr<Mesh> LyingBearMesh() {
  return Shared<Mesh>("Models/Boss dog torn arm", [] {
    Model model = QuadrupedModel(BearLook());
    model.All().Turn(Vec3(0, 0, 90));
    return model.Build();
  });
}

/// A trigger that only the player's body works, for plates it steps on.
Switch& AddPlate(Object& parent, std::string name, Vec3 position) {
  Object& socket = parent.AddChild(name + " socket", position);
  socket
      .Add<MeshRenderer>(Shared<Mesh>("Models/Boss dog switch socket",
                                      [] {
                                        Model model;
                                        model.Lathe(kZero, {{1.6f, 0}, {1.6f, 0.25f}, {1.3f, 0.3f}}, Charcoal, 12);
                                        return model.Build();
                                      }))
      .castShadows = false;
  // The moving plate is a child of the fixed socket, so it can sink without taking the rim along.
  // Whoever scales the whole switch must go through the plate's parent, as AddArm does.
  Object& plate = socket.AddChild(std::move(name));
  plate.SetLayer(Layer::Greeting);
  plate.Add<MeshRenderer>(Shared<Mesh>("Models/Boss dog switch", [] {
    Model model;
    model.Lathe(kZero, {{1.2f, 0}, {1.2f, 0.35f}, {1, 0.42f}}, Red, 12);
    model.Ball({0, 0.42f, 0}, {0.6f, 0.05f, 0.6f}, Butter, 8);
    return model.Build();
  }));
  // It reaches down to the walkway's top.
  plate.Add<BoxCollider>(Vec3(2.4f, 3.2f, 2.4f)).SetTrigger(true);
  auto& plateSwitch = plate.Add<Switch>();
  plateSwitch.Z_Normal = 0;
  plateSwitch.Z_Pressd = -0.3f;
  plateSwitch.duration = 0.4f;
  return plateSwitch;
}

/// Keeps a forearm stretched from its elbow to wherever its fist has flown.
class ArmStretch : public Component {
 public:
  ArmStretch(Ref<Object> fist, float restLength) : fist(fist), restLength(restLength) {}

 private:
  void OnLateFrame() override {
    // The parent is the forearm bone, whose origin is the elbow. Only the bear mesh under it is
    // turned and stretched; scaling the bone itself would carry the fist along and change the very
    // distance measured here.
    Object& elbow = *object.Parent();
    const Vec3 to = fist->Position() - elbow.Position();
    const float length = Length(to);
    // With the fist on the elbow there is no direction to look along, so the last rotation and
    // scale are kept.
    if (length < 1e-3f) return;
    // LookRotation points +z at the fist while the mesh hangs along -y, so the mesh is first
    // tipped by -90 degrees about x.
    object.SetRotation(LookRotation(to, elbow.Forward()) * Euler(-90, 0, 0));
    // The distance is in world metres and restLength is not, so the elbow's scale is divided out.
    // With a rest length of 0.25 under a scale of 6 the arm measures 1.5 metres; a fist 9 metres
    // away gives a stretch of 6. The thickness does not change.
    object.SetLocalScale({1, length / (restLength * elbow.Scale().y), 1});
  }

  Ref<Object> fist;
  float restLength;
};

// Makes a trigger that starts disabled and waits for the cues of a move. The height is twice the
// radius, which makes the capsule a sphere. The attack number tells the fists, 0, from the stamp,
// 1.
EnemyHitCollider& AddFistVolume(Object& parent, int attack, HitType type, float radius) {
  Object& volume = parent.AddChild("Fist");
  volume.SetLayer(Layer::Volume);
  GiveOwnBody(volume);
  volume.Add<CapsuleCollider>(radius, 2 * radius).SetTrigger(true);
  auto& hit = volume.Add<EnemyHitCollider>();
  hit.enemyType = EnemyType::BossDog;
  hit.attackIndex = attack;
  hit.hitType = type;
  hit.Disable();
  return hit;
}

// The box is centred on the new child, so `center` and `size` are both in the parent's own units
// and grow with its scale. The type tells BossDog which part this is, and the returned box lets
// the caller set durability or shaking.
BossDogHitBox& AddPart(Object& parent, std::string name, BossDog& dog, BossDogHitType type, Vec3 center, Vec3 size) {
  Object& part = parent.AddChild(std::move(name), center);
  part.SetLayer(Layer::EnemyHitCollider);
  part.Add<BoxCollider>(size);
  auto& box = part.Add<BossDogHitBox>();
  box.bossDog = dog;
  box.hitType = type;
  return box;
}

/// One arm: a bear for the upper arm, another stretched for the forearm, and a police car for a fist.
void AddArm(BossDog& dog, Body& body, bool isRight) {
  const std::string side = isRight ? "R" : "L";
  Object& arm = body.Bone("Arm." + side);
  Object& forearm = body.Bone("Forearm." + side);
  Object& fist = body.Bone("Hand." + side);
  const float upperLength = Distance(body.skeleton.At("Arm." + side), body.skeleton.At("Forearm." + side));
  const float foreLength = Distance(body.skeleton.At("Forearm." + side), body.skeleton.At("Hand." + side));
  arm.AddChild("Bear").Add<MeshRenderer>(BearArmMesh(upperLength, true));
  Object& stretched = forearm.AddChild("Bear");
  stretched.Add<MeshRenderer>(BearArmMesh(foreLength, false));
  stretched.Add<ArmStretch>(fist, foreLength);

  Object& car = fist.AddChild("Police car", {0, -0.12f, 0.05f}, Euler(-90, 0, 0));
  // Once the giant's scale is applied this is 0.7 of the modelled size: the 4.2 metre car comes to
  // about 2.9 metres. Its hit box is a child of the car and shrinks with it.
  car.SetLocalScale(Vec3(0.7f / kScale));
  car.Add<MeshRenderer>(PoliceCarMesh());
  AddPart(car, "Car hit box", dog, isRight ? BossDogHitType::PoliceCarR : BossDogHitType::PoliceCarL, kUp * 0.7f,
          {1.9f, 1.4f, 4.3f})
      .Durability = 2;
  // The type is a set of bits: 1 for the right fist, 2 for the left and 16 for both, giving 17 and
  // 18. The single punches name 1 or 2 in their OnHitEventStart cue, and the stamp names 4.
  AddFistVolume(fist, 0, static_cast<HitType>((isRight ? 1 : 2) | 16), 0.3f);

  // Copied from the hand while the arm is still at rest, and hung on the forearm beside it. It
  // goes on marking where the hand belongs while the fist itself is away.
  Object& origin = forearm.AddChild("Fist rest", fist.LocalPosition(), fist.LocalRotation());
  // Hung on the chest rather than on the arm, so the switch placed on it does not swing about with
  // a punch.
  Object& shoulder =
      body.Bone("Chest").AddChild("Shoulder " + side, body.skeleton.At("Arm." + side) - body.skeleton.At("Chest"));
  Object& torn =
      dog.object.AddChild("Torn arm " + side, {isRight ? -9.f : 9.f, 0.8f, 3}, Euler(0, isRight ? 30 : -30, 0));
  torn.SetLocalScale(Vec3(3 / kScale));
  torn.Add<MeshRenderer>(LyingBearMesh());
  torn.SetActive(false);

  Switch& plate = AddPlate(shoulder, "Switch " + side, kUp * 0.07f);
  plate.object.Parent()->SetLocalScale(Vec3(1 / kScale));
  plate.pressedEvent.Add(dog, [&dog, isRight] { dog.OnSwitchPressed(isRight); });

  (isRight ? dog.BearSpine_R : dog.BearSpine_L) = fist;
  (isRight ? dog.Origin_R : dog.Origin_L) = origin;
  (isRight ? dog.Shoulder_R : dog.Shoulder_L) = shoulder;
  (isRight ? dog.DogShoulder_R : dog.DogShoulder_L) = arm;
  (isRight ? dog.BearRagdoll_R : dog.BearRagdoll_L) = torn;
  (isRight ? dog.switch_R : dog.switch_L) = plate;
}

// Key times and cue times are both seconds from the start of the clip, and nothing here ties them
// together: whoever retimes a pose must shift the cues that belong to it.
AnimationClip Move(const Skeleton& skeleton, std::string name, std::vector<KeyPose> keys,
                   std::vector<AnimationClip::Cue> cues) {
  AnimationClip clip = PoseClip(skeleton, std::move(name), keys);
  clip.events = std::move(cues);
  return clip;
}

// Serves the fighting giant and the cut-scene figure alike. The names of the moves must equal
// those of the graph states in AddGiantGraph, which sets them as triggers.
void AnimateGiant(const Body& body) {
  body.Animate("Boss dog", [](const Skeleton& skeleton) {
    AnimatorController clips;
    const Pose rest = Pose().Turn("Arm.*", {0, 0, 12}).Turn("Forearm.*", {-20, 0, 0});
    const Pose breath = Pose(rest).Shift(kUp * 0.01f).Turn("Chest", {-3, 0, 0}).Turn("Arm.*", {0, 0, 16});
    clips.State("Idle", Share(PoseClip(skeleton, "Idle", {{0, rest}, {1.2f, breath}, {2.4f, rest}}, Playback::Loop)));

    const auto punch = [&](const char* name, const char* side, int mask, bool both) {
      const std::string arm = fmt::format("Arm.{}", side), fore = fmt::format("Forearm.{}", side);
      Pose back = Pose(rest).Turn("Chest", {-10, both ? 0.f : (side[0] == 'R' ? 25.f : -25.f), 0});
      // It bends right over, and a single fist crosses to the middle.
      const float across = both ? 0.f : (side[0] == 'R' ? -22.f : 22.f);
      Pose slam = Pose().Shift(kDown * 0.2f).Turn("Chest", {50, across, 0}).Turn("Hips", {18, 0, 0});
      for (const char* s : both ? std::vector<const char*>{"R", "L"} : std::vector<const char*>{side}) {
        back.Turn(fmt::format("Arm.{}", s), {-160, 0, 10}).Turn(fmt::format("Forearm.{}", s), {-30, 0, 0});
        slam.Turn(fmt::format("Arm.{}", s), {-60, 0, 0}).Turn(fmt::format("Forearm.{}", s), {-10, 0, 0});
      }
      // The hit window opens 0.1 seconds before the slam pose is reached at 1.05 and closes at
      // 1.6, while the pose is held until 2.1. For that last half second the fist lies low with
      // its window closed.
      std::vector<AnimationClip::Cue> cues{
          {0.95f, "OnHitEventStart", std::to_string(mask)}, {1.1f, "_ImpulseSmall"}, {1.6f, "OnHitEventEnd"}};
      if (both) cues = {{0.95f, "_BothArmPunch_Start"}, {1.1f, "_ImpulseBig"}, {1.6f, "_BothArmPunch_Finish"}};
      clips.Action(name, Share(Move(skeleton, name,
                                    {{0, rest}, {0.7f, back}, {1.05f, slam}, {2.1f, slam}, {kPunchSeconds, rest}},
                                    std::move(cues))));
    };
    punch("Punch R", "R", 1, false);
    punch("Punch L", "L", 2, false);
    punch("Punch Both", "R", 16, true);

    const Pose lift = Pose(rest).Turn("Hips", {0, 0, -8}).Turn("Thigh.R", {-70, 0, 0}).Turn("Shin.R", {60, 0, 0});
    const Pose stamp = Pose(rest).Shift(kDown * 0.05f).Turn("Thigh.R", {-10, 0, 0}).Turn("Chest", {15, 0, 0});
    // The 4 matches the hit type of the stamp volume in AddBossDog. The window runs from 1.1, just
    // before the foot is down at 1.15, to 1.5, and the foot stays planted until 1.8.
    clips.Action(
        "Foot",
        Share(Move(
            skeleton, "Foot", {{0, rest}, {0.9f, lift}, {1.15f, stamp}, {1.8f, stamp}, {kFootSeconds, rest}},
            {{1.1f, "OnHitEventStart", "4"}, {1.15f, "_FootAttack"}, {1.2f, "_ImpulseBig"}, {1.5f, "OnHitEventEnd"}})));

    for (const char* side : {"R", "L"}) {
      const std::string name = fmt::format("Punch {} Long", side);
      const Pose wind = Pose(rest)
                            .Turn("Chest", {-15, side[0] == 'R' ? 35.f : -35.f, 0})
                            .Turn(fmt::format("Arm.{}", side), {-170, 0, 20})
                            .Turn(fmt::format("Forearm.{}", side), {-60, 0, 0});
      const Pose thrown = Pose(rest)
                              .Shift(kDown * 0.05f)
                              .Turn("Chest", {25, side[0] == 'R' ? -20.f : 20.f, 0})
                              .Turn(fmt::format("Arm.{}", side), {-80, 0, 0})
                              .Turn(fmt::format("Forearm.{}", side), {0, 0, 0});
      // The arm is out from 1.1 to 6.7 seconds. The last thrown key and the finish cue share the
      // expression kLongPunchSeconds - 0.8f, so the body starts to straighten just as the fist is
      // called home; change both together.
      clips
          .Action(name, Share(Move(skeleton, name,
                                   {{0, rest},
                                    {0.9f, wind},
                                    {1.2f, thrown},
                                    {kLongPunchSeconds - 0.8f, thrown},
                                    {kLongPunchSeconds, rest}},
                                   {{kThrowAt, fmt::format("_SpineLong_Start_{}", side)},
                                    {kThrowAt + 0.3f, "_DogVoicePlay", "0"},
                                    {kThrowAt + 0.9f, "_ArrowActivate"},
                                    {kLongPunchSeconds - 0.8f, fmt::format("_SpineLong_Finish_{}", side)}})))
          .Hook<BossDogArmTransition>();
    }

    const Pose dazed = Pose()
                           .Shift(kDown * 0.2f)
                           .Turn("Thigh.*", {-70, 0, 10})
                           .Turn("Shin.*", {80, 0, 0})
                           .Turn("Chest", {30, 0, 0})
                           .Turn("Arm.*", {-40, 0, 20})
                           .Turn("Forearm.*", {-20, 0, 0});
    clips.Action("Down", Share(Move(skeleton, "Down",
                                    {{0, rest},
                                     {0.4f, dazed},
                                     {kDownSeconds - 0.4f, Pose(dazed).Turn("Head", {0, 20, 0})},
                                     {kDownSeconds, rest}},
                                    {{0.4f, "_ImpulseBig"}, {0.5f, "_DogVoicePlay", "2"}})));
    clips.Action("D_Hit", Share(PoseClip(skeleton, "D_Hit",
                                         {{0, rest}, {0.15f, Pose(rest).Turn("Chest", {-20, 0, 10})}, {0.6f, rest}})));
    const Pose slumped = Pose(dazed).Turn("Chest", {55, 0, 0}).Turn("Arm.*", {10, 0, 30});
    // Death hangs on a flag, not a trigger: other clips give way to this one while isDead is set,
    // and clearing it leads back to Idle. It begins in the dazed pose and sinks further from
    // there.
    clips.State("Dead", Share(PoseClip(skeleton, "Dead", {{0, dazed}, {1, slumped}}))).To("Idle").Unless("isDead");
    clips.AnyTo("Dead").If("isDead");
    return clips;
  });
}

// The loop runs from Idle to Choose, to one move, and back to Idle. No transition set up here
// names Down or Dead as its target, so they have to be entered by name from elsewhere.
void AddGiantGraph(BossDog& dog, BehaviourGraph& graph) {
  // Between moves it turns to face the player.
  GraphState& idle = graph.State("Idle");
  idle.Add<StateAction>().onUpdate = [&object = dog.object] {
    const Vec3 way = Flat(VandrelManager::VPosition() - object.Position());
    // Flat drops the height, so the giant turns without tilting. Within a metre the direction
    // swings wildly with small steps, and at zero there is none, so it holds its heading.
    if (Length(way) < 1) return;
    object.SetRotation(RotateTowards(object.Rotation(), LookRotation(way), kTurnRate * Time::Delta()));
  };
  idle.After(2.2f, "Choose");
  graph.State("Idle Far");
  // The transition is given its choices as names, so each must be spelt like an entry in the table
  // below.
  auto& choose = graph.State("Choose").Add<BossDogTransition>();
  choose._FootAttackState = "Foot";
  choose._PunchState_Both = "Punch Both";
  choose._PunchState_L = "Punch L";
  choose._PunchState_R = "Punch R";
  choose._PunchState_L_Long = "Punch L Long";
  choose._PunchState_R_Long = "Punch R Long";
  for (const auto& [name, seconds] : {std::pair{"Foot", kFootSeconds},
                                      {"Punch Both", kPunchSeconds},
                                      {"Punch L", kPunchSeconds},
                                      {"Punch R", kPunchSeconds},
                                      {"Punch L Long", kLongPunchSeconds},
                                      {"Punch R Long", kLongPunchSeconds},
                                      {"Down", kDownSeconds}}) {
    GraphState& move = graph.State(name);
    move.Add<AgentAnimatorSetTrigger>(name);
    // Each state outlasts its clip by 0.3 seconds, so the clip is back at rest before the next
    // Idle: a stamp takes 2.7 seconds in all, a long punch 7.8.
    move.After(seconds + 0.3f, "Idle");
  }
  graph.State("Dead").Add<AgentAnimatorSetBool>("isDead");
}

/// The dog, without its giant: it spins on the spot until it is beaten.
Object& AddDogOnly(BossDog& giant, Object& parent, Vec3 where) {
  Object& dog = parent.AddChild("Dog alone", where);
  Object& figure = dog.AddChild("Figure");
  // Only the figure is scaled; the hit box and the spin volume below hang on the unscaled object
  // and are in real metres.
  figure.SetLocalScale(Vec3(3.5f));
  Body body = Quadruped(figure, DogLook());
  body.Bone("Head").AddChild("Cap", {0, 0.12f, 0}).Add<MeshRenderer>(CapMesh());
  body.Animate("Boss dog alone", [](const Skeleton& skeleton) {
    AnimatorController clips;
    const Pose stand = Pose();
    const Pose rearing = Pose().Turn("Hips", {-60, 0, 0}).Turn("Arm.*", {-60, 0, 40}).Turn("Head", {30, 0, 0});
    clips.State("Idle",
                Share(PoseClip(skeleton, "Idle", {{0, stand}, {0.8f, Pose().Turn("Head", {0, 25, 0})}, {1.6f, stand}},
                               Playback::Loop)));
    clips.State("Spin",
                Share(PoseClip(skeleton, "Spin",
                               {{0, rearing}, {0.3f, Pose(rearing).Turn("Arm.*", {-80, 0, 70})}, {0.6f, rearing}},
                               Playback::Loop)));
    clips.AnyTo("Spin").On("Rotate");
    const Pose fallen = Pose().Shift(kDown * 0.2f).Turn("Hips", {0, 0, 80});
    AnimationClip fall = PoseClip(skeleton, "Dead", {{0, rearing}, {0.6f, fallen}, {1, fallen}});
    fall.events = {{0.7f, "_ChangeRagdoll"}};
    clips.Action("Dead", Share(fall));
    return clips;
  });
  figure.Add<BossDogOnlyChild>();

  auto& only = dog.Add<BossDogOnly>();
  // The child component went onto the figure before BossDogOnly existed on the parent, so the link
  // between them is made here.
  figure.Get<BossDogOnlyChild>()->bossDogOnly = only;
  only.animator = body.animator;
  only.autoRotate = dog.Add<AutoRotate>();
  only.autoRotate->RotationSpeed = {0, 360, 0};
  only.autoRotate->SetEnabled(false);
  only.graph = dog.Add<BehaviourGraph>();
  only.graph->State("Idle");
  only.graph->State("Dead");
  Object& spin = dog.AddChild("Spin", kUp * 1.5f);
  spin.SetLayer(Layer::Volume);
  GiveOwnBody(spin);
  spin.Add<CapsuleCollider>(3.2f, 3.2f).SetTrigger(true);
  only.hitCollider = spin.Add<EnemyHitColliderSpecial>();
  only.hitCollider->enemyType = EnemyType::BossDog;
  only.hitCollider->attackIndex = 2;
  only.hitCollider->IsActive = false;
  only.rotateSound = dog.Add<AudioSource>();
  only.rotateSound->clip = AudioClip::At("Audio/Ambience/Tornado");
  only.rotateSound->loop = true;
  only.endBGM = dog.Add<AudioSource>();
  only.endBGM->clip = AudioClip::At("Audio/Music/BossDog");
  only.ragdollTemplate = Template::At("Prefabs/Bosses/Dog lying");
  // This box refers to the giant's BossDog, not to BossDogOnly, so the giant's component must
  // still exist while the lone dog is being fought.
  AddPart(dog, "Dog hit box", giant, BossDogHitType::Dog, kUp * 1.4f, {1.8f, 2.6f, 3.2f}).Durability = 3;
  dog.SetActive(false);
  return dog;
}

// The scale of 3.5 is that of the figure in AddDogOnly, which names this path as its ragdoll
// template, so the lying dog matches the spinning one in size.
const TemplateRecipe kDogLying("Prefabs/Bosses/Dog lying", [](Object& body) {
  Object& figure = body.AddChild("Figure", kUp * 0.6f, Euler(0, 0, 90));
  figure.SetLocalScale(Vec3(3.5f));
  figure.Add<MeshRenderer>(QuadrupedMesh(DogLook()));
});

ParticleSystem& AddDust(Object& parent, std::string name, Vec3 where, float size) {
  Object& dust = parent.AddChild(std::move(name), where);
  ParticleSystem& puffs = Fx::Puffs(dust, Sand, size, 30);
  Fx::Shockwave(dust, Sand, size * 2);
  puffs.playOnWake = false;
  return puffs;
}

}  // namespace

// Only the giant is under the sixfold scale. The walkway, the dust, the camera shakes and the lone
// dog hang on the root instead, so they keep real metres and do not vanish when the giant is made
// inactive.
Object& AddBossDog(Object& parent, Vec3 where, float yaw) {
  Object& root = parent.AddChild("Boss Dog", where, AngleAxis(yaw, kUp));
  Object& giant = root.AddChild("Giant");
  Body body = Biped(giant, GiantLook());
  giant.SetLocalScale(Vec3(kScale));
  giant.SetLayer(Layer::Actors);
  giant.Add<CapsuleCollider>(0.2f, 1.2f, kUp * 0.6f);

  auto& enemy = giant.Add<EnemyController>();
  enemy.enemyType = EnemyType::BossDog;
  enemy.isBoss = true;
  enemy.animator = body.animator;
  auto& graph = giant.Add<BehaviourGraph>();
  enemy.graph = graph;
  enemy.HPBarAndRagdollPosition = giant.AddChild("Health bar", kUp * 2.2f);
  giant.Add<Fighter>();

  auto& dog = giant.Add<BossDog>();
  auto& sounds = giant.Add<DogSounds>();
  sounds.audioSource = giant.Add<AudioSource>();
  // The order matters to the clips: their _DogVoicePlay cues carry 0 and 2, the places of Call and
  // Hurt1 in this list.
  for (const char* mood : {"Call", "Attack", "Hurt1", "Hurt2", "Die", "Attack"}) {
    sounds.DogVoices.push_back(AudioClip::At(fmt::format("Audio/Voices/Dog/{}", mood)));
  }
  dog.DogHead = body.Bone("Head").AddChild("Dog head");
  dog.DogHead->Add<MeshRenderer>(DogHeadMesh());
  for (bool isRight : {true, false}) AddArm(dog, body, isRight);
  AddPart(body.Bone("Hips"), "Sheep hit box", dog, BossDogHitType::Sheep, {0, -0.08f, 0.22f}, {0.55f, 0.45f, 0.3f})
      .shakeStrength = 0;
  const float footReach = 0.55f;
  // The reach is shared with the foot dust below. Here it is in the giant's units, while the dust
  // sits under the unscaled root and multiplies it by kScale; both end up 3.3 metres ahead.
  AddFistVolume(giant.AddChild("Stamp", {0, 0, footReach}), 1, HitType::Other, 0.5f).hitType = static_cast<HitType>(4);

  Object& walkway = root.AddChild("Walkway");
  walkway.SetLayer(Layer::Ground);
  // Its top runs a metre under the line from shoulder to fist: down to the ground where the fist lands on the player.
  walkway.Add<BoxCollider>(Vec3(1, 0.5f, 1), kDown * 0.75f);
  dog.wayCube = walkway;
  dog.punchDuration = 0.5f;
  // Shorter than the 0.8 seconds a long punch's clip has left after its _SpineLong_Finish cue, so
  // the fist can be home before the clip ends.
  dog.backDuration = 0.6f;
  dog.punchEase = Ease::InQuad;
  dog.RotateCarAngles = {0, 0, 180};
  dog.RotatedDuration = 0.8f;
  dog.DestroyedEfectType = EffectType::Explosion_L;
  dog.bothArmEffect = AddDust(root, "Both arms dust", {0, 0.3f, 6}, 2);
  dog.footEffect = AddDust(root, "Foot dust", {0, 0.3f, footReach * kScale}, 2.5f);
  dog.impulseSource_Big = root.Add<ImpulseSource>();
  dog.impulseSource_Big->impulse.strength = 0.8f;
  dog.impulseSource_Small = root.AddChild("Small shake").Add<ImpulseSource>();
  dog.impulseSource_Small->impulse.strength = 0.3f;
  // Over the shoulders, pointing down at the switches.
  Object& arrow = body.Bone("Chest").AddChild("Arrow", {0, 0.45f, 0});
  arrow.SetLocalScale(Vec3(1 / kScale));
  arrow.Add<MeshRenderer>(Shared<Mesh>("Models/Boss dog arrow", [] {
    Model model;
    // The profile starts in a point at the origin and widens upwards, so the arrow points down and
    // its tip is what the offset places: 0.45 in the giant's units, 2.7 metres above the chest
    // bone.
    model.Lathe(kZero, {{0, 0}, {1.1f, 1.4f}, {0.45f, 1.4f}, {0.45f, 3}, {0, 3}}, Glow(Butter), 8);
    return model.Build();
  }));
  Fx::Continuous(Fx::Sparks(arrow, Glow(Butter), 0.5f, 0), 20);
  arrow.Add<AutoRotate>().RotationSpeed = {0, 120, 0};
  dog.arrowParticle = arrow;
  dog.dogOnly = AddDogOnly(dog, root, {0, 0, 6});

  AnimateGiant(body);
  AddGiantGraph(dog, graph);
  // The giant is the object returned, so a caller's SetActive(true) wakes it alone and leaves the
  // lone dog asleep.
  giant.SetActive(false);
  return giant;
}

// Dressed like the boss but without hit boxes, stretching forearms or a graph. The car's place and
// scale repeat those in AddArm, so a change to one has to be made in both for the figure to match.
Object& AddBossDogFigure(Object& parent, Vec3 where, float yaw) {
  Object& giant = parent.AddChild("Boss dog giant", where, AngleAxis(yaw, kUp));
  Body body = Biped(giant, GiantLook());
  giant.SetLocalScale(Vec3(kScale));
  body.Bone("Head").AddChild("Dog head").Add<MeshRenderer>(DogHeadMesh());
  for (const char* side : {"R", "L"}) {
    const auto at = [&](const char* bone) { return body.skeleton.At(fmt::format("{}.{}", bone, side)); };
    body.Bone(fmt::format("Arm.{}", side))
        .AddChild("Bear")
        .Add<MeshRenderer>(BearArmMesh(Distance(at("Arm"), at("Forearm")), true));
    body.Bone(fmt::format("Forearm.{}", side))
        .AddChild("Bear")
        .Add<MeshRenderer>(BearArmMesh(Distance(at("Forearm"), at("Hand")), false));
    Object& car = body.Bone(fmt::format("Hand.{}", side)).AddChild("Police car", {0, -0.12f, 0.05f}, Euler(-90, 0, 0));
    car.SetLocalScale(Vec3(0.7f / kScale));
    car.Add<MeshRenderer>(PoliceCarMesh());
  }
  AnimateGiant(body);
  return giant;
}

Object& AddSittingDog(Object& parent, Vec3 where, float yaw) {
  Object& dog = parent.AddChild("Dog_Sit", where, AngleAxis(yaw, kUp));
  Object& figure = dog.AddChild("Figure");
  figure.SetLocalScale(Vec3(2.5f));
  Body body = Quadruped(figure, DogLook());
  body.Bone("Head").AddChild("Cap", {0, 0.12f, 0}).Add<MeshRenderer>(CapMesh());
  body.Animate("Boss dog sitting", [](const Skeleton& skeleton) {
    AnimatorController clips;
    const Pose sit = Pose().Turn("Hips", {-35, 0, 0}).Turn("Thigh.*", {-50, 0, 0}).Turn("Head", {10, 0, 0});
    clips.State("Sit", Share(PoseClip(skeleton, "Sit", {{0, sit}, {1.5f, Pose(sit).Turn("Head", {0, 20, 0})}, {3, sit}},
                                      Playback::Loop)));
    return clips;
  });
  return dog;
}

Object& AddDogHologram(Object& parent, Vec3 where) {
  Object& holo = parent.AddChild("Dog hologram", where);
  Object& figure = holo.AddChild("Figure");
  figure.SetLocalScale(Vec3(4));
  auto& renderer = figure.Add<MeshRenderer>(QuadrupedMesh(DogLook()));
  // The glow is written into this renderer's own material, so other dogs made from the same mesh
  // keep their coats.
  renderer.OwnMaterial() = *Material::Unlit(Glow(Cyan), Blend::Additive);
  holo.SetLayer(Layer::EnemyHitCollider);
  holo.Add<BoxCollider>(Vec3(2, 3, 3.5f), kUp * 1.5f);
  auto& spin = holo.Add<BossDogHolo>();
  spin.autoRotate = holo.Add<AutoRotate>();
  // It starts at 30 degrees a second; with 40 more for a hit, the first one brings it to 70.
  spin.autoRotate->RotationSpeed = {0, 30, 0};
  spin.addRotateSpeed = {0, 40, 0};
  spin.HPDisplayObj = holo;
  return holo;
}

}  // namespace vandrel

namespace vandrel {
namespace {

/// The whole boss, awake, wherever it is put.
const TemplateRecipe kBossDogTemplate("Prefabs/Enemies/BossDog",
                                      [](Object& root) { AddBossDog(root, kZero, 0).SetActive(true); });

}  // namespace
}  // namespace vandrel
