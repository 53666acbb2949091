/*
 * Filters messages by a launch-wide level and passes the rest to a custom logger if one is set,
 * otherwise to the platform log. The level is atomic and the custom logger sits behind a mutex, so
 * both can change while other threads log.
 */
#include "publisher_sdk/zph/zph_logger.h"

#include <atomic>
#include <mutex>

#include "engine/platform/log.h"
#include "engine/scene/per_launch.h"

namespace {

struct Settings {
    std::atomic<ZphLogger::LogLevel> level = ZphLogger::LogLevel::Debug;
    std::mutex mutex;
    std::shared_ptr<ZphLogger::ICustomLogger> custom;

    // Returns a shared copy, so Log can call the logger after the lock is released and it stays
    // alive even if SetCustomLogger replaces it meanwhile.
    std::shared_ptr<ZphLogger::ICustomLogger> Custom() {
        const std::scoped_lock lock(mutex);
        return custom;
    }
};

Settings& Current() {
    return PerLaunch<Settings>();
}

}  // namespace

ZphLogger::LogLevel ZphLogger::CurrentLogLevel() {
    return Current().level;
}

void ZphLogger::SetCurrentLogLevel(LogLevel level) {
    Current().level = level;
}

void ZphLogger::SetCustomLogger(std::shared_ptr<ICustomLogger> logger) {
    const std::scoped_lock lock(Current().mutex);
    Current().custom = std::move(logger);
}

void ZphLogger::LogError(const std::string& message) {
    Log(message, LogLevel::Error);
}

void ZphLogger::LogError(const std::exception& exception) {
    Log(exception.what(), LogLevel::Error);
}

void ZphLogger::LogWarning(const std::string& message) {
    Log(message, LogLevel::Warning);
}

void ZphLogger::LogDebug(const std::string& message) {
    Log(message, LogLevel::Debug);
}

std::string ZphLogger::CurrentFailure() {
    try {
        // Rethrows the exception being handled to learn its type; with none in flight this would
        // terminate the program.
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "an unknown error";
    }
}

void ZphLogger::Log(const std::string& message, LogLevel level) {
    const LogLevel current = CurrentLogLevel();
    // A higher level is more verbose: at Warning (2), errors (1) and warnings (2) pass and debug
    // lines (3) are dropped.
    if (current == LogLevel::None || level > current) return;
    if (const auto custom = Current().Custom()) return custom->Log(TAG, message, level);
    switch (level) {
        case LogLevel::Error: Log::Error("{} {}", TAG, message); break;
        case LogLevel::Warning: Log::Warning("{} {}", TAG, message); break;
        case LogLevel::Debug: Log::Info("{} {}", TAG, message); break;
        case LogLevel::None: break;
    }
}
