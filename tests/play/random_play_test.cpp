#include <cstdlib>
#include <random>

#include "engine/core/scene.h"
#include "play/play_through.h"

namespace vandrel {
namespace {

/// Game time for each of the game's scenes; with a dozen of them that comes to about an hour in all. The small scenes
/// that only tests load get a fifth of it. RANDOM_PLAY_MINUTES shortens it for the slower builds under the sanitizers.
double MinutesEach(const std::string& scene) {
  const char* minutes = std::getenv("RANDOM_PLAY_MINUTES");
  return (minutes ? std::atof(minutes) : 5) / (scene.starts_with("Test/") ? 5 : 1);
}

/// Play that wanders off through a scene's menus goes back to it after this long, so that each scene gets its share.
constexpr double kAwayAtMost = 5;

/// Someone who presses whatever comes to hand: keys, buttons, sticks, fingers and the mouse, who now and then puts the
/// game in the background, unplugs the pad or resizes the window, and never waits long.
class Mischief {
 public:
  Mischief(PlayThrough& game, uint64_t seed) : game(game), random(seed) {}

  void Play(const std::string& home, double seconds) {
    double leftHome = -1;
    while (game.host.Now() < seconds) {
      Act();
      game.Wait(Between(0.02, 0.8));
      if (game.State()["scene"].Text() == home) {
        leftHome = -1;
      } else if (leftHome < 0) {
        leftHome = game.host.Now();
      } else if (game.host.Now() - leftHome > kAwayAtMost) {
        game.Do(fmt::format("load \"{}\"", home));
        leftHome = -1;
      }
    }
    for (const char* key : kKeys) game.Do(fmt::format("key \"{}\" up", key));
    for (int finger = 0; finger < 3; ++finger) {
      if (fingersDown[finger]) game.Do(fmt::format("touch {} up", finger + 1));
    }
  }

 private:
  static constexpr const char* kKeys[] = {"W", "A",          "S",      "D",         "Space",  "F",    "E",
                                          "C", "Left Shift", "Escape", "Backspace", "Return", "I",    "J",
                                          "K", "L",          "Up",     "Down",      "Left",   "Right"};
  static constexpr const char* kButtons[] = {"Action1",      "Action2",    "Action3",     "Action4", "LeftTrigger",
                                             "RightTrigger", "LeftBumper", "RightBumper", "Command", "DPadUp",
                                             "DPadDown",     "DPadLeft",   "DPadRight"};

  double Between(double low, double high) { return std::uniform_real_distribution(low, high)(random); }
  template <class T, size_t N>
  const T& AnyOf(const T (&choices)[N]) {
    return choices[std::uniform_int_distribution<size_t>(0, N - 1)(random)];
  }

  void Act() {
    const double roll = Between(0, 1);
    if (roll < 0.3) {
      game.Do(fmt::format("key \"{}\" {}", AnyOf(kKeys), Between(0, 1) < 0.6 ? "down" : "up"));
    } else if (roll < 0.45) {
      game.Do(fmt::format("pad {} {}", AnyOf(kButtons), Between(0, 1) < 0.5 ? 1 : 0));
    } else if (roll < 0.55) {
      const char* stick = Between(0, 1) < 0.5 ? "LeftStick" : "RightStick";
      game.Do(fmt::format("pad {} {} {}", stick, Between(-1, 1), Between(-1, 1)));
    } else if (roll < 0.7) {
      const int finger = std::uniform_int_distribution(0, 2)(random);
      const bool lifts = fingersDown[finger] && Between(0, 1) < 0.3;
      game.Do(lifts ? fmt::format("touch {} up", finger + 1)
                    : fmt::format("touch {} {} {}", finger + 1, Between(0, 1), Between(0, 1)));
      fingersDown[finger] = !lifts;
    } else if (roll < 0.9) {
      const char* button = Between(0, 1) < 0.8 ? "left" : "right";
      game.Do(fmt::format("mouse {} {} {} down", Between(0, 1), Between(0, 1), button));
      game.Do(fmt::format("mouse {} {} {} up", Between(0, 1), Between(0, 1), button));
    } else if (roll < 0.94) {
      game.Do("background");
      game.Wait(Between(0, 2));
      game.Do("foreground");
    } else if (roll < 0.97) {
      game.host.Post(PadUnpluggedEvent{0});
    } else {
      static constexpr PixelSize kSizes[] = {{1280, 720}, {960, 720}, {1680, 720}, {640, 360}, {720, 1280}};
      game.host.size = AnyOf(kSizes);
    }
  }

  PlayThrough& game;
  std::mt19937_64 random;
  std::array<bool, 3> fingersDown{};
};

class RandomPlay : public testing::TestWithParam<std::string> {};

// Whatever is pressed, in whatever order, no scene faults, crashes or gets stuck in a state that the engine refuses.
TEST_P(RandomPlay, LeavesNoFault) {
  PlayThrough game({.scene = GetParam(), .seed = std::hash<std::string>()(GetParam())});
  Mischief(game, std::hash<std::string>()(GetParam()) + 1).Play(GetParam(), MinutesEach(GetParam()) * 60);
  EXPECT_EQ(game.Faults(), 0) << game.State().ToJson();
}

INSTANTIATE_TEST_SUITE_P(EveryScene, RandomPlay, testing::ValuesIn(Scenes::Names()), [](const auto& info) {
  std::string name = info.param;
  std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
  return name;
});

}  // namespace
}  // namespace vandrel
