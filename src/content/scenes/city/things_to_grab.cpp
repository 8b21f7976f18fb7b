/*
 * Sets out what can be picked up in the city: a sword on a rack built here, another high above the
 * first ladder, and three pairs of crates. All of it hangs from one root object, and the places
 * are offsets from Sites, so moving a site takes its things along. The era is ignored.
 */
#include "content/art/fixture.h"
#include "content/items/grabbables.h"
#include "content/items/swords.h"
#include "content/scenes/city/city_feature.h"
#include "content/scenes/city/sites.h"
#include "content/scenes/city/wreckable.h"

namespace vandrel {
namespace {

constexpr float kRackHeight = 0.95f;

FixturePtr SwordRack() {
  return SharedFixture("Sword rack", WreckSize::Small, [](FixtureBuilder& b) {
    b.Block(kZero, {1.2f, 0.12f, 0.5f}, Palette::Black, 0.03f);
    b.bulk.Box({0.38f, kRackHeight / 2, 0}, {0.09f, kRackHeight, 0.26f}, Palette::Maroon, 0.02f).Mirror();
    b.bulk.Box(kUp * 0.55f, {0.76f, 0.22f, 0.05f}, Palette::Maroon);
    b.detail.Ball(kUp * 0.55f, {0.08f, 0.08f, 0.05f}, Palette::Gold);
    // One box spans both posts: 2 * 0.38 between their centres plus a post's width of 0.09 gives
    // 0.85.
    b.Solid(kUp * kRackHeight / 2, {0.85f, kRackHeight, 0.26f});
  });
}

const CityFeature kThingsToGrab("Things to grab", CityStage::Inhabitants, [](Scene& scene, EraType) {
  Object& root = scene.Create("Things to grab");
  const auto put = [&](const char* path, Vec3 position, Quat rotation) {
    Template::At(path).Instantiate({position, rotation, root});
  };
  const Vec3 rack = Sites::kKatana.position;
  PlaceFixture(root, *SwordRack(), rack);
  // Tied to the posts' height: 0.95 + 0.07 puts it at 1.02, just clear of their tops.
  put(kKatanaPath, rack + Vec3(-0.55f, kRackHeight + 0.07f, 0), Euler(0, 90, 0));
  // Its tip shows over the roof's edge, above the ladder.
  put(kLightsaberPath, Sites::kLadders[0].position + Vec3(0, Sites::kLadderHeight + 1, 3.5f), Euler(-90, 0, 0));

  for (const Vec3& place :
       {Sites::kKatana.position + Vec3(3.5f, 0, -3.5f), Sites::kClimbingYards[0].position + kForward * 3,
        Sites::kClimbingYards[1].position + kForward * 3}) {
    put(kCratePath, place + kUp * 0.3f, Euler(0, 20, 0));
    put(kCratePath, place + Vec3(0.8f, 0.3f, 0.2f), Euler(0, -10, 0));
  }
});

}  // namespace
}  // namespace vandrel
