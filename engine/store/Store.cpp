#include "engine/store/Store.h"

#include <sqlite3.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <fmt/format.h>
#include <system_error>

#include "engine/core/HostSystem.h"
#include "engine/core/Log.h"
#include "engine/store/PlayerNotice.h"

namespace engine {
namespace {

constexpr const char* kMemoryName = ":memory:";
// "TPTS" in the file header marks a file made by this store.
constexpr int kApplicationId = 0x54505453;
constexpr int kSchemaVersion = 1;
constexpr int kKindInt = 0;
constexpr int kKindText = 1;
// Another process holding the write lock (a second copy of the game) makes a write wait this
// long before it counts as failed; the frame must not stall for longer.
constexpr int kBusyTimeoutMs = 100;

// Durability: every write commits on its own in WAL mode with synchronous=FULL, so the WAL is
// synced at each commit. A killed process would keep its committed writes even with NORMAL (the
// frames are in the OS page cache once the commit returns), but a power cut with NORMAL can drop
// the last few commits; FULL loses at most the write under way. The cost is one fsync per write
// that changes a value; writes that change nothing never reach SQLite (the daily reward writes a
// key every frame), and the changing ones come at player actions, not per frame.
constexpr const char* kSetup = "PRAGMA synchronous=FULL;";

enum class OpenResult { Ok, ReadOnly, Corrupt, Unusable };

// The tables and indexes of a save file, as sqlite_master lists them, and the columns of prefs
// with their primary-key position. Anything else (a hand-made table without its key, a trigger)
// is not a file this game wrote, whatever its application id says.
constexpr const char* kLayoutSql =
    "SELECT group_concat(entry, ';') FROM (SELECT type || ' ' || name || ' ' || tbl_name AS entry"
    " FROM sqlite_master ORDER BY type, name);";
constexpr const char* kLayout = "index sqlite_autoindex_prefs_1 prefs;table prefs prefs";
constexpr const char* kColumnsSql =
    "SELECT group_concat(name || ':' || pk, ',') FROM (SELECT name, pk FROM pragma_table_info('prefs') ORDER BY cid);";
constexpr const char* kColumns = "key:1,kind:0,value:0";

bool isCorruption(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

std::string localStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    if (!localtime_r(&now, &tm)) return "00000000-000000";
    char buf[32];
    if (std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm) == 0) return "00000000-000000";
    return buf;
}

// Binds a text that may come from a default-constructed view (null data): SQLite would store
// NULL for a null pointer, so an empty text is bound explicitly.
int bindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    static const char empty[] = "";
    const char* data = text.data() ? text.data() : empty;
    return sqlite3_bind_text64(stmt, index, data, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// Removes a save file this run created and could not set up (a full disk leaves it empty), with
// the log and index SQLite may have put beside it.
void removeCreatedFile(const std::filesystem::path& file) {
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::filesystem::path f = file;
        f += suffix;
        std::filesystem::remove(f, ec);
    }
}

// "file:" + the path, escaped, asking SQLite to read the file as one that cannot change.
std::string immutableUri(const std::filesystem::path& file) {
    std::string out = "file:";
    for (const char c : std::filesystem::absolute(file).string()) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '/' || c == '.' || c == '-' || c == '_' || c == '~') out += c;
        else out += fmt::format("%{:02X}", u);
    }
    return out + "?immutable=1";
}

std::string columnText(sqlite3_stmt* stmt, int column) {
    const auto* data = static_cast<const char*>(sqlite3_column_blob(stmt, column));
    const int size = sqlite3_column_bytes(stmt, column);
    if (!data || size <= 0) return {};
    return std::string(data, static_cast<std::size_t>(size));
}

}  // namespace

struct Store::Db {
    sqlite3* handle = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* removeAll = nullptr;
    std::string error;  // why the last open step failed
    int skippedRows = 0;
    bool readOnly = false;  // the file can be read but not written

    ~Db() { close(); }

