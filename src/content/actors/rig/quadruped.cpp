/*
 * Builds a four-legged animal from a few measurements: its skeleton, a model laid over those
 * bones, and a shared mesh skinned to them. The parts take their places from the skeleton, so a
 * changed measurement moves bones and skin together. Legs and feet are modelled on one side and
 * mirrored.
 */
#include "content/actors/rig/quadruped.h"

namespace vandrel {
namespace {

/// Puts `extra` more sections between each two, following the earlier one's bones.
std::vector<Section> Finer(const std::vector<Section>& sections, int extra) {
  // From n sections this makes n + (n - 1) * extra: the trunk's 7 become 13 with one extra.
  std::vector<Section> finer{sections.front()};
  for (size_t i = 1; i < sections.size(); ++i) {
    const Section &from = sections[i - 1], &to = sections[i];
    for (int step = 1; step <= extra; ++step) {
      const float t = static_cast<float>(step) / (extra + 1);
      finer.push_back({Lerp(from.center, to.center, t), Lerp(from.radius, to.radius, t)});
    }
    finer.push_back(to);
  }
  return finer;
}

void AddTrunk(Model& model, const QuadrupedLook& look, const Skeleton& skeleton) {
  const Vec3 hips = skeleton.At("Hips"), shoulders = hips + kForward * look.length;
  const Vec2 girth = look.girth;
  const auto off = [&](float up, float ahead) { return Vec3(0, up, ahead) * girth.y; };
  // The middle section follows both hips and chest, which lets the trunk bend there.
  model
      .Loft(Finer({{hips + off(0.25f, -0.95f), girth * 0.45f, {}, {"Hips"}},
                   {hips + off(0.1f, -0.55f), girth * 0.85f},
                   {hips + off(0.06f, 0.15f), girth * Vec2(1, 0.95f)},
                   {Lerp(hips, shoulders, 0.5f), girth * Vec2(0.97f, 0.94f), {}, {"Hips", "Chest"}},
                   {shoulders + off(-0.03f, -0.25f), girth * Vec2(1, 1.04f), {}, {"Chest"}},
                   {shoulders + off(0.05f, 0.5f), girth * 0.86f},
                   {shoulders + off(0.15f, 0.9f), girth * 0.45f}},
                  look.pattern ? 1 : 0),
            look.coat)
      .Paint(look.belly, [](Vec3, Vec3 normal) { return normal.y < -0.55f; });
}

void AddNeck(Model& model, const QuadrupedLook& look, const Skeleton& skeleton) {
  const Vec3 base = skeleton.At("Neck"), top = skeleton.At("Head"), along = Normalized(top - base);
  const Vec2 radius(look.neckRadius);
  // The first section starts 1.2 radii behind the neck's base and follows the chest, so the root
  // of the neck stays put when the neck turns.
  std::vector<Section> sections =
      Finer({{base - along * look.neckRadius * 1.2f, radius * Vec2(1.3f, 1.6f), {}, {"Chest"}},
             {Lerp(base, top, 0.25f), radius * Vec2(1.15f, 1.3f), {}, {"Neck"}},
             {Lerp(base, top, 0.7f), radius}},
            look.pattern ? 2 : 0);
  // This one band of skin is all that joins the head to the body, so it is what stretches when the head leaves.
  sections.push_back({top, radius * 0.95f, {}, {"Head"}});
  const Vec3 throat = Cross(kRight, along);
  model.Loft(sections, look.coat).Paint(look.belly, [=](Vec3, Vec3 normal) { return Dot(normal, throat) > 0.85f; });
}

void AddLegs(Model& model, const QuadrupedLook& look, const Skeleton& skeleton, const Skeleton::Chain& chain,
             float bulk) {
  const Skeleton::Bone &upper = skeleton.bones[chain.upper], &lower = skeleton.bones[chain.lower],
                       &end = skeleton.bones[chain.end];
  // Thick at the top in proportion to the girth, but at least a quarter thicker than the leg, so
  // that it still tapers on a slim body.
  const Vec2 thin(look.leg), haunch = glm::max(look.girth * Vec2(0.42f, 0.52f * bulk), thin * 1.25f);
  const Vec3 top = upper.position, knee = lower.position, ankle = end.position;
  model
      .Loft(Finer({{top + Vec3(-0.2f * haunch.x, haunch.y * 0.9f, 0), haunch * 0.6f, {}, {upper.name}},
                   {top, haunch},
                   {Lerp(top, knee, 0.55f), Lerp(thin, haunch, 0.5f)},
                   {knee, thin * 1.15f, look.socks, {upper.name, lower.name}},
                   {Lerp(knee, ankle, 0.25f), thin * 0.9f, {}, {lower.name}},
                   {ankle, thin * 0.92f}},
                  look.pattern ? 1 : 0),
            look.coat, 6)
      .Mirror();
}

void AddFeet(Model& model, const QuadrupedLook& look, const Skeleton::Bone& end) {
  // Centred at half its height, the foot stands on y = 0 and reaches a fifth above the ankle,
  // overlapping the leg.
  const float height = end.position.y * 1.2f, width = look.leg * 2.5f;
  const Vec3 center{end.position.x, height / 2, end.position.z + look.leg * (look.paws ? 0.5f : 0.2f)};
  (look.paws ? model.Box(center, {width, height, width * 1.3f}, look.feet, look.leg * 0.45f)
             : model.Taper(center, {width, height, width * 1.15f}, Vec2(0.8f), look.feet, {0, -look.leg * 0.2f}))
      .Bone(end.name)
      .Mirror();
}

}  // namespace

void AddTail(Model& model, const Skeleton& skeleton, const TailLook& tail, Color coat) {
  if (IsZero(tail.reach)) return;
  // Bows the tail backward by 12 percent of its length, less near the tip and not at all at either
  // end.
  const Vec3 root = skeleton.At("Tail"), arch = kBack * Length(tail.reach) * 0.12f;
  model.Loft({{root, Vec2(tail.radius), {}, {"Tail"}},
              {root + tail.reach * 0.3f + arch, Vec2(tail.radius)},
              {root + tail.reach * 0.55f + arch, Vec2(tail.radius), tail.tipColor},
              {root + tail.reach * 0.78f + arch * 0.7f, Vec2(tail.tipRadius)},
              {root + tail.reach, Vec2(tail.tipRadius * 0.25f)}},
             coat, 5);
}

Skeleton QuadrupedSkeleton(const QuadrupedLook& look) {
  // The trunk's half depth is taken off, so `height` reaches about the top of the back: 1 m with a
  // half depth of 0.15 puts the spine at 0.85 m.
  const float spine = look.height - look.girth.y, half = look.length / 2, depth = look.girth.y;
  const Vec3 hips{0, spine, -half}, neck{0, spine + depth * 0.4f, half + depth * 0.3f};
  const float trunk = (look.girth.x + depth) / 2;

  Skeleton skeleton{look.name};
  // The hips come first because clips put the body's shift on bone 0, and every parent comes
  // before its children.
  skeleton.Add("Hips", "", hips, {0, spine, 0}, trunk);
  skeleton.Add("Chest", "Hips", {0, spine, 0}, {0, spine, half + depth * 0.8f}, trunk);
  skeleton.Add("Neck", "Chest", neck, neck + look.neck + Normalized(look.neck) * look.head.radius, look.head.radius);
  skeleton.Add("Head", "Neck", neck + look.neck);
  skeleton.Add("Tail", "Hips", hips + Vec3(0, 0.5f, -0.75f) * depth);

  // The ankle's height follows the leg's thickness up to a cap: with `top` at 0.7 and a leg of
  // 0.05 it is min(0.08, 0.105) = 0.08, and the knee is at 0.39.
  const float x = look.girth.x * 0.66f, top = spine - depth * 0.2f, ankle = Min(look.leg * 1.6f, top * 0.15f);
  const float knee = (top + ankle) / 2, radius = Max(look.leg, top * 0.07f);
  // Hind legs rest bent backward and front legs slightly forward, each the way of its own pole.
  skeleton.AddLimbs({"Thigh", "Shin", "Foot"}, "Hips",
                    {{{x, top, -half}, {x, knee, -half - top * 0.13f}, {x, ankle, -half - top * 0.05f}}}, radius, kBack,
                    true);
  skeleton.AddLimbs({"Arm", "Forearm", "Hand"}, "Chest",
                    {{{x, top, half}, {x, knee, half + top * 0.035f}, {x, ankle, half}}}, radius, kForward, true);
  return skeleton;
}

Model QuadrupedModel(const QuadrupedLook& look) {
  const Skeleton skeleton = QuadrupedSkeleton(look);
  // Chains run left then right, hind then front, so these are the right-hand legs; `Mirror` makes
  // the left.
  const Skeleton::Chain &hind = skeleton.chains[1], &front = skeleton.chains[3];
  Model model;
  AddTrunk(model, look, skeleton);
  AddNeck(model, look, skeleton);
  AddLegs(model, look, skeleton, hind, 1.35f);
  AddLegs(model, look, skeleton, front, 1);
  AddTail(model, skeleton, look.tail, look.coat);
  // Paints what exists so far, so the feet, the head and the extras added below keep their own
  // colours.
  if (look.pattern) look.pattern(model.All());
  for (int end : {hind.end, front.end}) AddFeet(model, look, skeleton.bones[end]);
  model.Add(AnimalHead(look.head)).Transform(Compose(skeleton.At("Head"), Euler(look.headTilt, 0, 0))).Bone("Head");
  if (look.extras) look.extras(model, skeleton);
  return model;
}

std::shared_ptr<Mesh> QuadrupedMesh(const QuadrupedLook& look) {
  return Shared<Mesh>("Quadrupeds/" + look.name, [&] { return QuadrupedSkeleton(look).Skin(QuadrupedModel(look)); });
}

Body Quadruped(Object& owner, const QuadrupedLook& look) {
  // These bones and the mesh's come from separate calls with the same look, so the skeleton must
  // depend on nothing else, or the skin would follow the wrong bones.
  Body body(owner, QuadrupedSkeleton(look));
  body.AddSkin("Skin", QuadrupedMesh(look));
  return body;
}

}  // namespace vandrel
