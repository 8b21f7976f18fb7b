/*
 * Describes how the police animals look, as values that start from the farm and wild animals or
 * are filled in from scratch. Proportions and colours are plain fields, while clothes, guns and
 * car bodies are added by `extras` callbacks, which receive the model, and for a body its
 * skeleton, when they are called. Parts are tied to named bones so that they move with the pose.
 * The two bears share CarBearLook and AddCarBody, and the later rabbit starts from the earlier one
 * and replaces what differs.
 */
#include "content/actors/enemies/police_looks.h"

#include "content/actors/animals/farm_animals.h"
#include "content/actors/animals/wild_animals.h"

namespace vandrel {

using namespace Palette;

namespace {

void AddBadge(Model& model, Vec3 place) { model.Ball(place, {0.045f, 0.055f, 0.02f}, Gold, 5).Bone("Chest"); }

// The waist holds half-widths, sideways and then forward, and has to be a little larger than the
// body's own or the belt sinks in. The sheep's waist is 0.23 by 0.2 and its belt 0.26 by 0.23.
void AddBelt(Model& model, const Skeleton& skeleton, Vec2 waist) {
  const Vec3 middle = skeleton.At("Hips") + kUp * 0.03f;
  model.Loft({{middle - kUp * 0.035f, waist}, {middle + kUp * 0.035f, waist}}, Black).Bone("Hips");
  model.Box(middle + kForward * waist.y, {0.1f, 0.08f, 0.03f}, Gold).Bone("Hips");
}

/// A car 3.2 m long around the bear's trunk.
void AddCarBody(Model& model, const std::vector<Vec2>& cabin, Color top, Color bottom, Color glass) {
  model.Box({0, 1, 0}, {1.5f, 0.5f, 3.1f}, top, 0.1f);
  model.Box({0, 0.78f, 0}, {1.54f, 0.32f, 3.16f}, bottom, 0.06f);
  // This box and the next stand 0.015 proud of the sides, so their faces do not coincide with the
  // main body's. Between them, from -0.93 to 0.73, the top colour stays visible as the doors.
  model.Box({0, 1.02f, 1.15f}, {1.53f, 0.5f, 0.84f}, bottom, 0.1f);
  model.Box({0, 1.02f, -1.25f}, {1.53f, 0.5f, 0.64f}, bottom, 0.1f);
  model.Profile({0, 1.24f, 0}, cabin, 1.3f, glass);
  // The outline has to list its corners in this order: rear foot, front foot, front top, rear top.
  // Both tops need the same height, since only the front one is read. With 0.35 and -0.85 the roof
  // is centred at -0.25 and is 1.3 long.
  const Vec2 front = cabin[2], rear = cabin[3];
  model.Box({0, 1.26f + front.y, (front.x + rear.x) / 2}, {1.36f, 0.08f, front.x - rear.x + 0.1f}, top, 0.03f);
  model.Box({0, 1.24f + front.y / 2, (front.x + rear.x) / 2}, {1.34f, front.y, 0.1f}, top);
  model.Box({0.56f, 1.05f, 1.57f}, {0.26f, 0.14f, 0.06f}, Glow(Butter)).Mirror();
  model.Box({0.56f, 1.08f, -1.57f}, {0.26f, 0.12f, 0.06f}, Glow(Red)).Mirror();
  // The step of 3.2 carries the rear bumper from -1.6 to 1.6, the front end.
  model.Box({0, 0.72f, -1.6f}, {1.5f, 0.13f, 0.14f}, Silver, 0.03f).Repeat(2, Vec3(0, 0, 3.2f));
  model.Ball({0.76f, 1.06f, -0.1f}, {0.02f, 0.13f, 0.13f}, Gold, 5).Mirror();
}

QuadrupedLook CarBearLook(std::string name, std::function<void(Model&)> car) {
  QuadrupedLook look = PandaLook();
  look.name = std::move(name);
  look.height = 1.22f;
  look.length = 1.9f;
  look.girth = {0.7f, 0.25f};
  look.leg = 0.17f;
  look.neck = {0, 0.32f, 0.72f};
  look.neckRadius = 0.25f;
  look.head.radius = 0.42f;
  look.tail = {{0, 0, -0.62f}, 0.1f, 0.16f};
  // Goes by height, not by limb: what has its middle below 1 turns black.
  look.pattern = [](Piece coat) { coat.Paint(Black, [](Vec3 middle, Vec3) { return middle.y < 1; }); };
  // The callback keeps its own copy of `car`, because the look outlives this call. Grouping the
  // parts ties the whole car to one bone, so it moves as a rigid shell.
  look.extras = [car](Model& model, const Skeleton&) { model.Group([&] { car(model); }).Bone("Hips"); };
  return look;
}

/// In the right hand, and its mirror image in the left, pointing down.
void AddGuns(Model& model, const Skeleton& skeleton, float size, Color metal, Color trim) {
  // Built around the origin, scaled there and only then moved to the hand; scaling after the move
  // would shift the grip as well. The barrel ends 0.35 below the hand at size 1 and 0.595 at 1.7,
  // which the gun lengths of 0.35 and 0.6 in the rabbits' moves have to match.
  model
      .Group([&] {
        model.Box({0, -0.17f, 0.07f}, {0.06f, 0.36f, 0.085f}, metal, 0.012f);
        model.Box({0, -0.04f, -0.01f}, {0.05f, 0.08f, 0.16f}, Black);
        model.Box({0, -0.28f, 0.01f}, {0.035f, 0.12f, 0.035f}, trim);
      })
      .Scale(Vec3(size), kZero)
      .Move(skeleton.At("Hand.R"))
      .Bone("Hand.R")
      .Mirror();
}

}  // namespace

void AddPoliceCap(Model& head) {
  // Measured in head radii, so the cap grows with the head that wears it. The turn tips it back
  // and lifts the peak off the eyes.
  head.Group([&] {
        head.Lathe({0, 0.62f, 0}, {{0.82f, 0}, {0.82f, 0.3f}, {1.1f, 0.55f}, {0.95f, 0.72f}, {0, 0.78f}}, Navy);
        head.Tube({0, 0.66f, 0}, {0, 0.86f, 0}, 0.86f, 0.86f, Black, 8);
        head.Box({0, 0.66f, 0.95f}, {1.15f, 0.09f, 0.65f}, Black, 0.04f);
        head.Ball({0, 1.08f, 1}, {0.2f, 0.22f, 0.1f}, Gold, 5);
      })
      .Turn(Vec3(-8, 0, 0));
}

Piece AddLightBar(Model& model, Vec3 center, float width) {
  return model.Group([&] {
    // Every size follows from the width. A lamp's centre lies 0.29 of it from the middle and its
    // half-width is 0.21, which adds up to exactly half, so the lamps end at the full width.
    const Vec3 lamp{width * 0.42f, width * 0.18f, width * 0.25f}, side = kRight * width * 0.29f;
    model.Box(center, lamp * Vec3(1, 0.7f, 0.8f), Silver);
    model.Box(center + side, lamp, Glow(Red), width * 0.03f);
    model.Box(center - side, lamp, Glow(Blue), width * 0.03f);
  });
}

BipedLook SheepOfficerLook() {
  const auto gear = [](Model& model, const Skeleton& skeleton) {
    const Vec3 chest = skeleton.At("Chest"), hand = skeleton.At("Hand.R");
    for (int i = 0; i < 16; ++i) {
      // Turning 137.5 degrees per ball while climbing 0.021 spreads the wool in a spiral without
      // visible columns. The first ball is at 40 degrees, the second at 177.5.
      const Vec3 offset = AngleAxis(i * 137.5f + 40, kUp) * kForward * 0.23f + kUp * (i * 0.021f - 0.03f);
      model.Ball(chest + offset, 0.16f, White, 7).Mottle(0.02f).Bone("Chest");
    }
    // The wool reaches about 0.39 from the middle of the chest, so the tie and the badge have to
    // sit this far forward to show.
    model
        .Extrude(chest + Vec3(0, 0.26f, 0.38f), {{-0.03f, 0}, {-0.05f, -0.2f}, {0, -0.27f}, {0.05f, -0.2f}, {0.03f, 0}},
                 0.04f, Navy)
        .Bone("Chest");
    AddBadge(model, chest + Vec3(-0.15f, 0.17f, 0.36f));
    AddBelt(model, skeleton, {0.26f, 0.23f});
    model.Tube(hand + Vec3(0, -0.05f, -0.1f), hand + Vec3(0, 0.12f, 0.62f), 0.028f, 0.042f, Black).Bone("Hand.R");
  };
  HeadLook head = SheepLook().head;
  head.radius = 0.2f;
  head.eye = 0.16f;
  head.extras = [](Model& model) {
    // Four steps of 48 degrees make 192, from one side round the back to the other, which leaves
    // the face free of wool.
    model.Ball({0.8f, 0.5f, 0.1f}, 0.45f, White, 6).Repeat(5, Compose(kZero, Euler(0, 48, 0)));
    model.Ball({0, 0, -0.5f}, 0.9f, White, 6);
    model.Group([&] { AddPoliceCap(model); }).Move(kUp * 0.12f);
  };
  return {.name = "Sheep officer",
          .hipHeight = 0.58f,
          .torso = 0.52f,
          .chest = {0.26f, 0.22f},
          .waist = {0.23f, 0.2f},
          .armLength = 0.48f,
          .arm = 0.06f,
          .leg = 0.075f,
          .neckLength = 0.22f,
          .neckRadius = 0.1f,
          .skin = White,
          .forearms = Charcoal,
          .hands = Charcoal,
          .trousers = Navy,
          .feet = Black,
          .footLength = 2.6f,
          .head = head,
          .tail = {{0, -0.05f, -0.16f}, 0.07f, 0.08f},
          .extras = gear};
}

QuadrupedLook PatrolBearLook() {
  return CarBearLook("Patrol bear", [](Model& model) {
    AddCarBody(model, {{-1.15f, 0}, {0.75f, 0}, {0.35f, 0.5f}, {-0.85f, 0.5f}}, White, Black, Sky);
    // The roof's top is at 1.8, and lamps 0.198 high centred at 1.9 rest right on it.
    AddLightBar(model, {0, 1.9f, -0.1f}, 1.1f);
  });
}

QuadrupedLook FuturePatrolBearLook() {
  QuadrupedLook look = CarBearLook("Future patrol bear", [](Model& model) {
    AddCarBody(model, {{-1.4f, 0}, {0.95f, 0}, {0.15f, 0.38f}, {-0.7f, 0.38f}}, Silver, Navy, Glow(Cyan));
    model.Box({0.78f, 0.66f, 0}, {0.04f, 0.06f, 2.9f}, Glow(Magenta)).Mirror();
    model.Profile({0.68f, 1.25f, -1.3f}, {{-0.55f, 0.7f}, {-0.25f, 0}, {0.5f, 0}}, 0.07f, Navy).Mirror();
    model.Ball({0, 1.85f, -0.3f}, {0.4f, 0.35f, 0.4f}, Charcoal);
    model.Tube({0.13f, 2.05f, -0.3f}, {0.13f, 2.1f, 0.75f}, 0.09f, 0.07f, Silver).Mirror();
    // The turret takes up the roof, so the bar bridges the two tail fins instead: it reaches 0.7
    // to either side, and they stand at 0.68 with their tips at height 1.95.
    AddLightBar(model, {0, 1.95f, -1.75f}, 1.4f);
  });
  look.head.extras = [](Model& head) { head.Box({0, 0.3f, 0.55f}, {2, 0.5f, 1.15f}, Glow(Magenta), 0.15f); };
  return look;
}

BipedLook RabbitAgentLook() {
  HeadLook head = RabbitLook().head;
  head.radius = 0.2f;
  // Captures the rabbit's own extras before they are overwritten, so the new callback can still
  // draw them first.
  head.extras = [teeth = head.extras](Model& model) {
    teeth(model);
    model.Box({0.45f, 0.25f, 0.88f}, {0.8f, 0.55f, 0.35f}, Black, 0.08f).Turn(Vec3(0, 16, 0)).Mirror();
    model.Box({0, 0.38f, 0.4f}, {1.9f, 0.1f, 1.05f}, Black);
  };
  return {.name = "Rabbit agent",
          .hipHeight = 0.66f,
          .torso = 0.46f,
          .chest = {0.19f, 0.14f},
          .waist = {0.17f, 0.14f},
          .armLength = 0.48f,
          .skin = White,
          .shirt = Blue,
          .trousers = Navy,
          .footLength = 5,
          .head = head,
          .tail = {{0, 0.02f, -0.14f}, 0.06f, 0.09f},
          .extras = [](Model& model, const Skeleton& skeleton) {
            model.Box(skeleton.At("Chest") + kUp * 0.09f, {0.36f, 0.3f, 0.33f}, Navy, 0.04f).Bone("Chest");
            AddBadge(model, skeleton.At("Chest") + Vec3(-0.08f, 0.14f, 0.17f));
            AddBelt(model, skeleton, {0.19f, 0.16f});
            AddGuns(model, skeleton, 1, Charcoal, Glow(Red));
          }};
}

BipedLook FutureRabbitAgentLook() {
  BipedLook look = RabbitAgentLook();
  look.name = "Future rabbit agent";
  look.hipHeight = 0.85f;
  look.skin = look.head.coat = Lavender;
  look.shirt = look.trousers = Charcoal;
  look.feet = Silver;
  // Starts from RabbitLook again, because the extras already in `look` would bring the agent's
  // dark glasses and brim along under the visor.
  look.head.extras = [teeth = RabbitLook().head.extras](Model& model) {
    teeth(model);
    model.Box({0, 0.28f, 0.55f}, {2.05f, 0.5f, 1.15f}, Glow(Cyan), 0.15f);
  };
  // Replaces the agent's extras whole, so vest, badge and belt are gone and the guns are added
  // just once, at the larger size.
  look.extras = [](Model& model, const Skeleton& skeleton) {
    const Vec3 chest = skeleton.At("Chest");
    model
        .Group([&] {
          model.Box(chest + kUp * 0.1f, {0.38f, 0.28f, 0.34f}, Silver, 0.06f);
          model.Box(chest + Vec3(0, 0.12f, 0.17f), {0.2f, 0.05f, 0.02f}, Glow(Magenta));
          model.Box(chest + Vec3(0.27f, 0.28f, 0), {0.24f, 0.12f, 0.24f}, Silver, 0.04f).Mirror();
          model
              .Lathe(chest + Vec3(0.13f, -0.2f, -0.27f),
                     {{0.12f, 0}, {0.07f, 0.1f}, {0.11f, 0.16f}, {0.11f, 0.5f}, {0, 0.66f}}, Magenta, 6)
              .Mirror();
        })
        .Bone("Chest");
    AddGuns(model, skeleton, 1.7f, Silver, Glow(Cyan));
  };
  return look;
}

}  // namespace vandrel
