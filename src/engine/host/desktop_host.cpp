#include "engine/host/desktop_host.h"

#include <EGL/egl.h>
#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/core/application.h"
#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/host/desktop_input.h"
#include "engine/storage/disk.h"

namespace vandrel {
namespace {

constexpr PixelSize kFirstWindow{1280, 720};
constexpr Uint32 kLongestRumbleMs = 10'000;

/// SDL's video drivers that could show a window here, in SDL's order. Left to itself, SDL would fall back on one that
/// shows nothing and run the game unseen.
std::string VisibleVideoDrivers() {
  const auto isSet = [](const char* name) { return SDL_getenv(name) && SDL_getenv(name)[0]; };
  const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
  // Without these the Wayland library can find no server, and says so on standard error.
  const bool waylandReachable = isSet("XDG_RUNTIME_DIR") || isSet("WAYLAND_SOCKET") || (wayland && wayland[0] == '/');
  std::string drivers;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const std::string_view driver = SDL_GetVideoDriver(i);
    if (driver == "offscreen" || driver == "dummy" || (driver == "wayland" && !waylandReachable)) continue;
    drivers += fmt::format("{}{}", drivers.empty() ? "" : ",", driver);
  }
  return drivers;
}

/// Why no display could be opened, when none was named.
std::string NoDisplayReason() {
  const char* display = SDL_getenv("DISPLAY");
  if (SDL_getenv("WAYLAND_DISPLAY")) return "neither the Wayland nor the X display answers";
  if (!display || !display[0]) return "DISPLAY is not set";
  return fmt::format("there is no X display at {}", display);
}

/// The place of a window of that size in the middle of a display, where SDL would put it.
WindowPlace Centred(PixelSize size, int display) {
  SDL_Rect bounds{0, 0, size.width, size.height};
  SDL_GetDisplayBounds(display, &bounds);
  return {bounds.x + (bounds.w - size.width) / 2, bounds.y + (bounds.h - size.height) / 2, size.width, size.height};
}

/// What panels leave of a display, less what the window manager adds around a window.
WindowPlace UsableArea(SDL_Window* window, int display) {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(display, &usable) != 0) return {};
  int top = 0, left = 0, bottom = 0, right = 0;
  if (window && SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
  return {usable.x + left, usable.y + top, usable.w - left - right, usable.h - top - bottom};
}

std::string PreferredLocale() {
  const std::unique_ptr<SDL_Locale, void (*)(void*)> locale(SDL_GetPreferredLocales(), SDL_free);
  if (!locale || !locale->language) return "en";
  return locale->country ? fmt::format("{}_{}", locale->language, locale->country) : locale->language;
}

/// SDL itself, which also turns SIGINT and SIGTERM into quit events.
struct Library {
  Library() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    const bool named = asked && asked[0];
    if (!named) {
      const std::string drivers = VisibleVideoDrivers();
      if (drivers.empty() || !SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str())) {
        throw FatalError("Cannot open a display: this build of SDL has no driver that shows a window.");
      }
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
      throw FatalError(fmt::format("Cannot open a display: {}.", named ? SDL_GetError() : NoDisplayReason()));
    }
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) LogWarning("No gamepads: {}", SDL_GetError());
  }
  ~Library() { SDL_Quit(); }
};

class DesktopHost : public Host {
 public:
  explicit DesktopHost(const std::string& title) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // Where full screen is not granted, as with no window manager, this is how the window stays: on a small screen,
    // as large as it can be in the picture's shape.
    const WindowPlace first = FitWindow(Centred(kFirstWindow, 0), UsableArea(nullptr, 0));
    window.reset(SDL_CreateWindow(title.c_str(), first.x, first.y, first.width, first.height,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window) context.reset(SDL_GL_CreateContext(window.get()));
    if (!context) {
      throw FatalError(
          fmt::format("Vandrel needs OpenGL ES 3.0, which this machine does not offer ({}).", SDL_GetError()));
    }
    SDL_SetWindowMinimumSize(window.get(), 480, 270);
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
    info.dataDirectory = DesktopDataDirectory();
    disk.UseDataFolder(info.dataDirectory);
    info.locale = PreferredLocale();
    MeasureWindow();
  }

  const HostInfo& Info() const override { return info; }
  Disk& GetDisk() override { return disk; }

