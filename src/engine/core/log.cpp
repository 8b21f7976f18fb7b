/*
 * Passes each line to the current sink or, without one, to standard error.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <utility>

namespace vandrel {
namespace {

LogSink currentSink;

}  // namespace

LogSink SetLogSink(LogSink sink) { return std::exchange(currentSink, std::move(sink)); }

void WriteLog(LogLevel level, std::string_view line) {
  if (currentSink) return currentSink(level, line);
  const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
  // The precision bounds the text, since a string_view need not end in a null.
  std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

}  // namespace vandrel
