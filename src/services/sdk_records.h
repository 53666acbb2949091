/*
 * Plain value records passed between the game and the SDK, with defaults that make a partly filled
 * one valid.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/storage/json.h"

// What the game and the publisher's SDK hand each other. A context is a JSON object.

struct PelloryInitCallbackResult {
    // The flags start false, so a result that nobody filled in grants no consent.
    bool AdsConsentGranted = false;
    bool AnalyticsConsentGranted = false;
    bool IsEmbargoCountry = false;
    bool IsAnalyticsEnforcementEnabled = false;
    std::string CountryCode;
};

enum class AnalyticsProvider { KestrixAnalytics, GameAnalytics, FirebaseAnalytics, Adjust };

struct GameStartedParameters {
    std::string level;
    // Starts as an empty object and not as null, so a caller with nothing to add can leave it
    // alone.
    Json eventContextProperties = Json::Object();
};

struct GameFinishedParameters {
    std::string level;
    std::string levelDefinitionID = "level";
    bool status = false;  // true for a win
    float score = 0;
    Json eventContextProperties = Json::Object();
    std::optional<std::int64_t> gameDuration;  // milliseconds, filled in by the SDK
};

enum class TransactionType { In, Out };

struct ItemTransactionInfo {
    enum class Type { soft_currency, hard_currency, consumable, persistent, other, unknown };

    std::string itemName;
    Type itemType = Type::soft_currency;
};

struct ItemTransactionParameters {
    ItemTransactionInfo item;
    double nbUnits = 0;
    TransactionType transactionType = TransactionType::In;
    std::string level;
    // Unset means that the balance is not known, which differs from a balance of 0.
    std::optional<double> balance;
    std::string placement;
    std::optional<std::string> subPlacement;
    Json eventContextProperties = Json::Object();
};
