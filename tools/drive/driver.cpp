/*
 * Launches the application on an off-screen host and moves it only by whole frames of 1/`fps`
 * seconds. A command line goes through its reader first, and the action runs only once every
 * argument is accounted for. After `Quit` there is no application until `Restart`.
 */
#include "drive/driver.h"

#include "drive/command.h"

namespace vandrel {

// The host is declared before the options, so it reads `chosen` before that is moved from.
Driver::Driver(DriverOptions chosen) : host(chosen.size, chosen.data), options(std::move(chosen)) {
  if (options.prepare) options.prepare(host);
  application = std::make_unique<Application>(host, LaunchOptions{options.scene, options.seed});
}

Data Driver::Do(std::string_view line) {
  Arguments arguments(line);
  const std::string name = arguments.Word();
  const Command::Reader* read = Command::Table::Find(name);
  if (!read) throw std::invalid_argument(fmt::format("there is no command \"{}\"", name));
  const Command::Action action = (*read)(arguments);
  if (!arguments.IsEmpty()) throw std::invalid_argument(fmt::format("did not expect \"{}\"", arguments.Rest()));
  Data answer = action(*this);
  return answer.IsNull() ? Data::Map() : answer;
}

void Driver::RunFrame() { host.RunFrame(Application::Current(), 1.0 / options.fps); }

long Driver::FramesIn(double seconds) const {
  constexpr double kMostFrames = 1e12;
  const double frames = std::round(seconds * options.fps);
  // The cap keeps the cast within range for huge times.
  return frames > 0 ? static_cast<long>(std::min(frames, kMostFrames)) : 0;
}

void Driver::Wait(double seconds) {
  for (long frames = FramesIn(seconds); frames > 0; --frames) RunFrame();
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is checked before the first frame and again after the last.
  for (long frames = FramesIn(seconds); !condition(); --frames) {
    if (frames <= 0) return false;
    RunFrame();
  }
  return true;
}

void Driver::Restart() {
  Quit();
  // Added after quitting, so that faults during shutdown count too, and before the new launch
  // begins its own count.
  earlierFaults += FaultCount();
  application = std::make_unique<Application>(host, LaunchOptions{options.scene, options.seed});
}

void Driver::Quit() { application.reset(); }

}  // namespace vandrel
