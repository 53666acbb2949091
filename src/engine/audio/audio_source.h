#pragma once

#include <string>

#include "engine/scene/component.h"

// Plays one clip at a time. Clips are named after their file: "click" is sounds/click.wav. Without an audio device it
// is silent, but still counts as playing for as long as the clip would last.
class AudioSource : public Component {
public:
    struct Settings {
        float volume = 1;
        float pitch = 1;
        bool loop = false;
    };

    void Play(const std::string& clip, Settings settings);
    void Stop();
    bool IsPlaying() const;
    void SetVolume(float volume);

    const std::string& Clip() const { return clip; }
    const Settings& CurrentSettings() const { return settings; }

private:
    void OnDisabled() override { Stop(); }

    std::string clip;
    Settings settings;
    double endTime = 0;
    int voice = -1;
};
