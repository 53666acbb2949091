#pragma once

#include <string>
#include <typeinfo>

// A fault is an exception that reached the engine from a callback. It is logged and counted, and the game carries on.
namespace Faults {

// Call from a catch block. `source` is the class whose callback threw.
void ReportCurrent(const std::type_info& source);
int Count();

template <class Callback>
void Guard(const std::type_info& source, Callback&& callback) {
    try {
        callback();
    } catch (...) {
        ReportCurrent(source);
    }
}

}  // namespace Faults

std::string ClassName(const std::type_info& type);
