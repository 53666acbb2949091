// The identifier forms of the names that go into reports.

#include <locale>

#include "core/analytics/event_manager.h"

namespace {

using Utf8 = std::codecvt<wchar_t, char, std::mbstate_t>;

// Knows the letters and cases of every script, whatever the device's language.
const std::locale& Unicode() {
    // Built once, on first use; the constructor throws if the system has no locale of this name.
    static const std::locale locale("C.UTF-8");
    return locale;
}

// Stops at the first byte that is not UTF-8.
std::wstring LowerCaseLetters(std::string_view text) {
    // One slot per byte is enough, since no character gives more wide letters than it takes bytes
    // in UTF-8.
    std::wstring letters(text.size(), 0);
    std::mbstate_t state{};
    const char* read = nullptr;
    wchar_t* end = letters.data();
    std::use_facet<Utf8>(Unicode()).in(state, text.data(), text.data() + text.size(), read, letters.data(),
                                       letters.data() + letters.size(), end);
    letters.resize(end - letters.data());
    for (wchar_t& letter : letters) letter = std::tolower(letter, Unicode());
    return letters;
}

void Append(std::string& text, wchar_t letter) {
    char bytes[8];
    std::mbstate_t state{};
    const wchar_t* read = nullptr;
    char* end = bytes;
    std::use_facet<Utf8>(Unicode()).out(state, &letter, &letter + 1, read, bytes, std::end(bytes), end);
    text.append(bytes, end);
}

}  // namespace

std::string EventManager::ToEventId(std::string_view displayName, std::string_view replace) {
    std::string_view separator = replace.empty() ? "." : replace;
    std::string id;
    bool betweenWords = false;
    for (wchar_t letter : LowerCaseLetters(displayName)) {
        if (!std::isalnum(letter, Unicode())) {
            // Noted only once the id has begun, so leading marks leave nothing. The separator
            // waits for the next letter, so a run of marks gives one and trailing marks give none:
            // " Fire -- Wall!" with "." becomes "fire.wall".
            betweenWords = !id.empty();
            continue;
        }
        if (std::exchange(betweenWords, false)) id += separator;
        Append(id, letter);
    }
    return id;
}

std::string EventManager::SanitizeSkillId(std::string_view skillId) {
    constexpr std::wstring_view kReplaced = L" çğıöşü";
    constexpr std::wstring_view kReplacements = L"_cgiosu";
    // Only an empty input gives this; one whose letters are all dropped gives an empty id.
    if (skillId.empty()) return "unknown";

    std::string id;
    for (wchar_t letter : LowerCaseLetters(skillId)) {
        // The two tables pair up by position, so they must keep the same length and order. "Ateş
        // Topu-2" becomes "ates_topu2": ş turns into s, the space into _, and the hyphen is
        // dropped below.
        if (std::size_t at = kReplaced.find(letter); at != kReplaced.npos) letter = kReplacements[at];
        bool kept = (letter >= 'a' && letter <= 'z') || (letter >= '0' && letter <= '9') || letter == '_';
        if (kept) id += static_cast<char>(letter);
    }
    return id;
}
