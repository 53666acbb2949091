#pragma once

#include <exception>
#include <memory>
#include <string>

// The levelled log of the ad network's code. Every line carries the tag "[ZphSdk]". Safe on any thread once set up.
class ZphLogger {
public:
    enum class LogLevel { None = 0, Error = 1, Warning = 2, Debug = 3 };

    class ICustomLogger {
    public:
        virtual ~ICustomLogger() = default;
        virtual void Log(const std::string& tag, const std::string& message, LogLevel level) = 0;
    };

    static constexpr char TAG[] = "[ZphSdk]";

    static LogLevel CurrentLogLevel();
    static void SetCurrentLogLevel(LogLevel level);
    static void SetCustomLogger(std::shared_ptr<ICustomLogger> logger);  // null: the platform log

    static void LogError(const std::string& message);
    static void LogError(const std::exception& exception);
    static void LogWarning(const std::string& message);
    static void LogDebug(const std::string& message);
    static void Log(const std::string& message, LogLevel level);

    // Inside a catch block: what the failure in flight says of itself, whatever was thrown.
    static std::string CurrentFailure();
};
