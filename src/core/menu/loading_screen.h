#pragma once

#include <string>

#include "engine/scene/component.h"

class Slider;
class Text;

// A bar that fills at a random pace, and a caption with running dots.
class LoadingScreen : public Component {
public:
    Ref<Slider> loadingSlider;  // optional
    Ref<Text> loadingText;
    float updateInterval = 0.5f;
    std::string baseText = "Loading";

private:
    void OnStarted() override;
    Routine RunDots();
};
