/*
 * Turns a set of proportions into a two-legged body. The skeleton is worked out first, the model
 * is then shaped around its rest positions, and the two are joined into a skinned mesh that is
 * shared under the look's name. Skeleton and model come from the same look, so a change of
 * proportions reaches both. Limbs, hands and shoes are made on the right and mirrored.
 */
#include "content/actors/rig/biped.h"

namespace vandrel {
namespace {

void AddTrunk(Model& model, const BipedLook& look, const Skeleton& skeleton) {
  const Vec3 hips = skeleton.At("Hips"), neck = skeleton.At("Neck");
  // A share of 0 is the hips and 1 the neck. Values outside that range are meant to be used: -0.2
  // closes the trunk below the hips, and 1.02 just above the neck.
  const auto at = [&](float share) { return hips + (neck - hips) * share; };
  // The ring at 0.38 follows both hips and chest, since that is where the skeleton puts the chest
  // joint. If one of the two numbers moves, the other must too, or the waist will bend in the
  // wrong place.
  Piece trunk = model.Loft({{at(-0.2f), look.waist * 0.65f, {}, {"Hips"}},
                            {at(-0.02f), look.waist * 1.06f},
                            {at(0.15f), look.waist * 1.02f, look.shirt.value_or(look.skin)},
                            {at(0.38f), Lerp(look.waist, look.chest, 0.3f), {}, {"Hips", "Chest"}},
                            {at(0.68f), look.chest, {}, {"Chest"}},
                            {at(0.9f), look.chest * Vec2(0.98f, 0.88f)},
                            {at(1.02f), look.chest * 0.5f}},
                           look.trousers.value_or(look.skin));
  if (look.belly)
    trunk.Paint(*look.belly, [&](Vec3 middle, Vec3 normal) { return normal.z > 0.8f && middle.y > hips.y; });

  const Vec2 radius(look.neckRadius);
  // Begins one neck radius down inside the chest and moves with it there, so no gap opens when the
  // neck turns.
  model.Loft({{neck - kUp * look.neckRadius, radius * 1.25f, {}, {"Chest"}},
              {Lerp(neck, skeleton.At("Head"), 0.5f), radius, {}, {"Neck"}},
              {skeleton.At("Head"), radius, {}, {"Head"}}},
             look.skin, 6);
}

void AddLimbs(Model& model, const Skeleton& skeleton, const Skeleton::Chain& chain, float thickness, Color upperColor,
              Color lowerColor) {
  const Skeleton::Bone &upper = skeleton.bones[chain.upper], &lower = skeleton.bones[chain.lower];
  const Vec3 top = upper.position, joint = lower.position, end = skeleton.bones[chain.end].position;
  const Vec2 radius(thickness);
  // The first ring lies a little beyond the upper joint, along the limb's own line, and closes it
  // with a rounded end. The ring at the knee or elbow is shared by both bones so that it bends
  // smoothly.
  model
      .Loft({{top + Normalized(top - joint) * thickness * 1.1f, radius * 0.7f, {}, {upper.name}},
             {top, radius * 1.25f},
             {Lerp(top, joint, 0.7f), radius * 1.08f, lowerColor},
             {joint, radius * 0.95f, {}, {upper.name, lower.name}},
             {Lerp(joint, end, 0.3f), radius * 0.98f, {}, {lower.name}},
             {end, radius * 0.75f}},
            upperColor, 6)
      .Mirror();
}

}  // namespace

Skeleton BipedSkeleton(const BipedLook& look) {
  const Vec3 hips = kUp * look.hipHeight, chest = hips + kUp * look.torso * 0.38f, neck = hips + kUp * look.torso;
  const Vec3 head = neck + kUp * look.neckLength;
  // Never less than twice the neck's radius, so the neck bone keeps a usable size on a look
  // without a head, whose radius is 0.
  const float skull = Max(look.head.radius, look.neckRadius * 2);

  Skeleton skeleton{look.name};
  skeleton.Add("Hips", "", hips, chest, (look.waist.x + look.waist.y) / 2);
  skeleton.Add("Chest", "Hips", chest, neck, (look.chest.x + look.chest.y) / 2);
  skeleton.Add("Neck", "Chest", neck, head + kUp * skull, skull);
  skeleton.Add("Head", "Neck", head);
  skeleton.Add("Tail", "Hips", hips + kBack * look.waist.y * 0.9f);

  // The legs' centres are kept at least 2.2 leg thicknesses apart, however slim the waist. The
  // knee sits slightly forward of the straight line, and the elbow below slightly back, so each
  // joint already leans the way it is to bend.
  const float x = Max(look.waist.x * 0.54f, look.leg * 1.1f), top = look.hipHeight * 0.97f, ankle = look.leg * 1.15f;
  skeleton.AddLimbs({"Thigh", "Shin", "Foot"}, "Hips",
                    {{{x, top, 0}, {x, (top + ankle) / 2, top * 0.025f}, {x, ankle, 0}}}, look.leg, kForward, true);

  const Vec3 shoulder{look.chest.x + look.arm * 0.45f, neck.y - look.torso * 0.1f - look.arm * 0.5f, 0};
  // How far the hand hangs out to the side: 0.14 of the arm's length, or more if a wide waist is
  // in the way. Normalising afterwards keeps the arm at its given length instead of stretching it
  // outward.
  const float clear = Max(look.armLength * 0.14f, look.waist.x + look.arm * 1.6f - shoulder.x);
  const Vec3 hang = Normalized(Vec3(clear, -look.armLength, 0)) * look.armLength;
  skeleton.AddLimbs({"Arm", "Forearm", "Hand"}, "Chest",
                    {{shoulder, shoulder + hang / 2 + kBack * look.armLength * 0.03f, shoulder + hang}}, look.arm,
                    kBack, false);
  return skeleton;
}

Model BipedModel(const BipedLook& look) {
  const Skeleton skeleton = BipedSkeleton(look);
  const Color trousers = look.trousers.value_or(look.skin);
  Model model;
  AddTrunk(model, look, skeleton);
  // The chains are picked by index, so this relies on the skeleton adding the legs before the
  // arms. Exchanging those two calls would put the trousers on the arms.
  AddLimbs(model, skeleton, skeleton.chains[1], look.leg, trousers, trousers);
  AddLimbs(model, skeleton, skeleton.chains[3], look.arm, look.shirt.value_or(look.skin),
           look.forearms.value_or(look.skin));
  AddTail(model, skeleton, look.tail, look.skin);
  // Comes before shoes, hands and head are added, so the pattern can't paint over them.
  if (look.pattern) look.pattern(model.All());

  const Vec3 ankle = skeleton.At("Foot.R"), shoe = Vec3(1.9f, 1.4f, look.footLength) * look.leg;
  // Centred at half its height, so the sole is on the ground. It is 1.4 leg thicknesses high and
  // the ankle is at 1.15, so the end of the shin is hidden inside.
  model.Box({ankle.x, shoe.y / 2, shoe.z / 2 - look.leg * 0.95f}, shoe, look.feet.value_or(look.skin), look.leg * 0.35f)
      .Bone("Foot.R")
      .Mirror();
  model
      .Box(skeleton.At("Hand.R") + kDown * look.arm * 0.8f, Vec3(1.6f, 2.3f, 2) * look.arm,
           look.hands.value_or(look.skin), look.arm * 0.45f)
      .Bone("Hand.R")
      .Mirror();
  // A head radius of 0 leaves the body headless, for example when extras are to supply something
  // else.
  if (look.head.radius > 0) model.Add(AnimalHead(look.head)).Move(skeleton.At("Head")).Bone("Head");
  if (look.extras) look.extras(model, skeleton);
  return model;
}

// The name alone is the key, so looks that differ need different names, or the second would get
// the first one's mesh.
std::shared_ptr<Mesh> BipedMesh(const BipedLook& look) {
  return Shared<Mesh>("Bipeds/" + look.name, [&] { return BipedSkeleton(look).Skin(BipedModel(look)); });
}

Body Biped(Object& owner, const BipedLook& look) {
  Body body(owner, BipedSkeleton(look));
  body.AddSkin("Skin", BipedMesh(look));
  return body;
}

}  // namespace vandrel
