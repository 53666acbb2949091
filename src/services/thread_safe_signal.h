#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

// A multicast callback that may be raised on any thread. Each raise calls a copy of the list taken under the lock, so
// handlers never run under it and may add or remove handlers. Handlers are removed by the owner that added them.
template <class... Args>
class ThreadSafeSignal {
public:
    using Handler = std::function<void(Args...)>;
    using Handlers = std::vector<std::shared_ptr<const Handler>>;

    void Add(const void* owner, Handler handler) {
        const std::scoped_lock lock(mutex);
        entries.push_back({owner, std::make_shared<const Handler>(std::move(handler))});
    }

    void RemoveAll(const void* owner) {
        const std::scoped_lock lock(mutex);
        std::erase_if(entries, [owner](const Entry& entry) { return entry.owner == owner; });
    }

    Handlers Copy() const {
        const std::scoped_lock lock(mutex);
        Handlers copy;
        for (const Entry& entry : entries) copy.push_back(entry.handler);
        return copy;
    }

    void operator()(Args... args) const {
        for (const auto& handler : Copy()) (*handler)(args...);
    }

private:
    struct Entry {
        const void* owner = nullptr;
        std::shared_ptr<const Handler> handler;
    };

    mutable std::mutex mutex;
    std::vector<Entry> entries;
};
