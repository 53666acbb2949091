#pragma once

#include <map>
#include <string>

#include "engine/storage/json.h"

// What differs between installations. See docs/configuration.md.
struct Configuration {
    Json remote;  // {record: {field: value}}
    std::string clockUrl;
    std::string communityUrl;
    std::map<std::string, std::string> attributionTokens;  // by event name
    std::string licenseKey;                                // never log or show it

    static Configuration Shipped();
    // The shipped one, with each top-level entry that the file has in its place. Throws if the file is unreadable.
    static Configuration FromFile(const std::string& path);

    std::string AttributionToken(const std::string& eventName) const;  // the event's own name if it has none
};
