#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

// The base of everything that a Ref can point at or that can own a handler, a tween or a delayed call.
// Main thread only.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

private:
    friend class Handle;
    std::uint32_t slot;
};

// The untyped part of a Ref: a slot, and the generation that the slot had when the handle was made.
class Handle {
public:
    Handle() = default;
    Handle(const Tracked* target) : slot(target ? target->slot : 0), generation(target ? generations[slot] : 0) {}

    bool Alive() const { return slot != 0 && generations[slot] == generation; }
    bool operator==(const Handle&) const = default;

    [[noreturn]] static void ThrowDead(const std::type_info& pointerType);

private:
    friend class Tracked;
    static std::uint32_t* generations;

    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

// A weak reference. It tests false once its target is gone (at the end of the frame that destroyed it), and using a
// dead or empty one throws. T may be an interface of a Tracked object, and may be incomplete where a Ref is only held.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : pointer(target), handle(AsTracked(target)) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other)
        : Ref(static_cast<T*>(other.Get())) {}

    explicit operator bool() const { return handle.Alive(); }
    T* Get() const { return handle.Alive() ? pointer : nullptr; }
    T* operator->() const {
        if (!handle.Alive()) Handle::ThrowDead(typeid(T*));
        return pointer;
    }
    T& operator*() const { return *operator->(); }

    // The same target as another class, or an empty Ref.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    // Dead and empty references are all equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    static const Tracked* AsTracked(T* target) {
        if constexpr (std::is_base_of_v<Tracked, T>) {
            return target;
        } else {
            if (!target) return nullptr;
            // A cast across to Tracked is slow, and where it lands depends only on the concrete class: the last
            // class met is remembered.
            static const std::type_info* lastClass = nullptr;
            static std::ptrdiff_t lastOffset = 0;
            const std::type_info& concrete = typeid(*target);
            const char* whole = static_cast<const char*>(dynamic_cast<const void*>(target));
            if (&concrete != lastClass) {
                const Tracked* tracked = dynamic_cast<const Tracked*>(target);
                if (!tracked) return nullptr;
                lastOffset = reinterpret_cast<const char*>(tracked) - whole;
                lastClass = &concrete;
            }
            return reinterpret_cast<const Tracked*>(whole + lastOffset);
        }
    }

    T* pointer = nullptr;
    Handle handle;
};
