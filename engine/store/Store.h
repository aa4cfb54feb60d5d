#pragma once
// The saved-state store: a key-value map kept in one SQLite file.
//
// - One row per key with its kind (integer or text). Values are 32-bit signed integers or texts
//   of any bytes. Keys are case-sensitive.
// - Every write that changes a value is its own committed transaction in WAL mode, so a crash
//   loses at most the write under way and never the file.
// - An in-memory copy answers every read; a write that does not change the value runs no SQL.
// - A file that is not a readable store is moved aside to "<name>.corrupt-YYYYmmdd-HHMMSS" and
//   play goes on from defaults with a fresh file; a folder or file that cannot be written gives
//   an in-memory store. Either way one warning line goes to the log and nothing throws.
// - A file that can be read but not written is loaded and played on; nothing is written back.
// - A write that fails (disk full, file locked by another process) logs one warning and, the
//   first time in a run, posts a PlayerNotice; the value still changes in memory and each later
//   write tries again to write every key changed since the file was last up to date (only
//   those keys, so another process's writes to other keys are kept).
// - After each write to the file the host is told (HostSystem::savedFilesChanged), so that a
//   browser copies the file to the page's lasting storage.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class Store {
public:
    // Opens (creating folders and file as needed) the store kept in `file`. ":memory:" gives an
    // in-memory store. Never fails: see the header comment for what happens to a bad file.
    static std::unique_ptr<Store> open(const std::filesystem::path& file);
    static std::unique_ptr<Store> inMemory();
    // An in-memory store holding the same values as this one (a sandbox: nothing written to it
    // reaches this store or its file).
    std::unique_ptr<Store> copyInMemory() const;

    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // Reads: the default when the key is absent or holds the other kind.
    int getInt(std::string_view key, int def = 0) const;
    std::string getString(std::string_view key, std::string_view def = "") const;
    bool hasKey(std::string_view key) const;

    // Writes replace the value (and the kind) at once.
    void setInt(std::string_view key, int value);
    void setString(std::string_view key, std::string_view value);
    void deleteKey(std::string_view key);
    void deleteAll();

    // True when the values are kept in a file across runs.
    bool persistent() const;
    // The file in use, or ":memory:" for a store that is not persistent.
    const std::filesystem::path& path() const;
    // The warning given when the store was opened (a file moved aside, a fallback to memory), or
    // empty when it opened cleanly. The game can show it to the player.
    const std::string& openNotice() const;

    // Number of SQL statements run for writes since the store was opened (opening itself not
    // counted). Lets tests check that a write which changes nothing stays off the disk.
    std::uint64_t sqlWriteCount() const;
    // Number of keys held.
    std::size_t size() const;
    // Every key with its value (an integer or a text), in key order.
    using Entry = std::pair<std::string, std::variant<int, std::string>>;
    std::vector<Entry> entries() const;

private:
    struct Db;
    using Value = std::variant<int, std::string>;

    Store();
    void write(const std::string& key);
    void erase(const std::string& key);
    void flush(std::string_view what);
    void writeFailed(std::string_view what);

    std::map<std::string, Value, std::less<>> values_;
    std::unique_ptr<Db> db_;
    std::filesystem::path path_;
    std::string notice_;
    std::uint64_t sqlWrites_ = 0;
    // Keys whose value in memory the file does not have yet (after a failed write), and whether
    // an erase-all is among the changes.
    std::set<std::string, std::less<>> pending_;
    bool pendingClear_ = false;
    bool failing_ = false;     // the last write failed and was reported
    bool toldPlayer_ = false;  // the player has been told that progress is not being saved
};

}  // namespace engine
