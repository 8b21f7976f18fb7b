/*
 * Describes the deer on four legs and on two, both with the head from `DeerHead`. Worn antlers are
 * added by that head's extras, while `AntlersModel` builds the same shape as a mesh of its own, so
 * the two stay alike.
 */
#include "content/actors/animals/deer.h"

namespace vandrel {
namespace {

// The head's radius, and also the scale of the separate antlers. Both have to use it for the
// antlers to fit.
constexpr float kSkull = 0.145f;

/// In skull radii.
void AddAntlers(Model& head, Color color) {
  // One side's main branch from root to tip. Its last point is 4 radii up, or 0.58 at this skull
  // size; the group's `Mirror` makes the other side.
  const Vec3 beam[] = {
      {0.35f, 0.7f, -0.1f}, {0.7f, 1.5f, -0.35f}, {1.45f, 2.2f, -0.6f}, {1.8f, 3.1f, -0.45f}, {1.6f, 4, 0}};
  // A side branch that bends at its middle section and thins from 0.1 to 0.02. The first runs from
  // (0.7, 1.5, -0.35) to (0.75, 2.2, 0.5).
  const auto tine = [&](Vec3 from, Vec3 reach) {
    head.Loft({{from, Vec2(0.1f)}, {from + reach * Vec3(0.6f, 0.4f, 0.7f), Vec2(0.085f)}, {from + reach, Vec2(0.02f)}},
              color, 4);
  };
  head.Group([&] {
        head.Loft({{beam[0], Vec2(0.16f)},
                   {beam[1], Vec2(0.13f)},
                   {beam[2], Vec2(0.12f)},
                   {beam[3], Vec2(0.1f)},
                   {beam[4], Vec2(0.02f)}},
                  color, 4);
        tine(beam[1], {0.05f, 0.7f, 0.85f});
        tine(beam[2], {-0.5f, 1.15f, 0.45f});
        tine(beam[3], {0.75f, 0.7f, -0.15f});
      })
      .Mirror();
}

void AddSpots(Model& model, const Skeleton& skeleton) {
  const Vec3 spine = skeleton.At("Chest");
  for (int i = 0; i < 7; ++i) {
    // Seven spots a side run from z -0.4 to 0.11, alternately higher and lower. The first five
    // fall behind zero and move with the hips, the last two with the chest.
    const float z = -0.4f + 0.085f * i, up = i % 2 ? 0.035f : -0.02f;
    model.Ball(spine + Vec3(0.141f - up, 0.172f + up, z), {0.021f, 0.008f, 0.025f}, Palette::Cream, 4)
        .Turn(Vec3(0, 0, -48))
        .Bone(z < 0 ? "Hips" : "Chest")
        .Mirror();
  }
}

std::string Named(std::string name, Antlers antlers) {
  return antlers == Antlers::Worn ? name : name + " without antlers";
}

constexpr TailLook kTail{{0, 0.13f, -0.19f}, 0.045f, 0.06f, Palette::White};

}  // namespace

HeadLook DeerHead(Antlers antlers) {
  HeadLook head{.radius = kSkull,
                .muzzleLength = 1.05f,
                .muzzle = {0.44f, 0.4f},
                .muzzleColor = Palette::White,
                .ears = {.length = 1.35f, .width = 0.36f, .splay = 62, .inside = Palette::Peach}};
  if (antlers == Antlers::Worn) head.extras = [](Model& model) { AddAntlers(model, Palette::Cream); };
  return head;
}

QuadrupedLook DeerLook(Antlers antlers) {
  return {.name = Named("Deer", antlers),
          .headTilt = 4,
          .socks = Palette::Fawn * 0.85f,
          .head = DeerHead(antlers),
          .tail = kTail,
          .extras = AddSpots};
}

// `Upright` starts from this look for other animals, so a change of build here changes theirs as
// well.
BipedLook UprightDeerLook(Antlers antlers) {
  return {.name = Named("Upright deer", antlers),
          .hipHeight = 0.88f,
          .chest = {0.24f, 0.16f},
          .waist = {0.155f, 0.125f},
          .armLength = 0.6f,
          .arm = 0.062f,
          .leg = 0.072f,
          .neckLength = 0.27f,
          .neckRadius = 0.08f,
          .skin = Palette::Fawn,
          .belly = Palette::White,
          .hands = Palette::Black,
          .feet = Palette::Black,
          .footLength = 2.5f,
          .head = DeerHead(antlers),
          .tail = kTail};
}

Model AntlersModel(Color color) {
  Model model;
  AddAntlers(model, color);
  // `AddAntlers` works in skull radii, so the finished mesh is brought to size here, about the
  // origin to keep its place on the bone.
  model.All().Scale(Vec3(kSkull), kZero);
  return model;
}

}  // namespace vandrel
