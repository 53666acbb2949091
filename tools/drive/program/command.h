#pragma once

#include <string>
#include <vector>

#include "engine/storage/json.h"

// A sub-command of zolvane-drive. Any file of this folder adds its own, by defining one at namespace scope.
class Command {
public:
    struct Option {
        std::string name;  // without the dashes
        std::string help;
        Json fallback;  // a number or a text, and so is the option
        bool required = false;
    };

    // Gets an object with a member for each option, and returns the exit code.
    using Run = int (*)(const Json& options);

    Command(std::string name, std::string help, std::vector<Option> options, Run run);

    static std::vector<const Command*>& All();

    const std::string name;
    const std::string help;
    const std::vector<Option> options;
    const Run run;
};
