/*
 * Launches a missile 12 units from the player's hitbox and measures its heading and position after
 * set times. It turns toward the player whether active or not, flies forward only once IsActive is
 * set, and adds its wobble independently of the turning.
 */
#include "combat/projectiles/shark_missile.h"

#include "play/play_through.h"
#include "player/v_hitbox.h"
#include "player/vandrel_manager.h"

namespace vandrel {
namespace {

class SharkMissileTest : public testing::Test {
 protected:
  SharkMissileTest() { game.Wait(0.5); }

  static Vec3 Player() { return VandrelManager::Instance()->VHitboxScript->object.Position(); }

  /// At `place`, facing `forward`.
  static SharkMissile& Launch(Vec3 place, Vec3 forward) {
    return Scenes::Active().Create("Shark", place, LookRotation(forward)).Add<SharkMissile>();
  }

  PlayThrough game{{.scene = "Test/Armoury"}};
};

TEST_F(SharkMissileTest, OneAlreadyFacingThePlayerHoldsItsCourse) {
  const Vec3 place = Player() + Vec3(0, 0, 12);
  SharkMissile& shark = Launch(place, Player() - place);
  game.Wait(0.5);
  EXPECT_TRUE(Near(shark.object.Forward(), Normalized(Player() - place)));
  // IsActive was not set, so the missile only aims and must not leave its place.
  EXPECT_TRUE(Near(shark.object.Position(), place));
}

TEST_F(SharkMissileTest, ItTurnsAtItsRateAndFliesOnlyWhileActive) {
  const Vec3 place = Player() + Vec3(12, 0, 0);
  SharkMissile& shark = Launch(place, kForward);
  game.Wait(0.25);
  // A quarter-turn at 180 degrees a second takes half a second.
  EXPECT_NEAR(Angle(shark.object.Forward(), kForward), 45, 3);
  game.Wait(0.5);
  // After 0.75 seconds the rate would allow 135 degrees, so facing the player shows that the turn
  // stops at 90 instead of overshooting.
  EXPECT_NEAR(Angle(shark.object.Forward(), Player() - place), 0, 1);
  EXPECT_TRUE(Near(shark.object.Position(), place));

  shark.IsActive = true;
  game.Wait(1);
  EXPECT_NEAR(Distance(shark.object.Position(), place), shark.speed, 0.2f);
}

TEST_F(SharkMissileTest, ItsWobbleStillAppliesWhenItFacesThePlayer) {
  const Vec3 place = Player() + Vec3(0, 0, 12);
  SharkMissile& shark = Launch(place, Player() - place);
  shark.noise = {30, 30};
  shark.noiseSpeed = 3;
  // With no turning rate the missile cannot steer, so any angle measured below comes from the
  // noise.
  shark.rotSpeed = 0;
  game.Wait(0.5);
  EXPECT_GT(Angle(shark.object.Forward(), Player() - place), 1);
}

}  // namespace
}  // namespace vandrel
