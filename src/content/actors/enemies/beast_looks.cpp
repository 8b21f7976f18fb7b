/*
 * Dresses ordinary farm and wild animals for police work, and builds an eel on a biped's skeleton.
 * The four-legged looks all pass through Equipped, which chains a head callback and a back
 * callback after the extras that the base look already had. The callbacks run later, when they are
 * handed a model, so they keep what they need by value. The eel instead draws its whole body and
 * face as extras.
 */
#include "content/actors/enemies/beast_looks.h"

#include "content/actors/animals/farm_animals.h"
#include "content/actors/animals/wild_animals.h"
#include "content/actors/enemies/police_looks.h"

namespace vandrel {

using namespace Palette;

namespace {

/// A stern copy of `look` that also wears what `onHead` and `onBack` add. The second is given the top of the back.
QuadrupedLook Equipped(QuadrupedLook look, std::string name, std::function<void(Model&)> onHead,
                       std::function<void(Model&, Vec3 back)> onBack) {
  look.name = std::move(name);
  look.head.frown = 22;
  look.head.eye = Max(look.head.eye, 0.18f);
  // The old extras are copied into the capture before the assignment replaces them, or they would
  // be lost. They are called untested, so a base look must have head extras, while its body extras
  // may be empty.
  look.head.extras = [own = look.head.extras, onHead](Model& head) {
    own(head);
    onHead(head);
  };
  // The top of the back is worked out once, here: a height changed on the returned look would
  // leave the gear behind. The Chest group makes the gear move with that bone.
  look.extras = [own = look.extras, onBack, back = kUp * look.height](Model& model, const Skeleton& skeleton) {
    if (own) own(model, skeleton);
    model.Group([&] { onBack(model, back); }).Bone("Chest");
  };
  return look;
}

/// A blue cloth with a badge, over a back of that girth.
void AddSaddleCloth(Model& model, Vec3 back, Vec2 girth, float length) {
  // Going down by `girth.y` from the top of the back reaches the middle of the trunk. The cloth
  // wraps round that line at 1.12 times the girth, which keeps it outside the hide.
  const Vec3 spine = back - kUp * girth.y, half = kForward * length / 2;
  const Vec2 radius = girth * 1.12f;
  // The colour changes at 0.8 of the half length: a cloth 0.6 long ends at 0.3 either way and
  // changes at 0.24, leaving hems of 0.06.
  model.Loft({{spine - half, radius, Gold},
              {spine - half * 0.8f, radius, Navy},
              {spine + half * 0.8f, radius, Gold},
              {spine + half, radius}},
             Gold);
  model.Ball(spine + kRight * radius.x, Vec3(0.06f, 0.36f, 0.36f) * girth.y, Gold, 5).Mirror();
}

}  // namespace

QuadrupedLook RiotCowLook() {
  const auto noseRing = [](Model& head) { head.Ring({0, -0.6f, 1.72f}, 0.28f, 0.06f, Gold, 8).Turn(Vec3(90, 0, 0)); };
  return Equipped(CowLook(), "Riot cow", noseRing,
                  [](Model& model, Vec3 back) { AddLightBar(model, back + kUp * 0.08f, 0.55f); });
}

QuadrupedLook FutureCowLook() {
  const auto visorAndHorns = [](Model& head) {
    head.Box({0, 0.33f, 0.55f}, {2.05f, 0.5f, 1.15f}, Glow(Magenta), 0.14f);
    AddHorns(head, {0.5f, 0.7f, -0.1f}, {1.1f, 1.2f, 0.9f}, 0.24f, Glow(Cyan));
  };
  QuadrupedLook look = Equipped(CowLook(), "Future cow", visorAndHorns, [](Model& model, Vec3 back) {
    model.Taper(back + Vec3(0, 0, -0.4f), {0.6f, 0.18f, 0.3f}, Vec2(0.7f), Charcoal).Repeat(3, kForward * 0.36f);
    const Vec3 rocket = back + Vec3(0.48f, -0.2f, 0);
    model
        .Loft({{rocket + kBack * 0.75f, Vec2(0.02f), Glow(Cyan)},
               {rocket + kBack * 0.45f, Vec2(0.13f), Charcoal},
               {rocket + kBack * 0.3f, Vec2(0.16f), White},
               {rocket + kForward * 0.25f, Vec2(0.16f), Magenta},
               {rocket + kForward * 0.5f, Vec2(0.02f)}},
              White)
        .Mirror();
  });
  // Recolouring after Equipped works because its callbacks hold only the old extras, the gear and
  // the height.
  look.coat = look.belly = look.head.coat = Silver;
  look.pattern = Patches(Purple, 0.42f, 0.36f);
  return look;
}

QuadrupedLook MountedPoliceLook() {
  const QuadrupedLook horse = HorseLook();
  return Equipped(horse, "Police horse", AddPoliceCap,
                  [girth = horse.girth](Model& model, Vec3 back) { AddSaddleCloth(model, back, girth, 0.6f); });
}

QuadrupedLook WaterCannonElephantLook() {
  const QuadrupedLook elephant = ElephantLook();
  const auto cap = [](Model& head) { head.Group([&] { AddPoliceCap(head); }).Scale(Vec3(0.6f)).Move(kUp * 0.12f); };
  return Equipped(elephant, "Police elephant", cap, [girth = elephant.girth](Model& model, Vec3 back) {
    AddSaddleCloth(model, back, girth, 1.1f);
    // With a radius of 0.38, a centre 0.4 above the back leaves the tank 0.02 clear of it.
    const Vec3 tank = back + kUp * 0.4f;
    model.Loft({{tank + kBack * 0.7f, Vec2(0.2f)},
                {tank + kBack * 0.55f, Vec2(0.38f)},
                {tank + kBack * 0.12f, Vec2(0.38f), White},
                {tank + kForward * 0.12f, Vec2(0.38f), Sea},
                {tank + kForward * 0.55f, Vec2(0.38f)},
                {tank + kForward * 0.7f, Vec2(0.2f)}},
               Sea);
    AddLightBar(model, tank + kUp * 0.44f, 0.6f);
  });
}

BipedLook EelLook() {
  const auto body = [](Model& model, const Skeleton& skeleton) {
    const Vec3 hips = skeleton.At("Hips"), neck = skeleton.At("Neck"), head = skeleton.At("Head");
    // The sections must run from tail to head, as the fin takes its direction from each one to the
    // next. The named bones let poses bend the body.
    const std::vector<Section> spine{{hips + Vec3(0, 0.35f, -1.75f), {0.01f, 0.03f}, {}, {"Tail"}},
                                     {hips + Vec3(0, -0.02f, -1.3f), {0.06f, 0.13f}},
                                     {hips + Vec3(0, -0.2f, -0.8f), {0.12f, 0.17f}},
                                     {hips + Vec3(0, -0.12f, -0.3f), Vec2(0.19f), {}, {"Hips"}},
                                     {hips + Vec3(0, 0.15f, 0.04f), Vec2(0.22f)},
                                     {Lerp(hips, neck, 0.6f) + kForward * 0.18f, Vec2(0.22f), {}, {"Chest"}},
                                     {neck, Vec2(0.2f), {}, {"Chest", "Neck"}},
                                     {Lerp(neck, head, 0.6f) + kBack * 0.3f, Vec2(0.18f), {}, {"Neck"}},
                                     {head + kBack * 0.14f, Vec2(0.19f), {}, {"Head"}},
                                     {head + Vec3(0, 0.04f, 0.1f), Vec2(0.17f)}};
    // Yellow falls on the front of the upright trunk and the underside of the level tail; a flank,
    // with its normal at (1, 0, 0), stays Pine.
    model.Loft(spine, Pine).Paint(Yellow, [](Vec3, Vec3 normal) { return normal.z > 0.6f || normal.y < -0.8f; });
    // The fin that runs down its back is the live wire.
    std::vector<Section> fin(spine.begin(), spine.end() - 1);
    // The fin has one section fewer than the spine, so `i + 1` stays in range. The cross product
    // points out of the back: upward where the body runs forward, and backward where it rises.
    // Moving by `radius.y` then sets the fin's centre on the skin.
    for (size_t i = 0; i < fin.size(); ++i) {
      const Vec3 along = Normalized(spine[i + 1].center - spine[i].center);
      fin[i].center += Cross(along, kRight) * spine[i].radius.y;
      fin[i].radius = {0.015f, 0.16f};
    }
    model.Loft(fin, Glow(Cyan), 4);
  };
  const auto face = [](Model& head) {
    head.Box({0, -0.62f, 1.1f}, {1.15f, 0.22f, 1.7f}, Yellow, 0.08f).Turn(Vec3(16, 0, 0));
    // Each step forward also goes 0.04 inward, so the mirrored rows of teeth close in towards the
    // snout.
    head.Tube({0.42f, -0.35f, 1.1f}, {0.42f, -0.7f, 1.1f}, 0.1f, 0, White, 4)
        .Repeat(3, Vec3(-0.04f, 0, 0.32f))
        .Mirror();
    AddPoliceCap(head);
  };
  return {.name = "Eel",
          .hipHeight = 0.62f,
          .torso = 0.85f,
          .chest = {0.15f, 0.04f},
          .waist = {0.15f, 0.1f},
          .armLength = 0.24f,
          .arm = 0.04f,
          .leg = 0.055f,
          .neckLength = 0.8f,
          .skin = Pine,
          .hands = Lime,
          .feet = Yellow,
          .footLength = 5,
          .head = {.radius = 0.23f,
                   .coat = Pine,
                   .muzzleLength = 1.3f,
                   .muzzle = {0.66f, 0.3f},
                   .muzzleColor = Pine,
                   .nose = 0,
                   .eyePatch = Yellow,
                   .frown = 20,
                   .ears = {.length = 0.6f, .width = 0.3f, .splay = 110, .inside = Lime},
                   .extras = face},
          .extras = body};
}

}  // namespace vandrel
