/*
 * Holds the whole save in one sorted map behind one mutex, next to a second map of what has
 * changed since the changes were last taken. The typed getters and setters go through Read and
 * Write, so flags are stored as ints and dates as strings. An edit updates both maps under the
 * same lock, which keeps them in step for SaveMemory::TakeChanges.
 */
#include "engine/storage/save.h"

#include <cmath>
#include <mutex>

#include "engine/math/numbers.h"
#include "engine/storage/save_memory.h"

namespace {

// Recursive because AddInt holds it while GetInt and SetInt lock it again on the same thread.
std::recursive_mutex mutex;
SaveEntries entries;
SaveChanges changes;

template <class T>
std::optional<T> Read(std::string_view key) {
    std::scoped_lock lock(mutex);
    const auto found = entries.find(key);
    if (found == entries.end() || !std::holds_alternative<T>(found->second)) return std::nullopt;
    return std::get<T>(found->second);
}

void Write(std::string_view key, const Save::Value& value) {
    std::scoped_lock lock(mutex);
    // An equal value records no change and so costs no disk write. The type counts too: int 1 over
    // float 1 is stored anew.
    if (const auto found = entries.find(key); found != entries.end() && found->second == value) return;
    entries.insert_or_assign(std::string(key), value);
    changes.insert_or_assign(std::string(key), value);
}

}  // namespace

int Save::GetInt(std::string_view key, int fallback) {
    return Read<int>(key).value_or(fallback);
}

float Save::GetFloat(std::string_view key, float fallback) {
    const float value = Read<float>(key).value_or(fallback);
    return std::isfinite(value) ? value : fallback;
}

std::string Save::GetString(std::string_view key, std::string_view fallback) {
    return Read<std::string>(key).value_or(std::string(fallback));
}

void Save::SetInt(std::string_view key, int value) {
    Write(key, value);
}

void Save::SetFloat(std::string_view key, float value) {
    Write(key, value);
}

void Save::SetString(std::string_view key, std::string_view value) {
    Write(key, std::string(value));
}

int Save::AddInt(std::string_view key, int amount) {
    // Held across the read and the write, so that two threads adding 1 at once raise the value by
    // 2.
    std::scoped_lock lock(mutex);
    const int sum = SaturatingAdd(GetInt(key), amount);
    SetInt(key, sum);
    return sum;
}

bool Save::GetFlag(std::string_view key) {
    return GetInt(key) == 1;
}

void Save::SetFlag(std::string_view key, bool value) {
    SetInt(key, value ? 1 : 0);
}

std::optional<DateTime> Save::GetDate(std::string_view key) {
    return DateTime::FromBinaryText(GetString(key));
}

void Save::SetDate(std::string_view key, DateTime value) {
    SetString(key, value.ToBinaryText());
}

bool Save::Has(std::string_view key) {
    std::scoped_lock lock(mutex);
    return entries.contains(key);
}

void Save::Delete(std::string_view key) {
    std::scoped_lock lock(mutex);
    const auto found = entries.find(key);
    if (found == entries.end()) return;
    // An empty optional marks the deletion and replaces any pending value for the key. This must
    // come before the erase, which destroys the key that `found` refers to.
    changes[found->first].reset();
    entries.erase(found);
}

void Save::DeleteAll() {
    std::scoped_lock lock(mutex);
    for (const auto& [key, value] : entries) changes[key].reset();
    entries.clear();
}

std::map<std::string, Save::Value> Save::Entries(std::string_view prefix) {
    std::scoped_lock lock(mutex);
    std::map<std::string, Value> matching;
    // Keys sharing a prefix are neighbours in the sorted map, so the walk starts at the first
    // possible one and stops at the first mismatch. An empty prefix matches every key.
    for (auto entry = entries.lower_bound(prefix); entry != entries.end() && entry->first.starts_with(prefix);
         ++entry) {
        matching.insert(*entry);
    }
    return matching;
}

void SaveMemory::Reset(SaveEntries loaded) {
    std::scoped_lock lock(mutex);
    entries = std::move(loaded);
    // Loaded entries count as already stored, so edits pending from before the load are dropped.
    changes.clear();
}

SaveChanges SaveMemory::TakeChanges() {
    std::scoped_lock lock(mutex);
    return std::exchange(changes, {});
}
