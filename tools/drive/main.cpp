/*
 * Runs the game from standard input: each line that is not blank is a command, and each gets one
 * line of JSON on standard output. A failed command is answered with its error and the loop goes
 * on. The exit code is 0 when every command was good and the driver counted no faults, 1 when
 * something failed, and 2 for bad options.
 */
#include <cstdio>
#include <iostream>

#include "drive/driver.h"

namespace {

using namespace vandrel;

constexpr char kUsage[] = "usage: vandrel-drive [--scene NAME] [--data DIR] [--seed N] [--size WxH] [--fps N]";

// The extra character catches trailing text: "60" converts one item and passes, while "60x"
// converts two and is refused.
bool ReadOption(std::string_view name, const char* value, DriverOptions& options) {
  char extra;
  if (name == "--scene") return !(options.scene = value).empty();
  if (name == "--data") return !(options.data = value).empty();
  if (name == "--seed") return std::sscanf(value, "%lu%c", &options.seed, &extra) == 1;
  if (name == "--fps") return std::sscanf(value, "%d%c", &options.fps, &extra) == 1 && options.fps > 0;
  auto& [width, height] = options.size;
  return name == "--size" && std::sscanf(value, "%dx%d%c", &width, &height, &extra) == 2 && width > 0 && height > 0;
}

/// Answers whether every command was good.
bool AnswerCommands(Driver& driver) {
  bool allGood = true;
  for (std::string line; std::getline(std::cin, line);) {
    // Blank lines get no answer, so a caller must not wait for one.
    if (line.find_first_not_of(" \t\r") == line.npos) continue;
    Data answer;
    try {
      answer = driver.Do(line);
    } catch (const FatalError&) {
      // Caught ahead of the general handler, so that it ends the run instead of becoming an
      // answer.
      throw;
    } catch (const std::exception& error) {
      answer.Set("error", error.what());
      allGood = false;
    }
    // endl flushes, so a program that waits for this answer before sending its next command is not
    // left hanging.
    std::cout << answer.ToJson() << std::endl;
  }
  return allGood;
}

}  // namespace

int main(int count, char** arguments) {
  DriverOptions options;
  // Options come in pairs, so a name without a value is refused like an unknown one.
  for (int i = 1; i < count; i += 2) {
    if (i + 1 < count && ReadOption(arguments[i], arguments[i + 1], options)) continue;
    LogError("{}", kUsage);
    return 2;
  }
  try {
    Driver driver(options);
    const bool allGood = AnswerCommands(driver);
    // Quitting comes before the count is read, so faults raised on the way out also affect the
    // exit code.
    driver.Quit();
    return allGood && driver.Faults() == 0 ? 0 : 1;
  } catch (const std::exception& error) {
    LogError("{}", error.what());
    return 1;
  }
}
