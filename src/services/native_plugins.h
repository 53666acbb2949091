#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The platform's bridge to native plug-in classes: a class is found by its name, and its static methods are called by
// name. A plug-in answers through callback objects, which it may invoke on a thread of its own.
class NativeCallback {
public:
    virtual ~NativeCallback() = default;
    virtual void Invoke(std::string_view method, const std::string& argument) = 0;
};

using NativeValue = std::variant<std::monostate, bool, std::string, std::shared_ptr<NativeCallback>>;

class NativeClass {
public:
    virtual ~NativeClass() = default;
    // Nothing for a method without a result. Throws for a method that the class does not have.
    virtual NativeValue CallStatic(std::string_view method, const std::vector<NativeValue>& arguments) = 0;
};

class NativePlugins {
public:
    void Register(const std::string& className, std::shared_ptr<NativeClass> plugin) { classes[className] = plugin; }
    std::shared_ptr<NativeClass> FindClass(const std::string& className) const;  // throws when there is none

private:
    std::map<std::string, std::shared_ptr<NativeClass>, std::less<>> classes;
};
