#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

// The log. Safe on any thread. Without a file or a listener, lines go nowhere.
namespace Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

void OpenFile(const std::string& path);  // size-limited, with one older file kept
void SetListener(std::function<void(Level, std::string_view)> listener);

}  // namespace Log