    void close() {
        sqlite3_finalize(upsert);
        sqlite3_finalize(remove);
        sqlite3_finalize(removeAll);
        upsert = remove = removeAll = nullptr;
        if (handle) sqlite3_close_v2(handle);
        handle = nullptr;
    }

    std::string lastError() const { return handle ? sqlite3_errmsg(handle) : "out of memory"; }

    // Runs a statement and returns its single text result (or empty). Sets `rc` to the outcome.
    std::string scalar(const char* sql, int& rc) {
        sqlite3_stmt* stmt = nullptr;
        rc = sqlite3_prepare_v2(handle, sql, -1, &stmt, nullptr);
        std::string out;
        if (rc == SQLITE_OK) {
            rc = sqlite3_step(stmt);
            if (rc == SQLITE_ROW) {
                out = columnText(stmt, 0);
                rc = SQLITE_OK;
            } else if (rc == SQLITE_DONE) {
                rc = SQLITE_OK;
            }
        }
        if (rc != SQLITE_OK) error = lastError();
        sqlite3_finalize(stmt);
        return out;
    }

    int exec(const char* sql) {
        const int rc = sqlite3_exec(handle, sql, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) error = lastError();
        return rc;
    }

    OpenResult fail(int rc) { return isCorruption(rc) ? OpenResult::Corrupt : OpenResult::Unusable; }

