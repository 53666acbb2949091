#include "services/local/analytics_file.h"

#include <fstream>

#include "engine/storage/json.h"

AnalyticsFile::AnalyticsFile(std::filesystem::path path, std::uintmax_t maxBytes)
    : path(path), olderPath(path.string() + ".old"), maxBytes(maxBytes) {}

// An event that cannot be written, or would not fit even in an empty file, is dropped: analytics must never stop the
// game, nor fill the device.
void AnalyticsFile::Record(const Json& event) {
    const std::string line = event.Dump() + '\n';
    if (line.size() > maxBytes) return;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (!error && size + line.size() > maxBytes) {
        std::filesystem::rename(path, olderPath, error);
        if (error) return;
    }
    std::ofstream(path, std::ios::app) << line;
}

void AnalyticsFile::Erase() {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    std::filesystem::remove(olderPath, ignored);
}
