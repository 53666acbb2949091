/*
 * Plays one game on requests read from standard input, keeping the same Driver for the whole loop
 * so that each request acts on the state the earlier ones left.
 */
#include <iostream>

#include "drive/program/command.h"
#include "drive/program/ops.h"

namespace {

int Serve(const Json& options) {
    Driver game({.savePath = options["save"].String(), .seed = static_cast<std::uint64_t>(options["seed"].Int64())});
    for (std::string line; std::getline(std::cin, line);) {
        // std::endl flushes, so a client on a pipe gets its answer before it sends more.
        if (!line.empty()) std::cout << Ops::Answer(game, line).Dump() << std::endl;
    }
    return 0;
}

const Command kServe("serve", "Answers one JSON request a line, until the input ends",
                     {{"save", "The save to play on; a temporary one if left out", ""},
                      {"seed", "The same seed and requests give the same game", 1}},
                     Serve);

}  // namespace
