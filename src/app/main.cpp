/*
 * Opens the desktop host and runs the game from its title scene; a fatal error is logged and gives
 * exit code 1.
 */
#include "engine/core/application.h"
#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/host/desktop_host.h"
#include "framework/scene_name.h"

int main() {
  using namespace vandrel;
  try {
    const std::unique_ptr<Host> host = OpenDesktopHost("Vandrel");
    // The host's clock, in millionths, seeds each run.
    Application(*host, {.firstScene = SceneName::Title, .seed = static_cast<uint64_t>(host->Now() * 1e6)}).Run();
    return 0;
  } catch (const FatalError& error) {
    LogError("{}", error.what());
    return 1;
  }
}
