/*
 * Registers component classes under their readable names and numbers them from 0.
 * ComponentType::Of does the registering, so Named finds a class only after that. ComponentQuery
 * uses the same number to file where one class's components hold the part sought. Tests by name
 * instead climb the run-time type information through the bases.
 */
#include "engine/scene/component_type.h"

#include <cxxabi.h>

#include "engine/scene/component.h"
#include "engine/scene/faults.h"

namespace {

std::map<std::string, ComponentType, std::less<>>& KnownTypes() {
    static std::map<std::string, ComponentType, std::less<>> types;
    return types;
}

// Demangles once for each type_info address. Map entries don't move, so the returned reference
// stays good as names are added.
const std::string& CachedName(const std::type_info& type) {
    static std::unordered_map<const std::type_info*, std::string> names;
    auto [entry, isNew] = names.try_emplace(&type);
    if (isNew) entry->second = ClassName(type);
    return entry->second;
}

bool IsOrDerivesFrom(const std::type_info& type, std::string_view className) {
    if (CachedName(type) == className) return true;
    if (auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) {
        return IsOrDerivesFrom(*single->__base_type, className);
    }
    // Covers several, virtual or non-public bases. A private base matches here, though
    // dynamic_cast would refuse it.
    if (auto* multiple = dynamic_cast<const abi::__vmi_class_type_info*>(&type)) {
        const abi::__base_class_type_info* bases = multiple->__base_info;
        return std::any_of(bases, bases + multiple->__base_count,
                           [&](const auto& base) { return IsOrDerivesFrom(*base.__base_type, className); });
    }
    return false;
}

}  // namespace

ComponentType::ComponentType(const std::type_info& type, Factory create)
    : type(&type), create(create), classIndex(ClassIndex(type)) {}

int ComponentType::ClassIndex(const std::type_info& type) {
    static std::unordered_map<const std::type_info*, int> indices;
    // The count is taken before the insertion: the first class gets 0, the next 1, and a known
    // class keeps its number.
    return indices.try_emplace(&type, Count(indices)).first->second;
}

ComponentType ComponentType::Register(const std::type_info& type, Factory create) {
    return KnownTypes().insert_or_assign(ClassName(type), ComponentType(type, create)).first->second;
}

ComponentType ComponentType::Named(std::string_view name) {
    auto found = KnownTypes().find(name);
    if (found == KnownTypes().end()) throw std::out_of_range("no component class is named " + std::string(name));
    return found->second;
}

std::string ComponentType::Name() const {
    return CachedName(*type);
}

bool ComponentType::IsClassOf(const Component& component) const {
    return component.classIndex == classIndex;
}

void* ComponentQuery::Learn(Component& component) {
    // With 3 offsets and index 5, the list grows to 6, and entries 3 and 4 stay kNotAsked.
    if (component.classIndex >= Count(offsets)) offsets.resize(component.classIndex + 1, kNotAsked);
    int& offset = offsets[component.classIndex];
    char* address = reinterpret_cast<char*>(&component);
    char* match = static_cast<char*>(cast(&component));
    // The distance is the same in every object of one concrete class. Zero is a real match.
    offset = match ? static_cast<int>(match - address) : kNoMatch;
    return match;
}

bool IsOfClass(const Component& component, std::string_view className) {
    return IsOrDerivesFrom(typeid(component), className);
}
