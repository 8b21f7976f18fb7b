/*
 * Models bodies and clothes from the same measurements, so that a garment is the body's own
 * surface moved out by some slack. Callers add pieces by stretch, along the trunk, a limb or the
 * skull; Build then skins the model and works out blend shapes from each vertex's place and first
 * bone. Because clothes go through the same Build, they swell along with the body beneath.
 * FigureMesh shares the results by sex and name, and Preset puts off that work until a garment's
 * mesh is wanted.
 */
#include "content/actors/avatar/figure.h"

#include "content/actors/rig/biped.h"

namespace vandrel {
namespace {

struct Station {
  float height;
  Vec2 his;
  Vec2 hers;
  /// The share of the bone "Chest".
  float chest;
};

// A station is an index into this table, with fractions in between, so inserting a row shifts the
// numbers used by the body parts and clothes. Heights must rise.
constexpr Station kTrunk[] = {
    {0.74f, {0.115f, 0.08f}, {0.12f, 0.08f}, 0},    {0.83f, {0.168f, 0.118f}, {0.178f, 0.122f}, 0},
    {0.93f, {0.16f, 0.114f}, {0.155f, 0.11f}, 0},   {1.04f, {0.158f, 0.112f}, {0.13f, 0.096f}, 0.4f},
    {1.13f, {0.176f, 0.12f}, {0.148f, 0.105f}, 1},  {1.23f, {0.195f, 0.128f}, {0.172f, 0.13f}, 1},
    {1.35f, {0.196f, 0.112f}, {0.182f, 0.098f}, 1}, {1.41f, {0.085f, 0.07f}, {0.075f, 0.062f}, 1},
};

/// The heights of the skull's rings, and half its width there.
constexpr Vec2 kSkull[] = {{-0.16f, 0.062f}, {-0.125f, 0.104f}, {-0.06f, 0.125f},
                           {0.08f, 0.125f},  {0.135f, 0.104f},  {0.16f, 0.055f}};

/// `from`, `to`, and the stops between them.
std::vector<float> Stops(Stretch stretch, const std::vector<float>& all) {
  // The strict comparisons keep an end that is itself a stop from appearing twice: {4, 5.6} over 1
  // to 6 gives 4, 5, 5.6. `all` must be in rising order.
  std::vector<float> stops{stretch.from};
  std::ranges::copy_if(all, std::back_inserter(stops), [=](float at) { return at > stretch.from && at < stretch.to; });
  stops.push_back(stretch.to);
  return stops;
}

/// 1 at `peak`, falling to 0 at `reach` from it.
float Hump(float value, float peak, float reach) { return SmoothStep(1, 0, std::abs(value - peak) / reach); }

/// By how much a body shape thickens each part.
struct Physique {
  float waist, chest, arms, legs;
};
// Indexed by the value of BodyShapeType, so the rows must keep its order.
constexpr Physique kPhysiques[kBodyShapeCount] = {{0.6f, 0.24f, 0.3f, 0.32f},
                                                  {0.04f, 0.24f, 0.5f, 0.2f},
                                                  {-0.22f, -0.06f, -0.1f, -0.08f},
                                                  {-0.16f, -0.16f, -0.24f, -0.22f},
                                                  {}};

Vec3 BodyOffset(BodyShapeType shape, const Skeleton& skeleton, int bone, Vec3 at) {
  const Physique& build = kPhysiques[ToInt(shape)];
  for (const Skeleton::Chain& limb : skeleton.chains) {
    // Relies on a limb's bones having consecutive indices from `upper` to `end`.
    if (bone < limb.upper || bone > limb.end) continue;
    const Vec3 top = skeleton.bones[limb.upper].position, end = skeleton.bones[limb.end].position;
    const float along = InverseLerp(top.y, end.y, at.y);
    // Pushes away from the limb's axis and fades towards its end, so wrists and ankles keep their
    // size and still fit hands and feet.
    const Vec3 thicker = Flat(at - Lerp(top, end, along)) * (limb.isLeg ? build.legs : build.arms) * (1 - along);
    // Shifts the limb sideways along with the widened trunk; the sign of top.x picks the side. For
    // the first physique arms move by 0.168 of top.x at the shoulder and 0.21 at the hand, while
    // feet stay where they are.
    const float wider =
        limb.isLeg ? build.waist * 0.3f * (1 - along) : Lerp(build.chest * 0.7f, build.waist * 0.35f, along);
    return thicker + kRight * top.x * wider;
  }
  // Limbs have returned by now, so this stops the neck and head. It needs the trunk's bones to
  // come first in the skeleton.
  if (bone > skeleton.IndexOf("Chest")) return kZero;
  if (shape == BodyShapeType::BreastSize) return kForward * Max(0, at.z) * 0.55f * Hump(at.y, 1.23f, 0.12f);
  const float belly = Hump(at.y, 0.98f, 0.33f);
  // The belly grows more to the front, 1.3, than to the back, 0.6. The last factor is full up to
  // height 1.34 and falls to 0 at 1.42, so the collar hardly moves and stays joined to the neck.
  return Flat(at) * Vec3(0.8f, 0, at.z > 0 ? 1.3f : 0.6f) * Lerp(build.chest, build.waist, belly) *
         SmoothStep(0, 1, (1.42f - at.y) / 0.08f);
}

/// For the shapes that move the skull itself, and so also beards and masks. `at` is from the bone "Head".
Vec3 SkullOffset(FaceShapeType shape, Vec3 at) {
  using enum FaceShapeType;
  // `jaw` goes from 0 at -0.06 to 1 at -0.125, and `chin` takes over from there to -0.16. `front`
  // is 0 or 1 and leaves the back of the head alone.
  const float jaw = InverseLerp(-0.06f, -0.125f, at.y), chin = InverseLerp(-0.125f, -0.16f, at.y), front = at.z > 0;
  switch (shape) {
    case Jaw_Width:
      return kRight * at.x * 0.17f * jaw;
    case Jaw_Offset:
      return kForward * 0.012f * jaw;
    case Jaw_Shift:
      return kDown * 0.014f * jaw;
    case Cheek_Size:
      return kRight * at.x * 0.13f * Hump(at.y, -0.06f, 0.065f);
    case Chin_Offset:
      return kForward * 0.024f * chin * front;
    case Chin_Width:
      return kRight * at.x * 0.45f * chin;
    case Chin_Form:
      return kDown * 0.018f * chin * front;
    case Face_Form:
      return kRight * at.x * -0.1f * InverseLerp(0.08f, -0.06f, at.y);
    case Mouth_Open:
      // Starts at -0.09, just under the mouth, so the jaw drops while the upper face holds still.
      return kDown * 0.04f * InverseLerp(-0.09f, -0.125f, at.y) * front;
    default:
      return kZero;
  }
}

void AddShape(Mesh& mesh, std::string_view name, const std::function<Vec3(int bone, Vec3 at)>& offsetOf) {
  Mesh::BlendShape shape{std::string(name)};
  for (size_t i = 0; i < mesh.positions.size(); ++i)
    shape.offsets.push_back(offsetOf(mesh.boneWeights[i].bones[0], mesh.positions[i]));
  // A shape that moves nothing is dropped, so code that looks one up by name has to expect it to
  // be missing.
  if (std::ranges::any_of(shape.offsets, [](Vec3 offset) { return !IsZero(offset); }))
    mesh.blendShapes.push_back(std::move(shape));
}

}  // namespace

Skeleton AvatarSkeleton() {
  // Men and women share this frame, which lets AddModel hang either on the same bones.
  return BipedSkeleton({.name = "Avatar", .chest = {0.19f, 0.13f}, .neckLength = 0.215f, .head = {.radius = 0.14f}});
}

Section Figure::TrunkAt(float station, float slack) const {
  // Capped so that the last station still has a row above it: 7 gives row 6 with t = 1. Station
  // 5.6 gives row 5 with t = 0.6 and a height of 1.302.
  const int below = std::min<int>(FloorToInt(station), std::size(kTrunk) - 2);
  const Station &a = kTrunk[below], &b = kTrunk[below + 1];
  const float t = station - below;
  // Slack also raises the topmost ring and lowers the bottom one, to clear the body's ends. Rings
  // between them keep their height, so a hem stays where its station says.
  return {kUp * (Lerp(a.height, b.height, t) + (station == kChest.to ? slack
                                                : station == 0       ? -slack
                                                                     : 0)),
          (female ? Lerp(a.hers, b.hers, t) : Lerp(a.his, b.his, t)) + Vec2(slack),
          {},
          {"Hips", "Chest", Lerp(a.chest, b.chest, t)}};
}

Vec3 Figure::Front(float station, float slack) const {
  const Section section = TrunkAt(station, slack);
  return section.center + kForward * section.radius.y;
}

Piece Figure::Trunk(Stretch stretch, Color color, float slack) {
  std::vector<Section> sections;
  for (float station : Stops(stretch, {1, 2, 3, 4, 5, 6})) sections.push_back(TrunkAt(station, slack));
  return model.Loft(sections, color);
}

Piece Figure::Limbs(int chain, Stretch stretch, Color color, float slack) {
  const Skeleton::Chain& limb = skeleton.chains[chain];
  const Skeleton::Bone &upper = skeleton.bones[limb.upper], &lower = skeleton.bones[limb.lower];
  const float thickness = (limb.isLeg ? 0.068f : 0.048f) * (female ? 0.9f : 1);
  std::vector<Section> sections;
  // Just a limb drawn from its very start gets this extra ring above the joint, which rounds off
  // the shoulder or hip.
  if (stretch.from == 0)
    sections.push_back({upper.position + kUp * (thickness + slack), Vec2(thickness * 0.7f + slack), {}, {upper.name}});
  for (float at : Stops(stretch, {0.7f, 1, 1.3f})) {
    // From 0 to 1 runs along the upper bone and from 1 to 2 along the lower, so 1.5 is halfway
    // down the forearm or shin.
    const Vec3 center = at < 1 ? Lerp(upper.position, lower.position, at)
                               : Lerp(lower.position, skeleton.bones[limb.end].position, at - 1);
    const float radius = thickness * (at < 1 ? Lerp(1.2f, 0.92f, at) : Lerp(0.92f, 0.72f, at - 1)) + slack;
    // The weight passes from the upper bone to the lower between 0.7 and 1.3, with half at the
    // joint. The stops above put rings there, so the elbow or knee bends smoothly.
    sections.push_back({center, Vec2(radius), {}, {upper.name, lower.name, InverseLerp(0.7f, 1.3f, at)}});
  }
  return model.Loft(sections, color, 6).Mirror();
}

Piece Figure::Feet(Color color, float slack) {
  // Width and length grow on both sides, hence twice the slack; the underside stays at height 0.
  const Vec3 size = Vec3(0.1f, 0.08f, 0.22f) + Vec3(2, 1.5f, 2) * slack;
  return model
      .Profile({skeleton.At("Foot.R").x, 0, 0.05f},
               {{-size.z / 2, 0},
                {size.z / 2, 0},
                {size.z / 2, size.y * 0.45f},
                {0, size.y * 1.05f},
                {-size.z / 2, size.y * 1.05f}},
               size.x, color)
      .Bone("Foot.R")
      .Mirror();
}

Piece Figure::OnHead(const std::function<void()>& build) {
  return model.Group(build).Move(skeleton.At("Head")).Bone("Head");
}

Piece Figure::Skull(Stretch heights, Color color, float slack) {
  std::vector<float> rings;
  for (Vec2 ring : kSkull) rings.push_back(ring.x);
  std::vector<Section> sections;
  for (float height : Stops(heights, rings)) {
    // The search skips the first ring and falls back on the last, so above[-1] and *above both
    // exist for any height. Height 0 lies between the rings at -0.06 and 0.08, which gives 0.125.
    const Vec2* above = std::find_if(kSkull + 1, std::end(kSkull) - 1, [=](Vec2 ring) { return ring.x >= height; });
    const float radius = Lerp(above[-1].y, above->y, InverseLerp(above[-1].x, above->x, height));
    sections.push_back({kUp * (height + (std::abs(height) >= 0.16f ? Sign(height) * slack : 0)), Vec2(radius + slack)});
  }
  // Squarer than an octagon, for a broad flat face, and with the jaw brought forward into line with it.
  return model.Loft(sections, color).Bend([](Vec3 at) {
    (std::abs(at.x) < std::abs(at.z) ? at.x : at.z) *= 1.72f;
    // The rings lose 0.021 of radius between -0.06 and -0.125, from 0.125 to 0.104, and the same
    // amount is given back forwards.
    return at + kForward * (0.021f * InverseLerp(-0.06f, -0.125f, at.y) + 0.025f * InverseLerp(-0.125f, -0.16f, at.y));
  });
}

Mesh Figure::Build() const {
  Mesh mesh = skeleton.Skin(model);
  const int neck = skeleton.IndexOf("Neck"), head = skeleton.IndexOf("Head");
  const Vec3 skull = skeleton.At("Head");
  for (BodyShapeType shape : EnumValues<BodyShapeType>()) {
    AddShape(mesh, EnumName(shape), [&](int bone, Vec3 at) { return BodyOffset(shape, skeleton, bone, at); });
  }
  AddShape(mesh, EnumName(FaceShapeType::Neck_Width),
           [&](int bone, Vec3 at) { return bone == neck ? Flat(at) * 0.25f : kZero; });
  // Meshes without a vertex led by the head, such as shirts and shoes, skip the skull's shapes.
  if (std::ranges::none_of(mesh.boneWeights, [=](const auto& weights) { return weights.bones[0] == head; }))
    return mesh;
  for (FaceShapeType shape : EnumValues<FaceShapeType>()) {
    // Neck_Width comes round again in this loop, but SkullOffset gives zero for it, so AddShape
    // doesn't add it twice.
    AddShape(mesh, EnumName(shape),
             [&](int bone, Vec3 at) { return bone == head ? SkullOffset(shape, at - skull) : kZero; });
  }
  return mesh;
}

std::shared_ptr<Mesh> FigureMesh(std::string_view name, bool female, const std::function<void(Figure&)>& build) {
  // The key holds just sex and name, so a name must stand for one build: a garment called "Hands"
  // would share a key with the body part.
  return Shared<Mesh>(fmt::format("Avatar/{}/{}", female ? "Woman" : "Man", name), [&] {
    Figure figure(female);
    build(figure);
    return figure.Build();
  });
}

ClothPreset Preset(std::string name, bool female, std::function<void(Figure&)> build,
                   std::vector<std::string> hideParts) {
  // `name` is copied and not moved, because the lambda after it still needs it for the key.
  return {name, [=] { return FigureMesh(name, female, build); }, std::move(hideParts)};
}

}  // namespace vandrel
