// Synthesises all of the game's sounds and music. The build runs it; every run writes the same files.
#include <iostream>
#include <string>

#include "clips.h"
#include "song.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: zolvane-synth OUT_DIR\n";
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder);
        synth::SaveClips(folder);
        int number = 0;
        for (const synth::Song& song : synth::Songs()) {
            synth::Perform(song).Save(folder / ("music_" + std::to_string(++number) + ".wav"));
        }
    } catch (const std::exception& error) {
        std::cerr << "zolvane-synth: " << error.what() << '\n';
        return 1;
    }
}
