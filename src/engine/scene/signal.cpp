/*
 * Stores handlers with their owners and calls them in the order added, without knowing their
 * argument types. Signal supplies a typed call function and RaiseAll passes each handler through
 * it. An entry whose owner is gone is skipped when raising and swept out later.
 */
#include "engine/scene/signal.h"

#include "engine/scene/faults.h"

void SignalBase::RemoveAll(const Tracked* owner) {
    // With null as the owner, this drops the entries whose owners are gone.
    std::erase_if(entries, [&](const Entry& entry) { return entry.owner.Get() == owner; });
}

bool SignalBase::Empty() const {
    return std::ranges::none_of(entries, [](const Entry& entry) { return static_cast<bool>(entry.owner); });
}

void SignalBase::Append(const Tracked* owner, MethodId method, std::shared_ptr<void> handler) {
    if (!owner) throw std::logic_error("a handler needs an owner");
    // Sweeping only when the list would grow keeps it short without making every addition linear.
    if (entries.size() == entries.capacity()) RemoveAll(nullptr);
    entries.push_back({owner, method, std::move(handler)});
}

void SignalBase::Erase(const Tracked* owner, MethodId method) {
    // Removes one entry at most, so a method added twice needs two removals.
    auto found = std::ranges::find_if(
        entries, [&](const Entry& entry) { return entry.owner.Get() == owner && entry.method == method; });
    if (found != entries.end()) entries.erase(found);
}

bool SignalBase::Holds(const Tracked* owner, MethodId method) const {
    return std::ranges::any_of(
        entries, [&](const Entry& entry) { return entry.owner.Get() == owner && entry.method == method; });
}

void SignalBase::RaiseAll(Call call, void* arguments) {
    // A handler removed during the raise still runs this time if its owner lives; one added waits
    // for the next.
    const std::vector<Entry> snapshot = entries;
    for (const Entry& entry : snapshot) {
        const Tracked* owner = entry.owner.Get();
        if (owner) Faults::Guard(typeid(*owner), [&] { call(entry.handler.get(), arguments); });
    }
}
