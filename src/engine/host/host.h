#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"

namespace vandrel {

class Application;
class DeviceBridge;
class Disk;
class InputSystem;

enum class Platform { Desktop, Android };

struct HostInfo {
  Platform platform = Platform::Desktop;
  /// Where the player's files go. It may not exist yet.
  std::string dataDirectory;
  /// Such as "en", "ja" or "zh_TW".
  std::string locale = "en";
  std::string deviceName = "desktop";
  std::string deviceModel = "desktop";
  bool networkReachable = false;
  /// There is no window and no speaker, and time is simulated.
  bool offscreen = false;
};

struct PixelSize {
  int width = 0;
  int height = 0;

  bool operator==(const PixelSize&) const = default;
};

/// The machine under the game: a window on a desktop, or a stand-in for tests and the driver.
class Host {
 public:
  virtual ~Host() = default;
  /// The running application's host.
  static Host& Current();

  virtual const HostInfo& Info() const = 0;
  virtual Disk& GetDisk() = 0;

  // The loop.

  /// Seconds on a clock that never goes back.
  virtual double Now() const = 0;
  virtual void PollEvents(Application& application, InputSystem& input) = 0;
  /// Whether this frame is to be drawn; if so, OpenGL is ready and framebuffer 0 is the screen.
  virtual bool BeginDrawing() = 0;
  virtual void Present() = 0;
  virtual void WaitForNextFrame(int framesPerSecond) = 0;

  // The screen; the game uses screen.h.

  virtual PixelSize ScreenSize() const = 0;
  virtual PixelSize DisplaySize() const = 0;
  virtual float Dpi() const = 0;
  virtual bool IsFullScreen() const = 0;
  /// Full screen always has the display's size.
  virtual void SetWindow(PixelSize size, bool fullScreen) = 0;
  virtual void SetVSync(bool on) {}
  virtual void SetCursor(bool visible, bool locked) {}

  // Services.

  virtual void Rumble(int gamepad, float left, float right) = 0;
  /// Shows or hides an on-screen keyboard or input method, where there is one.
  virtual void SetTextEntry(bool active) {}
  virtual void ShowMessage(const std::string& title, const std::string& text) = 0;
  /// Opens an http or https address. Anything else is refused with a warning, and an empty one silently.
  void OpenLink(const std::string& address);
  /// The way to a phone's services; null on a host that has none. Reach it through `DeviceBridge::Current`.
  std::shared_ptr<DeviceBridge> device;

 private:
  virtual void OpenWebAddress(const std::string& address) = 0;
};

}  // namespace vandrel
