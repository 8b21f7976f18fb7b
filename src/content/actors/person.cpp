/*
 * Draws a person's look from a number, which seeds the generator, so the same number gives the
 * same person each time.
 */
#include "content/actors/person.h"

#include "engine/core/random.h"

namespace vandrel {

using namespace Palette;

BipedLook PersonLook(int number) {
  RandomSource random(number);
  // Each draw moves the generator on, so adding, removing or reordering one changes the people
  // that the numbers stand for.
  const Color skin = random.Pick(std::array{Peach, Tan, Fawn, Brown});
  const Color hair = random.Pick(std::array{Black, DarkBrown, Gold, Brick, Silver});
  const Color shirt = random.Pick(std::array{Red, Yellow, Teal, Sky, White, Pink, Green, Purple});
  const bool longHair = random.Chance(0.5f);
  // Captures copies, as the look carries this function away to be called after PersonLook has
  // returned.
  const auto head = [=](Model& model, const Skeleton& skeleton) {
    model
        .Group([&] {
          model.Box(kZero, {0.25f, 0.29f, 0.25f}, skin, 0.05f);
          model.Box({0, 0.1f, -0.02f}, {0.28f, 0.14f, 0.27f}, hair, 0.05f);
          model.Box({0, longHair ? -0.05f : 0.01f, -0.09f}, {0.28f, longHair ? 0.34f : 0.2f, 0.13f}, hair, 0.04f);
          model.Box({0.05f, 0, 0.124f}, {0.026f, 0.036f, 0.01f}, Black).Mirror();
          model.Box({0, -0.035f, 0.13f}, {0.03f, 0.04f, 0.035f}, skin * 0.93f);
          model.Box({0, -0.08f, 0.124f}, {0.06f, 0.012f, 0.01f}, Maroon);
        })
        .Move(skeleton.At("Head"))
        .Bone("Head");
  };
  // Braces evaluate in order, so the trousers are drawn before the shoes. The radius of 0 leaves
  // room for the head modelled above.
  return {.name = fmt::format("Person {}", number),
          .skin = skin,
          .shirt = shirt,
          .trousers = random.Pick(std::array{Navy, Slate, Charcoal, Olive}),
          .feet = random.Pick(std::array{White, DarkBrown}),
          .head = {.radius = 0},
          .extras = head};
}

}  // namespace vandrel
