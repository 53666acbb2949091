/*
 * Stores booleans in the save as integers; a stored value other than 1 reads as false.
 */
#include "publisher_sdk/zph/zph_preferences.h"

#include "engine/storage/save.h"

bool ZphPreferences::GetBool(std::string_view key, bool defaultValue) {
    return Save::GetInt(key, defaultValue ? 1 : 0) == 1;
}

void ZphPreferences::SetBool(std::string_view key, bool value) {
    Save::SetInt(key, value ? 1 : 0);
}
