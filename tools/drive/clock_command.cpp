/*
 * Registers the command that sets the time of day, handed on in whole minutes: 6.5 becomes 390,
 * and 24 wraps round to 0.
 */
#include "drive/command.h"
#include "world/time_manager.h"

namespace vandrel {
namespace {

const Command kClock("clock", [](Arguments& arguments) -> Command::Action {
  const float hours = arguments.NumberIn(0, 24, "the time of day");
  if (!TimeManager::Instance()) throw std::invalid_argument("this scene has no clock");
  return [hours](Driver&) -> Data {
    TimeManager::ChangeTime(0, RoundToInt(Repeat(hours, 24) * 60));
    return {};
  };
});

}  // namespace
}  // namespace vandrel