    OpenResult open(const std::filesystem::path& file, std::map<std::string, Value, std::less<>>& values) {
        int rc = sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) {
            error = lastError();
            return fail(rc);
        }
        if (sqlite3_db_readonly(handle, "main") == 1) {
            // Opened again as read-only from the start, so SQLite reads it without trying to
            // set up anything beside it for writing.
            close();
            readOnly = true;
            rc = sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr);
            if (rc == SQLITE_OK) {
                // A file in WAL mode needs its shared-memory index beside it; where that cannot
                // be made (the folder is read-only too), the file is read as one that cannot change.
                int probe = SQLITE_OK;
                scalar("PRAGMA schema_version;", probe);
                const int primary = probe & 0xff;
                if (primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN) {
                    close();
                    rc = sqlite3_open_v2(immutableUri(file).c_str(), &handle, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                                         nullptr);
                }
            }
            if (rc != SQLITE_OK) {
                error = "the file is read-only and cannot be read: " + lastError();
                return OpenResult::Unusable;
            }
        }
        sqlite3_extended_result_codes(handle, 1);
        sqlite3_busy_timeout(handle, kBusyTimeoutMs);
        // Only reads until the file is known to be ours: someone else's database is left as it was.
        const std::string check = scalar("PRAGMA quick_check;", rc);
        if (rc != SQLITE_OK) return fail(rc);
        if (check != "ok") {
            error = "damaged: " + check.substr(0, 200);
            return OpenResult::Corrupt;
        }
        const std::string appId = scalar("PRAGMA application_id;", rc);
        if (rc != SQLITE_OK) return fail(rc);
        const std::string tables = scalar("SELECT count(*) FROM sqlite_master;", rc);
        if (rc != SQLITE_OK) return fail(rc);

        const bool fresh = tables == "0" && appId == "0";
        if (!fresh && appId != std::to_string(kApplicationId)) {
            error = "it was not written by this game";
            return OpenResult::Corrupt;
        }
        if (!fresh) {
            const std::string layout = scalar(kLayoutSql, rc);
            if (rc != SQLITE_OK) return fail(rc);
            const std::string columns = scalar(kColumnsSql, rc);
            if (rc != SQLITE_OK) return fail(rc);
            if (layout != kLayout || columns != kColumns) {
                error = "its tables are not the ones this game writes";
                return OpenResult::Corrupt;
            }
        }
        if (readOnly) {
            if (fresh) return OpenResult::ReadOnly;
            const OpenResult read = readRows(values);
            return read == OpenResult::Ok ? OpenResult::ReadOnly : read;
        }

        const std::string mode = scalar("PRAGMA journal_mode=WAL;", rc);
        if (rc != SQLITE_OK) return fail(rc);
        if (mode != "wal") {
            error = "cannot use a write-ahead log there";
            return OpenResult::Unusable;
        }
        if ((rc = exec(kSetup)) != SQLITE_OK) return fail(rc);
        if (fresh) {
            const std::string create = fmt::format(
                "BEGIN IMMEDIATE;"
                "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL,"
                " kind INTEGER NOT NULL CHECK (kind IN ({}, {})), value);"
                "PRAGMA application_id={}; PRAGMA user_version={}; COMMIT;",
                kKindInt, kKindText, kApplicationId, kSchemaVersion);
            if ((rc = exec(create.c_str())) != SQLITE_OK) {
                sqlite3_exec(handle, "ROLLBACK;", nullptr, nullptr, nullptr);
                return fail(rc);
            }
        }

        if (const OpenResult read = readRows(values); read != OpenResult::Ok) return read;

        const char* upsertSql = "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3);";
        if ((rc = sqlite3_prepare_v3(handle, upsertSql, -1, SQLITE_PREPARE_PERSISTENT, &upsert, nullptr)) ||
            (rc = sqlite3_prepare_v3(handle, "DELETE FROM prefs WHERE key = ?1;", -1, SQLITE_PREPARE_PERSISTENT,
                                     &remove, nullptr)) ||
            (rc = sqlite3_prepare_v3(handle, "DELETE FROM prefs;", -1, SQLITE_PREPARE_PERSISTENT, &removeAll,
                                     nullptr))) {
            error = lastError();
            values.clear();
            return fail(rc);
        }
        return OpenResult::Ok;
    }

    OpenResult readRows(std::map<std::string, Value, std::less<>>& values) {
        sqlite3_stmt* select = nullptr;
        int rc = sqlite3_prepare_v2(handle, "SELECT key, kind, value FROM prefs;", -1, &select, nullptr);
        if (rc != SQLITE_OK) {
            error = "unexpected layout: " + lastError();
            sqlite3_finalize(select);
            return OpenResult::Corrupt;
        }
        while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
            const int kind = sqlite3_column_int(select, 1);
            const int type = sqlite3_column_type(select, 2);
            std::string key = columnText(select, 0);
            if (kind == kKindInt && type == SQLITE_INTEGER) {
                const sqlite3_int64 v = sqlite3_column_int64(select, 2);
                if (v >= INT_MIN && v <= INT_MAX) {
                    values.insert_or_assign(std::move(key), Value{static_cast<int>(v)});
                    continue;
                }
            } else if (kind == kKindText && (type == SQLITE_TEXT || type == SQLITE_BLOB)) {
                values.insert_or_assign(std::move(key), Value{columnText(select, 2)});
                continue;
            }
            ++skippedRows;
        }
        sqlite3_finalize(select);
        if (rc != SQLITE_DONE) {
            error = lastError();
            values.clear();
            return fail(rc);
        }
        return OpenResult::Ok;
    }

    // Runs a prepared write statement once and resets it.
    bool step(sqlite3_stmt* stmt) {
        const int rc = sqlite3_step(stmt);
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        if (rc != SQLITE_DONE) {
            error = lastError();
            return false;
        }
        return true;
    }

    bool put(const std::string& key, const Value& value) {
        bindText(upsert, 1, key);
        if (const int* i = std::get_if<int>(&value)) {
            sqlite3_bind_int(upsert, 2, kKindInt);
            sqlite3_bind_int(upsert, 3, *i);
        } else {
            sqlite3_bind_int(upsert, 2, kKindText);
            bindText(upsert, 3, std::get<std::string>(value));
        }
        return step(upsert);
    }

    bool drop(const std::string& key) {
        bindText(remove, 1, key);
        return step(remove);
    }
};

Store::Store() : path_(kMemoryName) {}
Store::~Store() = default;

std::unique_ptr<Store> Store::inMemory() { return std::unique_ptr<Store>(new Store()); }

