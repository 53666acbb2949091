/*
 * Builds the settings in layers: the shipped asset first, then, for FromFile, the given file on
 * top through the same Overlay. Only the entries that a file has are touched, and each replaces
 * its predecessor whole.
 */
#include "services/configuration.h"

#include <fstream>
#include <sstream>

#include "engine/storage/assets.h"

namespace {

void Overlay(Configuration& settings, const Json& file) {
    if (!file.IsObject()) file.Reject("a configuration is a JSON object");
    // Replaced, not merged: a file that names a single remote record drops the other shipped ones.
    if (file.Has("remote")) settings.remote = file.At("remote");
    if (file.Has("clockUrl")) settings.clockUrl = file.At("clockUrl").String();
    if (file.Has("communityUrl")) settings.communityUrl = file.At("communityUrl").String();
    if (file.Has("licenseKey")) settings.licenseKey = file.At("licenseKey").String();
    // Cleared first, so an empty object in the file removes the shipped tokens. Without the entry,
    // the loop below adds nothing and they stay.
    if (file.Has("attributionTokens")) settings.attributionTokens.clear();
    for (const auto& [eventName, token] : file["attributionTokens"].Members())
        settings.attributionTokens[eventName] = token.String();
}

}  // namespace

Configuration Configuration::Shipped() {
    Configuration settings;
    Overlay(settings, Assets::Data("configuration"));
    return settings;
}

Configuration Configuration::FromFile(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("Cannot read the configuration " + path);
    std::ostringstream text;
    text << file.rdbuf();

    Configuration settings = Shipped();
    Overlay(settings, Json::Parse(text.str(), path));
    return settings;
}

std::string Configuration::AttributionToken(const std::string& eventName) const {
    const auto found = attributionTokens.find(eventName);
    return found == attributionTokens.end() ? eventName : found->second;
}
