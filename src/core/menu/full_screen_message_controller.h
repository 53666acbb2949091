#pragma once

#include <string>

#include "core/singleton.h"

class Text;

// The overlay that blocks the screen while the store works.
class FullScreenMessageController : public Singleton<FullScreenMessageController> {
public:
    Ref<SceneObject> messagePanel;
    Ref<Text> messageText;
    Ref<SceneObject> loadingImage;

    void EnableFullScreenMessage();  // with the spinner
    void EnableFullScreenMessage(const std::string& message);
    void DisableFullScreenMessage();

private:
    void Show(bool spinner, bool message);
};
