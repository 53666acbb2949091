#pragma once

namespace detail {
void OnShutdown(void (*cleanUp)());
void RunShutdown();  // newest first
}  // namespace detail

// The one T of this launch of the game: made at first use, destroyed with the Engine. Use it in place of a mutable
// static, so that a test can quit the game and start it again in one process. Main thread only.
template <class T>
T& PerLaunch() {
    static T* instance = nullptr;
    if (!instance) [[unlikely]] {
        instance = new T();
        detail::OnShutdown([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}
