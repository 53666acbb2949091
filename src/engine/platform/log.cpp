/*
 * Sends each line first to a listener and then to a size-limited file, if these are set, with one
 * mutex around both.
 */
#include "engine/platform/log.h"

#include <spdlog/sinks/rotating_file_sink.h>

#include <mutex>

namespace {

constexpr std::size_t kMaxFileBytes = 1 << 20;

struct Outputs {
    // Recursive, because OpenFile logs its own failure through Write while it holds the lock, and
    // a listener may log too.
    std::recursive_mutex mutex;
    std::unique_ptr<spdlog::sinks::rotating_file_sink_st> file;
    std::function<void(Log::Level, std::string_view)> listener;
};

Outputs& TheOutputs() {
    static Outputs outputs;
    return outputs;
}

spdlog::level::level_enum ToSpdlog(Log::Level level) {
    switch (level) {
        case Log::Level::Info: return spdlog::level::info;
        case Log::Level::Warning: return spdlog::level::warn;
        default: return spdlog::level::err;
    }
}

}  // namespace

void Log::Write(Level level, std::string_view line) {
    Outputs& outputs = TheOutputs();
    std::scoped_lock lock(outputs.mutex);
    if (outputs.listener) outputs.listener(level, line);
    if (!outputs.file) return;
    try {
        outputs.file->log(spdlog::details::log_msg("", ToSpdlog(level), line));
        // Flushed line by line, so that a crash soon after does not take the last lines with it.
        outputs.file->flush();
    } catch (const spdlog::spdlog_ex&) {
        // A full disk costs the line, never the game.
    }
}

void Log::OpenFile(const std::string& path) {
    Outputs& outputs = TheOutputs();
    std::scoped_lock lock(outputs.mutex);
    try {
        // The sink has no lock of its own and relies on the mutex. If opening throws, nothing is
        // assigned and an earlier file stays in use.
        outputs.file = std::make_unique<spdlog::sinks::rotating_file_sink_st>(path, kMaxFileBytes, 1);
    } catch (const spdlog::spdlog_ex& error) {
        Warning("The log cannot be written: {}", error.what());
    }
}

void Log::SetListener(std::function<void(Level, std::string_view)> listener) {
    Outputs& outputs = TheOutputs();
    std::scoped_lock lock(outputs.mutex);
    outputs.listener = std::move(listener);
}
