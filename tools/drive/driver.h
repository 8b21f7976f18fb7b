#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/component.h"
#include "engine/host/offscreen_host.h"
#include "engine/storage/data.h"

namespace vandrel {

struct DriverOptions {
  std::string scene = "Title";
  /// Empty for a new directory that is removed afterwards.
  std::string data;
  uint64_t seed = 1;
  PixelSize size{1280, 720};
  int fps = 60;
  /// Changes the host before the game is launched on it.
  std::function<void(OffscreenHost&)> prepare;
};

/// Runs the real game off screen on a simulated clock. See docs/driver.md for the commands.
class Driver {
 public:
  explicit Driver(DriverOptions options = {});

  /// Runs one command and answers its result. Throws for a bad command.
  Data Do(std::string_view line);
  Data State() { return Do("state"); }

  void RunFrame();
  /// Runs that much real time, to the nearest frame.
  void Wait(double seconds);
  /// How many frames run in that much real time; none for a time that is not positive.
  long FramesIn(double seconds) const;
  /// Runs until `condition` holds, for at most that much real time, and answers whether it did.
  bool WaitUntil(const std::function<bool()>& condition, double seconds);

  /// Quits the game properly and launches it again on the same data.
  void Restart();
  void Quit();
  /// Of every launch so far.
  int Faults() const { return earlierFaults + FaultCount(); }

  OffscreenHost host;

 private:
  DriverOptions options;
  std::unique_ptr<Application> application;
  int earlierFaults = 0;
};

}  // namespace vandrel