std::unique_ptr<Store> Store::copyInMemory() const {
    auto copy = inMemory();
    copy->values_ = values_;
    return copy;
}

std::unique_ptr<Store> Store::open(const std::filesystem::path& file) {
    if (file.empty() || file == kMemoryName) return inMemory();
    auto store = inMemory();
    bool created = false;  // set once this run has made the file
    auto fallBack = [&](const std::string& why) {
        store->values_.clear();
        store->db_.reset();
        store->path_ = kMemoryName;
        if (created) removeCreatedFile(file);
        store->notice_ = fmt::format("saved state: cannot write {} ({}); progress will not be kept after this run",
                                     file.string(), why);
        Log::warn(store->notice_);
        PlayerNotice::post("Progress will not be kept after this run: the save file cannot be written");
        return std::move(store);
    };

    std::error_code ec;
    const auto folder = file.parent_path();
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, ec);
        if (ec) return fallBack("cannot create the folder: " + ec.message());
    }
    const auto type = std::filesystem::status(file, ec).type();
    if (type == std::filesystem::file_type::directory) return fallBack("it is a folder");
    if (type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::regular)
        return fallBack("it is not a regular file");

    created = type == std::filesystem::file_type::not_found;
    auto db = std::make_unique<Db>();
    OpenResult result = db->open(file, store->values_);
    if (result == OpenResult::Corrupt && db->readOnly) {
        // Not ours and not writable: left exactly as it is.
        return fallBack("it is read-only and not a readable save file: " + db->error);
    }
    if (result == OpenResult::ReadOnly) {
        // Play goes on with the progress in the file; nothing is written back.
        store->notice_ = fmt::format(
            "saved state: {} is read-only; playing on with the progress in it, but progress will not be kept",
            file.string());
        Log::warn(store->notice_);
        PlayerNotice::post("Progress will not be kept: the save file is read-only");
        if (db->skippedRows > 0)
            Log::warn(fmt::format("saved state: ignored {} unreadable entr{} in {}", db->skippedRows,
                                  db->skippedRows == 1 ? "y" : "ies", file.string()));
        return store;
    }
    if (result == OpenResult::Corrupt) {
        const std::string why = db->error;
        db.reset();
        store->values_.clear();
        std::string aside = file.filename().string() + ".corrupt-" + localStamp();
        for (int n = 1; std::filesystem::exists(file.parent_path() / aside, ec) && n < 1000; ++n)
            aside = file.filename().string() + ".corrupt-" + localStamp() + "-" + std::to_string(n);
        const auto target = file.parent_path() / aside;
        std::filesystem::rename(file, target, ec);
        if (ec) return fallBack("it is not a readable save file (" + why + ") and cannot be moved aside: " + ec.message());
        // A log or index left beside the bad file belongs to it, not to the fresh one.
        for (const char* suffix : {"-wal", "-shm"}) {
            std::filesystem::path side = file;
            side += suffix;
            std::error_code sideEc;
            if (std::filesystem::exists(side, sideEc)) {
                auto sideTarget = target;
                sideTarget += suffix;
                std::filesystem::rename(side, sideTarget, sideEc);
                if (sideEc) std::filesystem::remove(side, sideEc);
            }
        }
        created = true;
        db = std::make_unique<Db>();
        result = db->open(file, store->values_);
        if (result != OpenResult::Ok) return fallBack(db->error);
        store->notice_ = fmt::format(
            "saved state: {} is not a readable save file ({}); moved it to {} and starting from defaults",
            file.string(), why, aside);
        Log::warn(store->notice_);
        PlayerNotice::post("The save file could not be read: it was set aside and the game starts afresh");
    } else if (result == OpenResult::Unusable) {
        return fallBack(db->error);
    }
    if (db->skippedRows > 0) {
        store->notice_ = fmt::format("saved state: ignored {} unreadable entr{} in {}", db->skippedRows,
                                     db->skippedRows == 1 ? "y" : "ies", file.string());
        Log::warn(store->notice_);
    }
    store->db_ = std::move(db);
    store->path_ = file;
    HostSystem::savedFilesChanged();  // a new or moved-aside file
    return store;
}

