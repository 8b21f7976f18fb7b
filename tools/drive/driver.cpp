#include "drive/driver.h"

#include "drive/command.h"

namespace vandrel {

Driver::Driver(DriverOptions chosen) : host(chosen.size, chosen.data), options(std::move(chosen)) {
  if (options.prepare) options.prepare(host);
  application = std::make_unique<Application>(host, LaunchOptions{options.scene, options.seed});
}

Data Driver::Do(std::string_view line) {
  Arguments arguments(line);
  const std::string name = arguments.Word();
  const Command::Action* action = Command::Table::Find(name);
  if (!action) throw std::invalid_argument(fmt::format("there is no command \"{}\"", name));
  Data answer = (*action)(*this, arguments);
  if (!arguments.IsEmpty()) throw std::invalid_argument(fmt::format("did not expect \"{}\"", arguments.Rest()));
  return answer.IsNull() ? Data::Map() : answer;
}

void Driver::RunFrame() { host.RunFrame(Application::Current(), 1.0 / options.fps); }

void Driver::Wait(double seconds) {
  WaitUntil([] { return false; }, seconds);
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
  for (long frames = std::lround(seconds * options.fps); !condition(); --frames) {
    if (frames <= 0) return false;
    RunFrame();
  }
  return true;
}

void Driver::Restart() {
  Quit();
  earlierFaults += FaultCount();
  application = std::make_unique<Application>(host, LaunchOptions{options.scene, options.seed});
}

void Driver::Quit() { application.reset(); }

}  // namespace vandrel
