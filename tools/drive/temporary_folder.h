#pragma once

#include <string>

// A new, empty folder that is removed with all its files.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return path; }
    std::string File(const std::string& name) const { return path + '/' + name; }

private:
    std::string path;
};
