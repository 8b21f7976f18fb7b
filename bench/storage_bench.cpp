/*
 * Fills the key-value store and saves it, then starts a second application on the same host to
 * time the start and the lookups there.
 */
#include <optional>

#include "benchmark.h"
#include "engine/core/application.h"
#include "engine/host/offscreen_host.h"
#include "framework/save/xprefs.h"

namespace vandrel {
namespace {

/// The publisher's key-value file grown to 100,000 entries: starting with it, asking for each of them, saving it.
const Benchmark kKeyValueFile("key-value file", [] {
  constexpr int kEntries = 100000;
  OffscreenHost host;
  std::optional<Application> application;
  application.emplace(host, LaunchOptions{.runLaunchHooks = false});
  for (int i = 0; i < kEntries; ++i) XPrefs::SetInt(fmt::format("Entry{}", i), i);
  const double firstSave = Milliseconds(XPrefs::Save);

  // The first application must be gone before the second starts, or the start would not be a new
  // one.
  application.reset();
  application.emplace(host, LaunchOptions{.runLaunchHooks = false});
  Report("Key-value file of 100,000 entries: start", Milliseconds(XPrefs::Init), "ms", "1000");
  int found = 0;
  const double lookups = Milliseconds([&] {
    // The default of -1 equals no index, so a missing entry is not counted. "Entry7" is asked for
    // as "ENTRY7", so the count also checks that case is ignored.
    for (int i = 0; i < kEntries; ++i) found += XPrefs::GetInt(fmt::format("ENTRY{}", i), -1) == i;
  });
  if (found != kEntries) LogError("Only {} of the {} entries came back", found, kEntries);
  Report("Key-value file of 100,000 entries: each looked up in capitals", lookups, "ms");
  Report("Key-value file of 100,000 entries: save", firstSave, "ms");
});

}  // namespace
}  // namespace vandrel
