#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/ref.h"

using Action = std::function<void()>;

// The part of Signal that does not depend on its arguments.
class SignalBase {
public:
    void RemoveAll(const Tracked* owner);
    void Clear() { entries.clear(); }
    bool Empty() const;

protected:
    struct MethodId {
        std::uintptr_t words[2] = {};
        bool operator==(const MethodId&) const = default;
    };
    using Call = void (*)(void* handler, void* arguments);

    template <class Method>
    static MethodId IdOf(Method method) {
        MethodId id;
        static_assert(sizeof method == sizeof id.words);
        std::memcpy(id.words, &method, sizeof method);
        return id;
    }

    void Append(const Tracked* owner, MethodId method, std::shared_ptr<void> handler);
    void Erase(const Tracked* owner, MethodId method);
    bool Holds(const Tracked* owner, MethodId method) const;
    void RaiseAll(Call call, void* arguments);

private:
    struct Entry {
        Ref<const Tracked> owner;
        MethodId method;
        std::shared_ptr<void> handler;
    };
    std::vector<Entry> entries;
};

// A multicast callback. Every handler names an owner and is dropped with it. Handlers run in the order added, over a
// copy of the list, so they may add and remove handlers; one that throws is a fault, and the rest still run.
//
//     GameManager::Instance()->OnGameStart.Add(this, &Spawner::Prepare);
//     button->OnClick.Add(this, [this] { Open(2); });
template <class... Args>
class Signal : public SignalBase {
public:
    using Handler = std::function<void(Args...)>;

    void Add(const Tracked* owner, Handler handler) {
        Append(owner, {}, std::make_shared<Handler>(std::move(handler)));
    }

    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Add(T* owner, Method method) {
        Append(owner, IdOf(method), std::make_shared<Handler>([=](Args... args) { (owner->*method)(args...); }));
    }

    template <class Method>
    void Remove(const Tracked* owner, Method method) {
        Erase(owner, IdOf(method));
    }

    template <class Method>
    bool Contains(const Tracked* owner, Method method) const {
        return Holds(owner, IdOf(method));
    }

    void operator()(Args... args) {
        auto invoke = [&](void* handler) { (*static_cast<Handler*>(handler))(args...); };
        RaiseAll([](void* handler, void* closure) { (*static_cast<decltype(invoke)*>(closure))(handler); }, &invoke);
    }
};
