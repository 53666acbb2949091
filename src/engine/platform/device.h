#pragma once

#include <string>
#include <string_view>

enum class Haptic { Selection, SoftImpact, LightImpact, MediumImpact, HeavyImpact, Success, Warning, Failure };

// The machine under the game. This base is a silent device without a window, which is what tests run on.
class Device {
public:
    virtual ~Device() = default;

    static Device& Current();
    static void Replace(Device* device);  // null restores the silent one

    // As in "pt", "zh" and "BR", "TW"; the region may be empty.
    virtual std::string Language() const { return "en"; }
    virtual std::string Region() const { return {}; }

    virtual void SetClipboard(const std::string& /*text*/) {}
    virtual void SetTextEntry(bool /*active*/) {}
    virtual void SetTargetFrameRate(int /*framesPerSecond*/) {}

    // Only http and https addresses are opened. Returns whether the browser was asked.
    bool OpenUrl(const std::string& url);

    void Vibrate(Haptic haptic);
    bool hapticsEnabled = true;

protected:
    virtual bool OpenInBrowser(const std::string& /*url*/) { return true; }
    virtual void PlayHaptic(Haptic /*haptic*/) {}
};
