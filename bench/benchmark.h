#pragma once

#include <functional>
#include <string>

#include "engine/core/registry.h"

namespace vandrel {

/// Registers a benchmark, which prints its figures with `Report`.
struct Benchmark {
  using Table = Registry<std::function<void()>, Benchmark>;
  Benchmark(const std::string& name, std::function<void()> run) { Table::Add(name, std::move(run)); }
};

/// The wall-clock time that `work` takes.
double Milliseconds(const std::function<void()>& work);

/// Prints one row of the table.
void Report(const std::string& what, double figure, const std::string& unit, const std::string& budget = "");

}  // namespace vandrel
