#pragma once

// A fault is a mistake in the program. It is logged and counted, and the game goes on; tests fail on any.

#include <exception>
#include <stdexcept>
#include <string_view>

namespace vandrel {

class Referable;

/// Trouble that the game cannot go on from, such as a bad data table. Its text is one sentence for the player.
class FatalError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

void ReportFault(const Referable* culprit, std::string_view what);
/// Since the application started.
int FaultCount();

/// Runs `work`, and reports what it throws as a fault of `culprit`, which may be null.
template <class Work>
void Guarded(const Referable* culprit, Work&& work) {
  try {
    work();
  } catch (const FatalError&) {
    throw;
  } catch (const std::exception& error) {
    ReportFault(culprit, error.what());
  }
}

namespace detail {
void ResetFaultCount();
}

}  // namespace vandrel
