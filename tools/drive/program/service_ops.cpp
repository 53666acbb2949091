// Requests about the publisher's SDK and the store. "screen" makes either show its real screen.
#include <map>

#include "drive/program/ops.h"

namespace {

// Callers name Outcome themselves, as it cannot be deduced from a braced list. For ads it is an
// optional, so "none" is a known word that maps to an empty value, unlike an unknown word.
template <class Outcome>
Outcome Choose(const Json& word, const std::map<std::string, Outcome>& choices) {
    const auto found = choices.find(word.String());
    // Reject has to leave by throwing, since the next line would otherwise read through end().
    if (found == choices.end()) word.Reject("unknown answer");
    return found->second;
}

// The game's codes ("FR", "ZH-TW") or a device's ("fr", "zh_TW").
void SetLanguage(SimulatedDevice& device, const std::string& code) {
    // "zh_TW" splits at 2 into "zh" and "TW". "fr" has no separator, so the whole code is the
    // language and the region is emptied, not left from an earlier request.
    const std::size_t dash = code.find_first_of("-_");
    device.language = code.substr(0, dash);
    device.region = dash == std::string::npos ? "" : code.substr(dash + 1);
    // Only the language is lowered: "ZH-TW" gives "zh" and "TW". The unsigned char cast keeps
    // std::tolower defined for negative chars.
    for (char& letter : device.language) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
}

void SetServices(Driver& game, const Json& request, Json& /*answer*/) {
    if (request.Has("remote")) game.SetRemote(request["remote"]);
    if (request.Has("consent")) game.SetConsent(request["consent"].Bool());
    if (request.Has("language")) SetLanguage(game.device, request["language"].String());
    if (request.Has("ads")) {
        game.services.ads = Choose<std::optional<AdOutcome>>(request["ads"], {{"reward", AdOutcome::Finished},
                                                                              {"skip", AdOutcome::Skipped},
                                                                              {"fail", AdOutcome::Failed},
                                                                              {"none", std::nullopt},
                                                                              {"screen", AdOutcome::Finished}});
        // "screen" has the same outcome as "reward" and differs only in this flag, which any other
        // accepted word turns off again.
        game.services.showsAdScreen = request["ads"] == "screen";
    }
    if (request.Has("store")) {
        game.services.checkout = Choose<CheckoutOutcome>(request["store"], {{"complete", CheckoutOutcome::Confirmed},
                                                                            {"fail", CheckoutOutcome::Cancelled},
                                                                            {"defer", CheckoutOutcome::Deferred},
                                                                            {"screen", CheckoutOutcome::Confirmed}});
        game.services.showsCheckoutScreen = request["store"] == "screen";
    }
}

void TakeEvents(Driver& game, const Json& /*request*/, Json& answer) {
    // The exchange empties the list as it hands it over, so an event is reported once.
    answer.Set("events", Json::Array(std::exchange(game.services.events, {})));
}

const Ops::Table kOps({
    {"services", SetServices},
    {"events", TakeEvents},
});

}  // namespace
