#pragma once

#include <string>
#include <string_view>
#include <vector>

struct Curve;
class Json;

// The files that ship with the game, by names such as "data/planes.json". They are found beside the program, in
// assets/ or generated/. A missing or malformed one throws, with the file and the place.
namespace Assets {

bool Exists(std::string_view name);
std::string Path(std::string_view name);
std::string Text(std::string_view name);
std::vector<std::string> List(std::string_view folder);  // the full names of its files ("text/menu.csv"), sorted

// "planes" is data/planes.json, read once in a process.
const Json& Data(std::string_view name);

// A curve written as [[time, value], ...].
Curve ReadCurve(const Json& keys);

}  // namespace Assets