  double Now() const override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  }

  void PollEvents(Application& application, InputSystem& input) override {
    MeasureWindow();
    const Vec2 screen(drawn.width, drawn.height);
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (event.type == SDL_QUIT) application.RequestQuit();
      if (event.type == SDL_WINDOWEVENT) OnWindowEvent(event.window.event, application);
      TranslateInput(event, screen, screen / pixelsPerUnit, input);
    }
    // The game stands still in the background, once a frame has told it so.
    if (std::exchange(wasMinimised, IsMinimised()) && IsMinimised() && !application.QuitRequested()) {
      SDL_WaitEvent(nullptr);
    }
  }

  bool BeginDrawing() override { return !IsMinimised(); }
  void Present() override { SDL_GL_SwapWindow(window.get()); }

  void WaitForNextFrame(int framesPerSecond) override {
    if (framesPerSecond <= 0) return;
    nextFrameAt = std::max(nextFrameAt + 1.0 / framesPerSecond, Now());
    std::this_thread::sleep_for(std::chrono::duration<double>(nextFrameAt - Now()));
  }

  PixelSize ScreenSize() const override { return drawn; }

  PixelSize DisplaySize() const override {
    SDL_DisplayMode mode;
    return SDL_GetDesktopDisplayMode(Display(), &mode) == 0 ? PixelSize{mode.w, mode.h} : ScreenSize();
  }

  float Dpi() const override {
    float dpi = 0;
    return SDL_GetDisplayDPI(Display(), &dpi, nullptr, nullptr) == 0 && dpi > 0 ? dpi : 96;
  }

  bool IsFullScreen() const override { return SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN; }

  void SetWindow(PixelSize size, bool fullScreen) override {
    SDL_SetWindowFullscreen(window.get(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // A window as large as the display would look like full screen, so it keeps the size it last had.
    if (!fullScreen && size.height < DisplaySize().height) {
      // Which takes in what the window manager has said since, such as the frame that it gives a window again when
      // it leaves full screen.
      SDL_PumpEvents();
      WindowPlace place{.width = size.width, .height = size.height};
      SDL_GetWindowPosition(window.get(), &place.x, &place.y);
      place = FitWindow(place, UsableArea(window.get(), Display()));
      SDL_SetWindowSize(window.get(), place.width, place.height);
      SDL_SetWindowPosition(window.get(), place.x, place.y);
    }
    MeasureWindow();
  }

  void SetVSync(bool on) override { SDL_GL_SetSwapInterval(on); }

  void SetCursor(bool visible, bool locked) override {
    SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
    SDL_ShowCursor(visible);
  }

  void Rumble(int gamepad, float left, float right) override {
    if (SDL_GameController* controller = SDL_GameControllerFromInstanceID(gamepad)) {
      SDL_GameControllerRumble(controller, static_cast<Uint16>(left * 0xffff), static_cast<Uint16>(right * 0xffff),
                               kLongestRumbleMs);
    }
  }

  void SetTextEntry(bool active) override { active ? SDL_StartTextInput() : SDL_StopTextInput(); }

  void ShowMessage(const std::string& title, const std::string& text) override {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), window.get()) != 0) {
      LogWarning("{}: {}", title, text);
    }
  }

 private:
  void OpenWebAddress(const std::string& address) override {
    if (SDL_OpenURL(address.c_str()) != 0) LogWarning("Cannot open {}: {}", address, SDL_GetError());
  }

  static void OnWindowEvent(int kind, Application& application) {
    if (kind == SDL_WINDOWEVENT_MINIMIZED) application.PostBackground(true);
    if (kind == SDL_WINDOWEVENT_RESTORED || kind == SDL_WINDOWEVENT_MAXIMIZED) application.PostBackground(false);
    if (kind == SDL_WINDOWEVENT_FOCUS_LOST) application.PostFocus(false);
    if (kind == SDL_WINDOWEVENT_FOCUS_GAINED) application.PostFocus(true);
  }

  /// Takes the size of the surface that is drawn on. SDL reports the size it asked for, which a window manager may not
  /// grant, and with no window manager at all full screen is never granted.
  void MeasureWindow() {
    int width = 1, height = 1, unitsWide = 1, unitsHigh = 1;
    SDL_GL_GetDrawableSize(window.get(), &width, &height);
    SDL_GetWindowSize(window.get(), &unitsWide, &unitsHigh);
    pixelsPerUnit = Vec2(width, height) / Vec2(std::max(unitsWide, 1), std::max(unitsHigh, 1));
    EGLint realWidth = 0, realHeight = 0;
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (display != EGL_NO_DISPLAY && surface != EGL_NO_SURFACE &&
        eglQuerySurface(display, surface, EGL_WIDTH, &realWidth) &&
        eglQuerySurface(display, surface, EGL_HEIGHT, &realHeight) && realWidth > 0 && realHeight > 0) {
      width = realWidth;
      height = realHeight;
    }
    drawn = {std::max(width, 1), std::max(height, 1)};
  }

  int Display() const { return SDL_GetWindowDisplayIndex(window.get()); }
  bool IsMinimised() const { return SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED; }

  Library library;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, void (*)(void*)> context{nullptr, SDL_GL_DeleteContext};
  HostInfo info;
  Disk disk;
  /// The surface's size in pixels, and how many pixels make one of SDL's window units.
  PixelSize drawn{1, 1};
  Vec2 pixelsPerUnit{1, 1};
  double nextFrameAt = 0;
  bool wasMinimised = false;
};

}  // namespace

WindowPlace FitWindow(WindowPlace window, WindowPlace usable) {
  if (window.width <= 0 || window.height <= 0 || usable.width <= 0 || usable.height <= 0) return window;
  const double scale = std::min(
      {1.0, static_cast<double>(usable.width) / window.width, static_cast<double>(usable.height) / window.height});
  const int width = std::max(1, static_cast<int>(window.width * scale));
  const int height = std::max(1, static_cast<int>(window.height * scale));
  const int x = window.x + (window.width - width) / 2, y = window.y + (window.height - height) / 2;
  return {std::clamp(x, usable.x, usable.x + usable.width - width),
          std::clamp(y, usable.y, usable.y + usable.height - height), width, height};
}

std::string DesktopDataDirectory() {
  const auto read = [](const char* name) { return std::string(SDL_getenv(name) ? SDL_getenv(name) : ""); };
  const std::string data = read("XDG_DATA_HOME"), home = read("HOME");
  // A relative XDG_DATA_HOME is to be ignored.
  if (data.starts_with('/')) return data + "/vandrel";
  if (!home.empty()) return home + "/.local/share/vandrel";
  std::error_code error;
  const std::filesystem::path here = std::filesystem::current_path(error);
  const std::string directory = (error ? std::string(".") : here.string()) + "/.local/share/vandrel";
  LogWarning("Neither HOME nor an absolute XDG_DATA_HOME is set, so the saved data goes in {}", directory);
  return directory;
}

std::unique_ptr<Host> OpenDesktopHost(const std::string& title) { return std::make_unique<DesktopHost>(title); }

}  // namespace vandrel
