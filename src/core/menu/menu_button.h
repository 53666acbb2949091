#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"

class Image;
class Text;

// What a running tutorial asks of a button of the bottom bar, apart from the button's own lock.
enum class TutorialHold { None, Locked, Target };

// A button of the bottom bar. It widens and lights up while its page is shown, and is locked until a level.
class MenuButton : public Component {
public:
    std::vector<Ref<Image>> images;
    Ref<Text> nameText;
    Color selectedColor;
    Color unselectedColor;
    float defaultPreferredWidth = 0;
    Ref<SceneObject> selectedTransform;

    int unlockedLevel = 0;  // a level index
    Ref<SceneObject> lockObj;
    Ref<Text> lockText;
    Ref<SceneObject> transparencyImage;
    std::vector<Ref<SceneObject>> buttonElements;  // hidden while locked

    void LockButton(bool hideUnlockLevel);
    void Unlock();
    // A tutorial's lock lies beside the button's own: the button works when both allow it, and a tutorial's target
    // works whatever the button's own lock says.
    void SetTutorialHold(TutorialHold hold);
    bool IsLocked() const { return locked; }
    void Select();
    void DeSelect();
    void Pressed() { Select(); }

private:
    void OnCreated() override;
    void OnStarted() override;

    void ShowLock(bool locked);
    void ApplyLocks();

    bool locked = false;
    TutorialHold tutorialHold = TutorialHold::None;
    void Animate(Color color, float fromWidth, float toWidth);
};