int Store::getInt(std::string_view key, int def) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return def;
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : def;
}

std::string Store::getString(std::string_view key, std::string_view def) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return std::string(def);
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(def);
}

bool Store::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Store::setInt(std::string_view key, int value) {
    auto it = values_.find(key);
    if (it != values_.end()) {
        if (const int* old = std::get_if<int>(&it->second); old && *old == value) return;
        it->second = value;
    } else {
        it = values_.emplace(std::string(key), value).first;
    }
    write(it->first);
}

void Store::setString(std::string_view key, std::string_view value) {
    auto it = values_.find(key);
    if (it != values_.end()) {
        if (const std::string* old = std::get_if<std::string>(&it->second); old && *old == value) return;
        it->second = std::string(value);
    } else {
        it = values_.emplace(std::string(key), std::string(value)).first;
    }
    write(it->first);
}

void Store::deleteKey(std::string_view key) {
    const auto it = values_.find(key);
    if (it == values_.end()) return;
    const std::string name = it->first;
    values_.erase(it);
    erase(name);
}

void Store::deleteAll() {
    const bool leftovers = db_ && db_->skippedRows > 0;
    if (values_.empty() && !leftovers) return;
    values_.clear();
    if (!db_) return;
    pending_.clear();
    pendingClear_ = true;
    flush("erase all");
}

void Store::write(const std::string& key) {
    if (!db_) return;
    pending_.insert(key);
    flush(key);
}

void Store::erase(const std::string& key) { write(key); }

// Brings the file up to date with the keys changed in memory since its last good write: one
// statement for one change, one transaction when earlier writes failed. Only those keys are
// touched, so what another copy of the game wrote meanwhile to other keys stays.
void Store::flush(std::string_view what) {
    ++sqlWrites_;
    auto putOrDrop = [&](const std::string& key) {
        const auto it = values_.find(key);
        return it == values_.end() ? db_->drop(key) : db_->put(key, it->second);
    };
    bool ok = true;
    if (pending_.size() + (pendingClear_ ? 1 : 0) == 1) {
        ok = pendingClear_ ? db_->step(db_->removeAll) : putOrDrop(*pending_.begin());
    } else {
        ok = db_->exec("BEGIN IMMEDIATE;") == SQLITE_OK;
        if (ok) {
            if (pendingClear_) ok = db_->step(db_->removeAll);
            for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) ok = putOrDrop(*it);
            if (ok) ok = db_->exec("COMMIT;") == SQLITE_OK;
            if (!ok) sqlite3_exec(db_->handle, "ROLLBACK;", nullptr, nullptr, nullptr);
        }
    }
    HostSystem::savedFilesChanged();
    if (!ok) {
        writeFailed(what);
        return;
    }
    if (pendingClear_) db_->skippedRows = 0;
    pending_.clear();
    pendingClear_ = false;
    if (failing_) {
        failing_ = false;
        Log::info(fmt::format("saved state: writing to {} works again", path_.string()));
    }
}

void Store::writeFailed(std::string_view what) {
    if (failing_) return;  // already reported; stay quiet until a write succeeds again
    failing_ = true;
    Log::warn(fmt::format("saved state: could not write \"{}\" to {} ({}); the value is kept for this run",
                          what, path_.string(), db_->error));
    if (!toldPlayer_) {
        toldPlayer_ = true;
        PlayerNotice::post("Progress is not being saved: the save file cannot be written just now");
    }
}

bool Store::persistent() const { return db_ != nullptr; }
const std::filesystem::path& Store::path() const { return path_; }
const std::string& Store::openNotice() const { return notice_; }
std::uint64_t Store::sqlWriteCount() const { return sqlWrites_; }
std::size_t Store::size() const { return values_.size(); }

std::vector<Store::Entry> Store::entries() const { return {values_.begin(), values_.end()}; }

}  // namespace engine
