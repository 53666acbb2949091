#pragma once

#include <memory>
#include <string>

// The SQLite file behind `Save`. While it exists, `Save` holds its keys; before and after, `Save` is empty.
class SaveFile {
public:
    // An empty path keeps the save in memory. A damaged file is moved aside, and the copy from the last good launch
    // takes its place. Throws if another process has the file open.
    explicit SaveFile(const std::string& path);
    ~SaveFile();

    // Writes what changed since the last call as one transaction. A failure is logged once, and retried by later calls.
    void Commit();

private:
    struct Database;
    std::unique_ptr<Database> database;
};
