#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/storage/save_memory.h"

struct sqlite3;
struct sqlite3_stmt;

struct SaveError : std::runtime_error {
    enum class Cause { Damaged, InUse, Disk };

    SaveError(Cause cause, const std::string& message) : std::runtime_error(message), cause(cause) {}

    Cause cause;
};

// An open SQLite file with the save's one table. Every failure throws SaveError.
class SaveTable {
public:
    enum class Access {
        Write,     // creates the file if need be
        Read,      // needs no room on the disk
        ReadAsIs,  // needs no right to write either, but does not see what a crash left in the journal
    };

    SaveTable(const std::string& path, Access access);

    SaveEntries ReadAll();  // also checks the whole file
    void Write(const SaveChanges& changes, bool replaceAll);
    void CopyTo(const std::string& path);

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    Statement Prepare(const char* sql);
    bool Step(const Statement& statement);
    void Execute(const char* sql);
    [[noreturn]] void Fail();

    std::unique_ptr<sqlite3, Closer> connection;
};
