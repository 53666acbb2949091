/*
 * Turns each registered command into a subcommand, parses the arguments into one object of values
 * per command, and runs the chosen command with its own object. The command's result is the exit
 * code; an exception is printed and gives 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "drive/program/command.h"

namespace {

void Declare(CLI::App& parser, const Command::Option& option, Json& values) {
    values.Set(option.name, option.fallback);
    // Parsing calls this after Declare has returned, so `option` and `values` must outlive it; a
    // std::map keeps its elements in place as others are added.
    const auto store = [&](const auto& value) { values.Set(option.name, value); };
    const std::string flag = "--" + option.name;
    CLI::Option* declared = option.fallback.IsString() ? parser.add_option_function<std::string>(flag, store)
                                                       : parser.add_option_function<double>(flag, store);
    declared->description(option.help)->required(option.required);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        CLI::App app("Plays Zolvane from outside, in simulated time.", "zolvane-drive");
        app.require_subcommand(1);
        std::map<std::string, Json> values;
        for (const Command* command : Command::All()) {
            CLI::App& parser = *app.add_subcommand(command->name, command->help);
            for (const Command::Option& option : command->options) Declare(parser, option, values[command->name]);
        }
        // On a parse error or a call for help, this macro returns from main.
        CLI11_PARSE(app, argc, argv);

        for (const Command* command : Command::All()) {
            if (app.got_subcommand(command->name)) return command->run(values[command->name]);
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "zolvane-drive: {}\n", error.what());
    }
    return 1;
}
