/*
 * Keeps one current device, a silent fallback unless another is set, and filters requests before
 * they reach the overridable hooks.
 */
#include "engine/platform/device.h"

#include <algorithm>

#include "engine/platform/log.h"

namespace {

Device* replacement = nullptr;

bool IsWebAddress(std::string_view url) {
    const bool oneWord = std::ranges::none_of(url, [](unsigned char letter) { return letter <= ' '; });
    return oneWord && (url.starts_with("http://") || url.starts_with("https://"));
}

}  // namespace

Device& Device::Current() {
    static Device silent;
    return replacement ? *replacement : silent;
}

void Device::Replace(Device* device) {
    // Only the pointer is kept, so the device must outlive its use here or be replaced first.
    replacement = device;
}

bool Device::OpenUrl(const std::string& url) {
    if (IsWebAddress(url)) return OpenInBrowser(url);
    Log::Warning("Not opened, since it is no web address: {}", url);
    return false;
}

void Device::Vibrate(Haptic haptic) {
    if (hapticsEnabled) PlayHaptic(haptic);
}
