/*
 * Lets tests watch the SDK from the outside by recording what it tells the native plug-in and what
 * it logs. ZphTest registers both recorders before the test body runs, and the test then compares
 * the recorded lines. Both recorders lock around their lists and hand out copies, because calls
 * and log lines may come from other threads.
 */
#pragma once

#include <gmock/gmock.h>

#include <mutex>

#include "engine/engine.h"
#include "publisher_sdk/zph/zph_logger.h"
#include "publisher_sdk/zph/zph_sdk_android.h"
#include "services/native_plugins.h"
#include "services/services.h"

// GoogleTest finds this by argument-dependent lookup and uses it to print a Json readably when a
// check fails.
inline void PrintTo(const Json& json, std::ostream* out) {
    *out << json.Dump();
}

// Stands in for the ad network's plug-in, and writes down every call as "method arguments…".
class RecordingPlugin : public NativeClass {
public:
    // Texts and flags are appended after the method's name, so setSdkParameter with "x" and "y" is
    // kept as "setSdkParameter x y". A callback is stored for the test but leaves no trace in the
    // line, which is why the start reads just "initialize". Arguments of other types are dropped.
    NativeValue CallStatic(std::string_view method, const std::vector<NativeValue>& arguments) override {
        std::string call(method);
        for (const NativeValue& argument : arguments) {
            if (const auto* text = std::get_if<std::string>(&argument)) call += " " + *text;
            if (const auto* flag = std::get_if<bool>(&argument)) call += *flag ? " true" : " false";
            if (const auto* proxy = std::get_if<std::shared_ptr<NativeCallback>>(&argument)) callback = *proxy;
        }
        const std::scoped_lock lock(mutex);
        calls.push_back(call);
        if (method == "logSdkDebugInfo" && snapshot) return *snapshot;
        // Every query whose name starts with "is" is answered with true, so the SDK sees a plug-in
        // that is ready.
        if (method.starts_with("is")) return true;
        return {};
    }

    std::vector<std::string> Calls() {
        const std::scoped_lock lock(mutex);
        return calls;
    }

    // Matches the start of the whole line, so the filter may include arguments: "setSdkParameter
    // tcf_mode" leaves out the other parameters. The lock is taken inside Calls() alone, as the
    // mutex cannot be locked twice by one thread.
    std::vector<std::string> CallsNamed(std::string_view method) {
        std::vector<std::string> named;
        for (const std::string& call : Calls())
            if (call.starts_with(method)) named.push_back(call);
        return named;
    }

    // Answer to logSdkDebugInfo. While it is unset, that call returns an empty value.
    std::optional<std::string> snapshot;
    std::shared_ptr<NativeCallback> callback;

private:
    std::mutex mutex;
    std::vector<std::string> calls;
};

// Keeps the ad network's log lines as "level: message".
class RecordingLogger : public ZphLogger::ICustomLogger {
public:
    void Log(const std::string& tag, const std::string& message, ZphLogger::LogLevel level) override {
        const std::scoped_lock lock(mutex);
        // The level is written as its number, so an error "e" becomes "[ZphSdk] 1: e".
        lines.push_back(fmt::format("{} {}: {}", tag, static_cast<int>(level), message));
    }

    std::vector<std::string> Lines() {
        const std::scoped_lock lock(mutex);
        return lines;
    }

private:
    std::mutex mutex;
    std::vector<std::string> lines;
};

// One launch of the engine alone, with the recording plug-in in place of the device's.
class ZphTest : public testing::Test {
protected:
    void SetUp() override {
        Services::Plugins().Register(ZphSdkAndroid::PluginClassName, plugin);
        ZphLogger::SetCustomLogger(logger);
    }

    void StepFrames(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) engine.Step(1.0f / 60);
    }

    // Declared first, so it is built before the recorders and destroyed after them.
    Engine engine;
    std::shared_ptr<RecordingPlugin> plugin = std::make_shared<RecordingPlugin>();
    std::shared_ptr<RecordingLogger> logger = std::make_shared<RecordingLogger>();
};
