/*
 * Commands list themselves as they are constructed, in a function-local static that exists
 * whichever file initialises first.
 */
#include "drive/program/command.h"

Command::Command(std::string name, std::string help, std::vector<Option> options, Run run)
    : name(std::move(name)), help(std::move(help)), options(std::move(options)), run(run) {
    All().push_back(this);
}

std::vector<const Command*>& Command::All() {
    static std::vector<const Command*> commands;
    return commands;
}
