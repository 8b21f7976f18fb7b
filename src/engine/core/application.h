#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/process_state.h"

namespace vandrel {

class Component;
class Host;

struct LaunchOptions {
  /// Empty for a scene with nothing in it.
  std::string firstScene;
  uint64_t seed = 1;
  /// Off for a test that wants the bare engine.
  bool runLaunchHooks = true;
};

/// Registers work to do at launch, once the first scene is active and before it is built. Hooks run in name order.
struct LaunchHook {
  LaunchHook(const std::string& name, std::function<void()> hook);
};

/// One run of the game, from launch to quit. It owns all state; only one exists at a time.
class Application {
 public:
  /// Runs the launch hooks and builds the first scene.
  Application(Host& host, const LaunchOptions& options);
  /// Runs the quit hooks, then disables and frees the scene's objects, then the persistent ones.
  ~Application();

  static Application& Current();
  Host& GetHost() const { return host; }

  void RunFrame();
  /// Runs frames at the target rate until something asks to quit.
  void Run();
  void RequestQuit() { quitRequested = true; }
  bool QuitRequested() const { return quitRequested; }

  /// 0 leaves the pace to the display.
  int TargetFrameRate() const { return targetFrameRate; }
  void SetTargetFrameRate(int rate) { targetFrameRate = rate; }

  /// At the start of the next frame, sends a message to the active object of that name.
  void PostMessage(std::string objectName, std::string method, std::string argument = {});
  /// At the start of the next frame, reports pause then loss of focus, or focus then the end of the pause.
  void PostBackground(bool background);
  void PostFocus(bool focused);

 private:
  void Shutdown();
  void RunPhysicsSteps();
  void SetFocus(bool focused);

  Host& host;
  detail::ProcessStore store;
  double launchedAt;
  int targetFrameRate = 60;
  bool quitRequested = false;
  bool inBackground = false;
  bool hasFocus = true;
  std::vector<std::function<void()>> posted;
};

}  // namespace vandrel
