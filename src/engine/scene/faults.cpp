/*
 * Logs and counts exceptions that callbacks let out, in a tally that lasts one launch.
 */
#include "engine/scene/faults.h"

#include <cxxabi.h>

#include "engine/platform/log.h"
#include "engine/scene/per_launch.h"

namespace {
struct FaultTally {
    int count = 0;
};
}  // namespace

void Faults::ReportCurrent(const std::type_info& source) {
    ++PerLaunch<FaultTally>().count;
    try {
        // Rethrown to learn its type. With no exception being handled, this would end the program.
        throw;
    } catch (const std::exception& error) {
        Log::Error("Fault in {}: {}", ClassName(source), error.what());
    } catch (...) {
        Log::Error("Fault in {}: an unknown error", ClassName(source));
    }
}

int Faults::Count() {
    return PerLaunch<FaultTally>().count;
}

std::string ClassName(const std::type_info& type) {
    // The demangled buffer comes from malloc, hence std::free.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return name ? name.get() : type.name();
}
