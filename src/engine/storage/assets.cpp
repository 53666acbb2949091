/*
 * Finds shipped files under two root folders and reads them as text, folder listings, parsed JSON
 * or curves. Every lookup by name goes through Locate, which takes the first root that has the
 * file. Data keeps what it parses for the life of the process.
 */
#include "engine/storage/assets.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>

#include "engine/math/curve.h"
#include "engine/storage/json.h"

namespace fs = std::filesystem;

namespace {

const std::vector<fs::path>& Roots() {
    // Taken from the executable, not the working directory: /opt/game/bin/game gives /opt/game.
    static const fs::path base = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    static const std::vector<fs::path> roots = {base / "assets", base / "generated"};
    return roots;
}

std::optional<fs::path> Locate(std::string_view name) {
    for (const fs::path& root : Roots()) {
        // With an error code, a path that cannot be examined counts as absent instead of throwing.
        std::error_code error;
        if (fs::exists(root / name, error)) return root / name;
    }
    return std::nullopt;
}

}  // namespace

bool Assets::Exists(std::string_view name) {
    return Locate(name).has_value();
}

std::string Assets::Path(std::string_view name) {
    if (const auto path = Locate(name)) return *path;
    throw std::runtime_error(fmt::format("{}: no such file in {}", name, Roots().front().string()));
}

std::string Assets::Text(std::string_view name) {
    const std::ifstream file(Path(name), std::ios::binary);
    if (!file) throw std::runtime_error(fmt::format("{}: cannot be read", Path(name)));
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

std::vector<std::string> Assets::List(std::string_view folder) {
    // The set sorts the names and merges a file present in both roots into one entry. A missing
    // folder adds nothing.
    std::set<std::string> names;
    for (const fs::path& root : Roots()) {
        std::error_code error;
        for (const fs::directory_entry& entry : fs::directory_iterator(root / folder, error)) {
            if (entry.is_regular_file()) names.insert(fs::path(folder) / entry.path().filename());
        }
    }
    return {names.begin(), names.end()};
}

const Json& Assets::Data(std::string_view name) {
    static std::mutex mutex;
    static std::map<std::string, Json, std::less<>> parsed;
    // Held during the parse too, so two threads never parse the same file twice. Map nodes don't
    // move, so returned references stay valid; a failed parse stores nothing and is tried again.
    std::scoped_lock lock(mutex);
    if (const auto found = parsed.find(name); found != parsed.end()) return found->second;
    const std::string file = fmt::format("data/{}.json", name);
    return parsed.emplace(name, Json::Parse(Text(file), file)).first->second;
}

Curve Assets::ReadCurve(const Json& keys) {
    if (!keys.IsArray()) keys.Reject("expected a curve: [[time, value], ...]");
    Curve curve;
    for (const Json& key : keys.Items()) {
        // Also catches an item that is no array, since its Items() is empty.
        if (key.Items().size() != 2) key.Reject("expected [time, value]");
        const float time = key.At(0).Float();
        // Equal times pass: 0, 0.5, 0.5 is accepted, while 1, 0.5 is rejected.
        if (!curve.keys.empty() && time < curve.keys.back().time) key.Reject("the times of a curve must rise");
        curve.keys.push_back({time, key.At(1).Float()});
    }
    return curve;
}
