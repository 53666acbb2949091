#pragma once

#include <cstdint>
#include <filesystem>

class Json;

// Where analytics events end up.
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;

    virtual void Record(const Json& event) = 0;
    virtual void Erase() = 0;  // the player has withdrawn consent
};

// One event a line, on this device only. A full file becomes "<name>.old", in place of the one before.
class AnalyticsFile : public AnalyticsSink {
public:
    explicit AnalyticsFile(std::filesystem::path path, std::uintmax_t maxBytes = 1 << 20);

    void Record(const Json& event) override;
    void Erase() override;

private:
    std::filesystem::path path;
    std::filesystem::path olderPath;
    std::uintmax_t maxBytes;
};
