#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

class Component;

// A component class as a value, for data that lists classes (a skill card, the plane's bullet effects).
class ComponentType {
public:
    template <class T>
    static ComponentType Of() {
        static const ComponentType type = Register(typeid(T), []() -> Component* { return new T(); });
        return type;
    }
    // Finds a class that `Of` has been asked for. Throws for any other name.
    static ComponentType Named(std::string_view name);

    std::string Name() const;
    bool IsClassOf(const Component& component) const;  // exactly, not as a base
    bool operator==(const ComponentType& other) const { return *type == *other.type; }

private:
    friend class SceneObject;
    using Factory = Component* (*)();

    ComponentType(const std::type_info& type, Factory create);
    static ComponentType Register(const std::type_info& type, Factory create);
    // A small number for each concrete class, which its components carry, so that telling a class is one comparison.
    static int ClassIndex(const std::type_info& type);

    const std::type_info* type;
    Factory create;
    int classIndex;
};

// Tests components against one class or interface. The answer is remembered for each concrete class, which makes a
// search several times quicker than dynamic_cast.
class ComponentQuery {
public:
    template <class T>
    static ComponentQuery& For() {
        static ComponentQuery query([](Component* component) -> void* { return dynamic_cast<T*>(component); });
        return query;
    }

    // Defined beside Component. Inline, since a search tests every component that it passes.
    inline void* Match(Component& component);

private:
    friend class SceneObject;
    static constexpr int kNotAsked = std::numeric_limits<int>::min();
    static constexpr int kNoMatch = kNotAsked + 1;

    explicit ComponentQuery(void* (*cast)(Component*)) : cast(cast) {}
    void* Learn(Component& component);  // the first time that a class is met

    void* (*cast)(Component*);
    std::vector<int> offsets;
    // The answer for the list of components searched last. Every bullet asks the plane for the same few markers.
    std::uint64_t lastList = 0;
    void* lastMatch = nullptr;
};

// Whether the component is of the named class or of one derived from it.
bool IsOfClass(const Component& component, std::string_view className);
