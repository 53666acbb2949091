#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace Kestrix::Distribution {

// For developers: L shows the next language, O the longest translation of every text.
class LocalizationDebugger : public Component {
public:
    bool longestStringModeEnabled = false;

private:
    void OnCreated() override;
    void Update() override;

    int _forcedIndex = -1;
    std::vector<std::string> _languageCodes;
};

namespace Demo {

struct LocalizationTest {
    static void SwitchLanguage(std::string_view languageCode);
};

}  // namespace Demo
}  // namespace Kestrix::Distribution
