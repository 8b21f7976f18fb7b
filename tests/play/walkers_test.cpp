#include "combat/civilians/agent_ai_controller.h"
#include "content/scenes/city/sites.h"
#include "engine/core/find.h"
#include "play/play_through.h"
#include "player/v_hitbox.h"
#include "player/vandrel_manager.h"

namespace vandrel {
namespace {

/// How near the townspeople who stroll the pavements come to each of `bodies` over `seconds`, between their middles.
std::vector<float> Closest(Driver& game, const std::vector<const Object*>& bodies, double seconds) {
  std::vector<float> closest(bodies.size(), kInfinity);
  for (double waited = 0; waited < seconds; waited += 0.05) {
    game.Wait(0.05);
    for (const Ref<AgentAIController>& walker : FindAll<AgentAIController>()) {
      for (size_t i = 0; i < bodies.size(); ++i) {
        const float apart = Length(Flat(walker->object.Position() - bodies[i]->Position()));
        closest[i] = Min(closest[i], apart);
      }
    }
  }
  return closest;
}

/// Shoulder to shoulder, not one inside the other.
constexpr float kApart = 0.8f;

TEST(Walkers, ThePeopleOnThePlazaWalkRoundTheDeerOfThePromotionalVideo) {
  PlayThrough game({.scene = "PV Scene"});
  game.Wait(0.1);
  const Object& deer = *FindNamed("Deer");
  // It walks across the fountain's promenade and stops on it, while the tour flies on.
  EXPECT_GT(Closest(game, {&deer}, 9).front(), kApart);
}

TEST(Walkers, TheTownspeopleGoRoundAStandingDeerWithoutShovingItAndRoundTheHorse) {
  PlayThrough game({.scene = "City Future"});
  game.Wait(0.5);
  // On the fountain's promenade, in the way of those who walk it.
  game.Do("warp 4 0.2 -6");
  game.Wait(0.5);
  const Object& deer = VandrelManager::Instance()->VHitboxScript->object;
  const Vec3 stood = deer.Position();
  const std::vector<float> closest = Closest(game, {&deer, FindNamed("Horse").Get()}, 12);
  EXPECT_GT(closest[0], kApart) << "the deer";
  EXPECT_LT(Distance(Flat(deer.Position()), Flat(stood)), 0.2f) << "nobody pushed it aside";
  EXPECT_GT(closest[1], kApart) << "the horse";
}

}  // namespace
}  // namespace vandrel
