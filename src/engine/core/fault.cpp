#include "engine/core/fault.h"

#include <unordered_map>

#include "engine/core/log.h"
#include "engine/core/ref.h"

namespace vandrel {
namespace {

// A fault in a frame hook comes back sixty times a second; the log needs only the first few.
constexpr int kLoggedRepeats = 5;
constexpr size_t kRememberedLines = 1000;

// Not process state: the count is read after the application has gone, to include the faults of quitting.
int faultCount = 0;
std::unordered_map<std::string, int> repeats;

}  // namespace

void ReportFault(const Referable* culprit, std::string_view what) {
  ++faultCount;
  if (repeats.size() > kRememberedLines) repeats.clear();
  const std::string line = culprit ? fmt::format("{}: {}", culprit->Describe(), what) : std::string(what);
  const int count = ++repeats[line];
  if (count <= kLoggedRepeats) LogError("{}{}", line, count == kLoggedRepeats ? " (repeats are not logged)" : "");
}

int FaultCount() { return faultCount; }

void detail::ResetFaultCount() {
  faultCount = 0;
  repeats.clear();
}

}  // namespace vandrel
