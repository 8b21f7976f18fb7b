#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/host/host.h"
#include "engine/input/input_event.h"
#include "engine/storage/disk.h"

namespace vandrel {

/// A host with no window and a simulated clock. It draws only when asked, and records what the game asks of it.
class OffscreenHost : public Host {
 public:
  /// With no `dataDirectory` it makes an empty one, and removes it again when it goes.
  explicit OffscreenHost(PixelSize size = {1280, 720}, std::string dataDirectory = "");
  ~OffscreenHost() override;

  HostInfo info;
  std::unique_ptr<Disk> disk = std::make_unique<Disk>();
  /// The screen keeps this size whatever the game asks for; change it to resize the window.
  PixelSize size;

  // What the game asked for.
  PixelSize requestedSize;
  Vec2 rumble;
  std::vector<std::pair<std::string, std::string>> messages;
  std::vector<std::string> openedLinks;

  /// Delivered in the next frame.
  void Post(InputEvent event) { events.push_back(std::move(event)); }
  /// Moves the clock on and runs one frame.
  void RunFrame(Application& application, double seconds);
  /// Has the next frame drawn. Throws `FatalError` without OpenGL ES 3.0.
  void DrawNextFrame();
  /// The last frame drawn as RGBA bytes, top row first.
  std::vector<uint8_t> ReadPixels() const;

  const HostInfo& Info() const override { return info; }
  /// Also a disk that a test has put in keeps to the data folder and takes its lock.
  Disk& GetDisk() override;
  double Now() const override { return now; }
  void PollEvents(Application& application, InputSystem& input) override;
  bool BeginDrawing() override { return std::exchange(drawNextFrame, false); }
  void Present() override {}
  void WaitForNextFrame(int framesPerSecond) override { now += 1.0 / (framesPerSecond > 0 ? framesPerSecond : 60); }
  PixelSize ScreenSize() const override { return size; }
  PixelSize DisplaySize() const override { return size; }
  float Dpi() const override { return 160; }
  bool IsFullScreen() const override { return fullScreen; }
  void SetWindow(PixelSize wanted, bool wantsFullScreen) override;
  void Rumble(int gamepad, float left, float right) override { rumble = {left, right}; }
  void ShowMessage(const std::string& title, const std::string& text) override { messages.emplace_back(title, text); }

 private:
  struct Surface;
  void OpenWebAddress(const std::string& address) override { openedLinks.push_back(address); }

  std::string temporaryDirectory;
  std::unique_ptr<Surface> surface;
  std::vector<InputEvent> events;
  double now = 0;
  bool drawNextFrame = false;
  bool fullScreen = false;
};

}  // namespace vandrel
