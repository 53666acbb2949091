/*
 * Ties the in-memory save to its SQLite file. Construction loads the entries, writes them back in
 * full and then copies the file as a backup; later commits write only the changes, and destruction
 * commits once more. An empty `table` means that the next commit must open the file and write
 * everything, which is the state at launch and after any failure. A marker file on disk carries an
 * unfinished repair over to the next launch.
 */
#include "engine/storage/save_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/log.h"
#include "engine/storage/save_table.h"

namespace fs = std::filesystem;

namespace {

// Keeps other instances of the game off a save. The system lets go of it however the process ends.
class InstanceLock {
public:
    ~InstanceLock() {
        if (file >= 0) close(file);
    }

    // Passes where the lock's file cannot be made, since nothing can be saved there either.
    void Take(const std::string& savePath) {
        // The descriptor is kept, so a second call locks the same open file again, which succeeds.
        // Load and OpenAndWriteAll can therefore both call Lock.
        if (file < 0) file = open((savePath + ".lock").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
        if (file >= 0 && flock(file, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            throw SaveError(SaveError::Cause::InUse, "The game is already running with the save " + savePath);
        }
    }

private:
    int file = -1;
};

bool Exists(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

void MoveAside(const std::string& path) {
    std::string aside = path + ".damaged";
    // Earlier damaged copies are kept: the names run ".damaged", ".damaged-2", ".damaged-3".
    for (int number = 2; Exists(aside); ++number) aside = fmt::format("{}.damaged-{}", path, number);
    // The main file goes last. If the move is cut short, it is still at its old path, so the next
    // launch moves it too, and under the same free name, where it rejoins its journals.
    for (const char* suffix : {"-wal", "-shm", "-journal", ""}) {
        if (Exists(path + suffix)) fs::rename(path + suffix, aside + suffix);
    }
}

// Nothing for a file that SQLite cannot read.
std::optional<SaveEntries> TryRead(const std::string& path) {
    // Only a disk failure leads to the second, read-as-is attempt. Damage ends the loop, and a
    // file in use is reported to the caller instead of being replaced by the backup.
    for (const SaveTable::Access access : {SaveTable::Access::Read, SaveTable::Access::ReadAsIs}) {
        try {
            return SaveTable(path, access).ReadAll();
        } catch (const SaveError& error) {
            if (error.cause == SaveError::Cause::InUse) {
                throw SaveError(error.cause, "Another program is using the save " + path);
            }
            Log::Warning("Reading {}: {}", path, error.what());
            if (error.cause == SaveError::Cause::Damaged) break;
        }
    }
    return std::nullopt;
}

}  // namespace

struct SaveFile::Database {
    explicit Database(const std::string& path) : path(path) {}

    SaveEntries Load() {
        Lock();
        // Must come before the check for a missing file: once the damaged file has been moved
        // aside, its path is empty and would pass for a new save. Whatever does lie there may be
        // half written, so it is moved aside as well.
        if (Exists(repairMark)) {  // a repair was cut short
            damaged = Exists(path);
            return ReadBackup();
        }
        if (!Exists(path)) return {};
        if (auto entries = TryRead(path)) return std::move(*entries);
        damaged = true;
        return ReadBackup();
    }

    // Any failure closes the file, and the next attempt starts afresh with everything that is in memory.
    void Commit() {
        try {
            // Taken before OpenAndWriteAll copies the entries. A write landing in between is then
            // stored twice, which is harmless; in the other order it would be lost.
            const SaveChanges changes = SaveMemory::TakeChanges();
            if (!table) {
                OpenAndWriteAll();
            } else if (!changes.empty()) {
                table->Write(changes, false);
            }
            if (std::exchange(failing, false)) Log::Info("The save is being written again");
        } catch (const std::runtime_error& error) {
            // The changes already taken are gone from memory's list, but their values are still in
            // the entries. Dropping the table makes the next commit write all of those.
            table.reset();
            if (!std::exchange(failing, true)) Log::Error("Cannot write the save {}: {}", path, error.what());
        }
    }

    void KeepBackup() {
        if (!table) return;
        try {
            const std::string draft = backup + ".new";
            // VACUUM INTO refuses a file that already has content, such as a draft left by an
            // interrupted launch. The rename replaces the old backup only once the new one is
            // complete.
            fs::remove(draft);
            table->CopyTo(draft);
            fs::rename(draft, backup);
        } catch (const std::runtime_error& error) {
            Log::Warning("Cannot keep a copy of the save: {}", error.what());
        }
    }

private:
    void Lock() {
        std::error_code error;
        fs::create_directories(fs::path(path).parent_path(), error);
        lock.Take(path);
    }

    SaveEntries ReadBackup() const {
        std::optional<SaveEntries> entries = Exists(backup) ? TryRead(backup) : std::nullopt;
        Log::Error("The save {} is damaged; going on {}", path,
                   entries ? "from the last good launch" : "with a new one");
        return entries.value_or(SaveEntries());
    }

    void OpenAndWriteAll() {
        Lock();
        if (damaged) {
            // The mark exists from before the move until the full rewrite has been committed, so a
            // crash anywhere between sends the next launch to the backup.
            std::ofstream(repairMark).close();
            MoveAside(path);
            // Cleared at once, so that a retry after a failed write does not move the new file
            // aside as well.
            damaged = false;
        }
        const auto entries = Save::Entries();
        table.emplace(path, SaveTable::Access::Write);
        table->Write({entries.begin(), entries.end()}, true);
        fs::remove(repairMark);
    }

    const std::string path;
    const std::string backup = path + ".backup";
    const std::string repairMark = path + ".repairing";
    // Declared before `table` and so destroyed after it: the database is closed before another
    // instance can get the lock.
    InstanceLock lock;
    std::optional<SaveTable> table;
    bool damaged = false;
    bool failing = false;
};

SaveFile::SaveFile(const std::string& path) {
    if (path.empty()) {
        SaveMemory::Reset({});
        return;
    }
    database = std::make_unique<Database>(path);
    SaveMemory::Reset(database->Load());
    // The table is not open yet, so this writes all entries even though Reset left no changes.
    // KeepBackup does nothing if it failed.
    database->Commit();
    database->KeepBackup();
}

SaveFile::~SaveFile() {
    // Must run before Reset, which discards pending changes.
    Commit();
    SaveMemory::Reset({});
}

void SaveFile::Commit() {
    if (database) database->Commit();
}
