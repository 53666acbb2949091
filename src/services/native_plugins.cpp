/*
 * Finds a registered plug-in class by its exact name and throws for an unknown one.
 */
#include "services/native_plugins.h"

#include <stdexcept>

std::shared_ptr<NativeClass> NativePlugins::FindClass(const std::string& className) const {
    const auto found = classes.find(className);
    if (found == classes.end()) throw std::runtime_error("No native class " + className);
    return found->second;
}
