#include "engine/host/desktop_host.h"

#include <SDL.h>

#include <chrono>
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

std::string DataDirectory() {
  const char *data = SDL_getenv("XDG_DATA_HOME"), *home = SDL_getenv("HOME");
  return (data && data[0] == '/' ? data : std::string(home ? home : ".") + "/.local/share") + "/vandrel";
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
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw FatalError(fmt::format("Cannot open a display: {}.", SDL_GetError()));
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
    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kFirstWindow.width,
                                  kFirstWindow.height,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window) context.reset(SDL_GL_CreateContext(window.get()));
    if (!context) {
      throw FatalError(
          fmt::format("Vandrel needs OpenGL ES 3.0, which this machine does not offer ({}).", SDL_GetError()));
    }
    SDL_SetWindowMinimumSize(window.get(), 480, 270);
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
    info.dataDirectory = DataDirectory();
    info.locale = PreferredLocale();
  }

  const HostInfo& Info() const override { return info; }
  Disk& GetDisk() override { return disk; }

  double Now() const override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  }

  void PollEvents(Application& application, InputSystem& input) override {
    int width = 1, height = 1;
    SDL_GetWindowSize(window.get(), &width, &height);
    const PixelSize screen = ScreenSize();
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (event.type == SDL_QUIT) application.RequestQuit();
      if (event.type == SDL_WINDOWEVENT) OnWindowEvent(event.window.event, application);
      TranslateInput(event, Vec2(screen.width, screen.height), Vec2(width, height), input);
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

  PixelSize ScreenSize() const override {
    PixelSize size;
    SDL_GL_GetDrawableSize(window.get(), &size.width, &size.height);
    return size;
  }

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
    if (!fullScreen && size.height < DisplaySize().height) SDL_SetWindowSize(window.get(), size.width, size.height);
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

  int Display() const { return SDL_GetWindowDisplayIndex(window.get()); }
  bool IsMinimised() const { return SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED; }

  Library library;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, void (*)(void*)> context{nullptr, SDL_GL_DeleteContext};
  HostInfo info;
  Disk disk;
  double nextFrameAt = 0;
  bool wasMinimised = false;
};

}  // namespace

std::unique_ptr<Host> OpenDesktopHost(const std::string& title) { return std::make_unique<DesktopHost>(title); }

}  // namespace vandrel
