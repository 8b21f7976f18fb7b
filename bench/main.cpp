/*
 * Prints a table heading, then runs the registered benchmarks, whose `Report` calls add the rows.
 */
#include <chrono>

#include "benchmark.h"
#include "engine/core/log.h"

namespace vandrel {

double Milliseconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void Report(const std::string& what, double figure, const std::string& unit, const std::string& budget) {
  fmt::print("| {:<64} | {:>9.2f} {:<12} | {:<16} |\n", what, figure, unit, budget);
  // Flushed so that each row shows at once, even through a pipe.
  std::fflush(stdout);
}

}  // namespace vandrel

int main(int count, char** arguments) {
  using namespace vandrel;
  // Errors go to stderr, which keeps the table on stdout whole.
  SetLogSink([](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) fmt::print(stderr, "error: {}\n", line);
  });
  fmt::print("| {:<64} | {:<22} | {:<16} |\n|{:-<66}|{:-<24}|{:-<18}|\n", "", "measured", "budget", "", "", "");
  for (const auto& [name, run] : Benchmark::Table::All()) {
    // The argument matches any part of a name: "battle" picks "battle waves" too.
    if (count < 2 || name.find(arguments[1]) != name.npos) run();
  }
}
