#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/time/date_time.h"

// The player's save: typed keys, read and written in memory from any thread. All of one frame's writes reach the disk
// as one transaction at the frame's end, so there is nothing to flush. A key of another type reads as the default, as
// does a float that is not finite.
namespace Save {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

int AddInt(std::string_view key, int amount);  // saturates; returns the new value
bool GetFlag(std::string_view key);            // the int is 1
void SetFlag(std::string_view key, bool value);

// A date as the decimal text of its 64-bit form. An unreadable one counts as missing.
std::optional<DateTime> GetDate(std::string_view key);
void SetDate(std::string_view key, DateTime value);

bool Has(std::string_view key);
void Delete(std::string_view key);
void DeleteAll();

using Value = std::variant<int, float, std::string>;
std::map<std::string, Value> Entries(std::string_view prefix = {});

}  // namespace Save
