/*
 * Wraps one SQLite connection and its key-value table. The constructor opens the file in the way
 * the access mode asks for, ReadAll checks and loads it, Write applies a batch as one transaction,
 * and CopyTo makes a copy. Their SQL runs through Prepare, Step and Execute, which hand errors to
 * Fail; it turns SQLite's code into the SaveError cause by which callers choose between giving up,
 * retrying and using the backup.
 */
#include "engine/storage/save_table.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <cctype>
#include <limits>

#include "engine/math/numbers.h"

namespace {

// Escapes all but letters and digits, so that a '?', '#' or '%' in a path is not read as URI
// syntax: "a b?" becomes "file:a%20b%3F". The loop variable is unsigned because isalnum must not
// be given negative values.
std::string FileUri(const std::string& path) {
    std::string uri = "file:";
    for (const unsigned char letter : path) {
        uri += std::isalnum(letter) ? std::string(1, static_cast<char>(letter)) : fmt::format("%{:02X}", letter);
    }
    return uri;
}

std::string TextAt(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    // The length comes from SQLite, so text with a zero byte inside is kept whole.
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

Save::Value ValueAt(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        // SQLite integers have up to 64 bits, and sqlite3_column_int would silently keep just the
        // low 32.
        case SQLITE_INTEGER: return TruncateToInt(sqlite3_column_double(row, column));
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
        case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();  // that is how SQLite stores it
        default: return TextAt(row, column);
    }
}

void Bind(sqlite3_stmt* statement, int index, int value) {
    sqlite3_bind_int(statement, index, value);
}

void Bind(sqlite3_stmt* statement, int index, float value) {
    sqlite3_bind_double(statement, index, value);
}

void Bind(sqlite3_stmt* statement, int index, const std::string& value) {
    // SQLITE_STATIC means that SQLite does not copy the text, so the caller's string must stay
    // alive and unchanged until the statement has run.
    sqlite3_bind_text(statement, index, value.data(), Count(value), SQLITE_STATIC);
}

}  // namespace

SaveTable::SaveTable(const std::string& path, Access access) {
    const std::string uri = FileUri(path) + (access == Access::ReadAsIs ? "?immutable=1" : "");
    // Only writing may create the file; reading a missing one fails instead of leaving an empty
    // database behind.
    const int mode = SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI | (access == Access::Write ? SQLITE_OPEN_CREATE : 0);
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(uri.c_str(), &opened, mode, nullptr);
    // SQLite usually returns a handle even when opening fails. It is owned before the check
    // because Fail reads the message from it and it still has to be closed.
    connection.reset(opened);
    if (result != SQLITE_OK) Fail();

    if (access == Access::Write) {
        Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
        Execute("CREATE TABLE IF NOT EXISTS save (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    } else {
        // Closing must not fold the journal into a file that may be damaged.
        sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        // With exclusive locking set before the first read, SQLite keeps the journal's index in
        // memory and needs no "-shm" file.
        Execute("PRAGMA locking_mode = EXCLUSIVE");
    }
}

SaveEntries SaveTable::ReadAll() {
    // A sound file gives the single row "ok"; otherwise the row describes the first problem found.
    const Statement check = Prepare("PRAGMA quick_check(1)");
    if (Step(check) && TextAt(check.get(), 0) != "ok") throw SaveError(SaveError::Cause::Damaged, "it is malformed");

    SaveEntries entries;
    const Statement rows = Prepare("SELECT key, value FROM save");
    while (Step(rows)) entries.emplace(TextAt(rows.get(), 0), ValueAt(rows.get(), 1));
    return entries;
}

void SaveTable::Write(const SaveChanges& changes, bool replaceAll) {
    const Statement store = Prepare("INSERT OR REPLACE INTO save VALUES (?1, ?2)");
    const Statement erase = Prepare("DELETE FROM save WHERE key = ?1");
    // Takes the write lock up front, so a competing writer shows up before any row is touched.
    Execute("BEGIN IMMEDIATE");
    try {
        // Inside the transaction, so the old rows survive if a later step fails.
        if (replaceAll) Execute("DELETE FROM save");
        for (const auto& [key, value] : changes) {
            const Statement& statement = value ? store : erase;
            Bind(statement.get(), 1, key);
            if (value) std::visit([&](const auto& typed) { Bind(statement.get(), 2, typed); }, *value);
            Step(statement);
            // A statement that has been stepped accepts no new values until it is reset.
            sqlite3_reset(statement.get());
        }
        Execute("COMMIT");
    } catch (const SaveError&) {
        // Called directly instead of through Execute, so that a failing rollback cannot replace
        // the error being rethrown.
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SaveTable::CopyTo(const std::string& path) {
    const std::string uri = FileUri(path);
    // Includes what is still in the journal, which a plain copy of the main file would miss. The
    // target is taken as a URI because the connection was opened with URIs enabled.
    const Statement copy = Prepare("VACUUM INTO ?1");
    Bind(copy.get(), 1, uri);
    Step(copy);
}

SaveTable::Statement SaveTable::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr) != SQLITE_OK) Fail();
    return Statement(statement);
}

bool SaveTable::Step(const Statement& statement) {
    const int result = sqlite3_step(statement.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE) Fail();
    return result == SQLITE_ROW;
}

void SaveTable::Execute(const char* sql) {
    if (sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail();
}

void SaveTable::Fail() {
    const std::string message = sqlite3_errmsg(connection.get());
    switch (sqlite3_errcode(connection.get())) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        // SQLITE_ERROR is also what a readable database without the `save` table gives when it is
        // queried, so such a file counts as damaged.
        case SQLITE_ERROR: throw SaveError(SaveError::Cause::Damaged, message);
        case SQLITE_BUSY: throw SaveError(SaveError::Cause::InUse, message);
        default: throw SaveError(SaveError::Cause::Disk, message);
    }
}

void SaveTable::Closer::operator()(sqlite3* connection) const {
    // SQLite refuses to close while statements are open. Those here are locals of the methods, so
    // they are finalized first.
    sqlite3_close(connection);
}

void SaveTable::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}
