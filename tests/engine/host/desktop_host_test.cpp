/*
 * Tests how the desktop host deals with the process environment and the screen: which displays it
 * refuses, where it puts its data and how it fits a window. The first two tests change environment
 * variables through a local Environment, whose destructor puts them back at the end of a case. The
 * window test is a table of rectangles given as x, y, width and height.
 */
#include "engine/host/desktop_host.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/fault.h"
#include "support/engine_test.h"

namespace vandrel {
namespace {

/// Sets environment variables, a null value unsetting one, and puts them back as they were.
class Environment {
 public:
  ~Environment() {
    // An empty optional stands for a variable that wasn't set, which differs from one set to an
    // empty text. The casts to void give both arms of the conditional the same type.
    for (const auto& [name, value] : saved) value ? (void)setenv(name.c_str(), value->c_str(), 1) : Unset(name);
  }

  void Set(const std::string& name, const char* value) {
    // The first Set of a name saves its value; a second one would otherwise save the test's own.
    // The text is copied because a later setenv may change what getenv points to.
    if (!saved.contains(name)) {
      const char* old = std::getenv(name.c_str());
      saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    value ? (void)setenv(name.c_str(), value, 1) : Unset(name);
  }

 private:
  static void Unset(const std::string& name) { unsetenv(name.c_str()); }
  std::map<std::string, std::optional<std::string>> saved;
};

TEST(DesktopHost, RefusesToRunUnseenWithOneLine) {
  // An empty runtime folder, so that no Wayland server is found either.
  std::string runtime = std::filesystem::temp_directory_path() / "vandrel-runtime-XXXXXX";
  // mkdtemp writes the folder's name over the six X's, so the string can't be const.
  ASSERT_TRUE(mkdtemp(runtime.data()));
  struct Case {
    const char* display;
    const char* answer;
  };
  for (const Case& c : {Case{nullptr, "Cannot open a display: DISPLAY is not set."},
                        Case{"", "Cannot open a display: DISPLAY is not set."},
                        Case{":8391", "Cannot open a display: there is no X display at :8391."}}) {
    Environment environment;
    // With these left set, a window could open by another way than DISPLAY.
    for (const char* name : {"WAYLAND_DISPLAY", "WAYLAND_SOCKET", "SDL_VIDEODRIVER"}) environment.Set(name, nullptr);
    environment.Set("XDG_RUNTIME_DIR", runtime.c_str());
    environment.Set("DISPLAY", c.display);
    try {
      OpenDesktopHost("Vandrel");
      ADD_FAILURE() << "a window opened with DISPLAY " << (c.display ? c.display : "unset");
    } catch (const FatalError& error) {
      EXPECT_EQ(error.what(), std::string(c.answer));
    }
  }
  std::filesystem::remove(runtime);
}

TEST(DesktopHost, SaysWhereTheDataGoesWithNoHome) {
  const std::string here = std::filesystem::current_path().string();
  struct Case {
    const char* data;
    const char* home;
    std::string directory;
    bool told;
  };
  // A relative XDG_DATA_HOME is passed over for HOME. A HOME that is unset or empty leads to the
  // current directory, which has to be logged exactly once.
  for (const Case& c : {Case{"/data", "/home/a", "/data/vandrel", false},
                        Case{"relative", "/home/a", "/home/a/.local/share/vandrel", false},
                        Case{nullptr, "/home/a", "/home/a/.local/share/vandrel", false},
                        Case{"relative", nullptr, here + "/.local/share/vandrel", true},
                        Case{nullptr, "", here + "/.local/share/vandrel", true}}) {
    Environment environment;
    environment.Set("XDG_DATA_HOME", c.data);
    environment.Set("HOME", c.home);
    LogRecorder log;
    EXPECT_EQ(DesktopDataDirectory(), c.directory)
        << (c.data ? c.data : "unset") << ", " << (c.home ? c.home : "unset");
    EXPECT_EQ(log.Count(c.directory), c.told ? 1 : 0) << c.directory;
  }
}

TEST(DesktopHost, FitsItsWindowToTheUsablePartOfTheScreenInTheSameShape) {
  struct Case {
    const char* screen;
    WindowPlace window, usable, fitted;
  };
  const Case cases[] = {
      {"800x600", {-240, -60, 1280, 720}, {0, 0, 800, 600}, {0, 75, 800, 450}},
      {"800x600 with a panel at the top", {-240, -60, 1280, 720}, {0, 40, 800, 560}, {0, 75, 800, 450}},
      {"800x600 with a panel at the foot", {-240, -60, 1280, 720}, {0, 0, 800, 500}, {0, 50, 800, 450}},
      {"800x600 with a panel at the side", {-240, -60, 1280, 720}, {0, 0, 640, 600}, {0, 120, 640, 360}},
      {"600x800, standing", {-340, 40, 1280, 720}, {0, 0, 600, 800}, {0, 231, 600, 337}},
      {"800x600 to the right of another", {1680, -60, 1280, 720}, {1920, 0, 800, 600}, {1920, 75, 800, 450}},
      {"1920x1080 with a panel", {320, 180, 1280, 720}, {0, 0, 1920, 1040}, {320, 180, 1280, 720}},
      {"1920x1080, the window half off it", {1000, 700, 1280, 720}, {0, 0, 1920, 1080}, {640, 360, 1280, 720}},
      {"one whose usable part is unknown", {-240, -60, 1280, 720}, {}, {-240, -60, 1280, 720}},
  };
  for (const auto& [screen, window, usable, fitted] : cases) {
    // A window that is too large shrinks around its centre, then moves into the usable part.
    // 1280x720 becomes 800x450 with its centre at y = 300, so its top is at 75. With a panel below
    // 500 it would end at 525, so it moves up to 50. An empty usable part leaves the window alone.
    const WindowPlace place = FitWindow(window, usable);
    EXPECT_EQ(place, fitted) << screen << ": " << place.x << ", " << place.y << ", " << place.width << "x"
                             << place.height;
  }
}

}  // namespace
}  // namespace vandrel
