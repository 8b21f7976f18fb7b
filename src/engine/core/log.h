#pragma once

#include <functional>
#include <string_view>

#include <fmt/format.h>

namespace vandrel {

enum class LogLevel { Info, Warning, Error };
using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Sends the log somewhere other than standard error, and answers the sink it replaces. Empty means standard error.
LogSink SetLogSink(LogSink sink);
void WriteLog(LogLevel level, std::string_view line);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// For trouble from outside (a damaged file, a full disk). A mistake in the program is a fault: see fault.h.
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace vandrel
