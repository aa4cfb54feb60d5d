// The saved-state loader on fuzzed database rows. The input is a layout choice and rows, one
// per line: "<type><kind><key>=<value>", type i (integer), t (text), b (bytes), r (real) or
// n (null); kind a digit. The rows are written into a save file behind the store's back; the
// store must open it without crashing, load exactly the rows that fit, and keep writing to it.
#include <sqlite3.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Log.h"
#include "engine/store/PlayerNotice.h"
#include "engine/store/Store.h"

namespace {

// The layout the game writes first, then layouts that are not the game's.
const char* const kLayouts[] = {
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL CHECK (kind IN (0, 1)), value);",
    "CREATE TABLE prefs (key TEXT PRIMARY KEY, kind INTEGER, value);",
    "CREATE TABLE prefs (key TEXT, kind INTEGER, value);",
    "CREATE TABLE prefs (key, kind, value, extra);",
    "CREATE TABLE other (a);",
};

std::filesystem::path saveFile() {
    static const std::filesystem::path file = [] {
        std::error_code ec;
        std::filesystem::path dir = std::filesystem::exists("/dev/shm", ec) ? "/dev/shm" : "/tmp";
        dir /= "tiptoe-fuzz-" + std::to_string(getpid());
        std::filesystem::create_directories(dir, ec);
        return dir / "save.db";
    }();
    return file;
}

void removeSave(const std::filesystem::path& file) {
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix, ec);
}

using Value = std::variant<int, std::string>;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view in(reinterpret_cast<const char*>(data), size);
    if (in.empty()) return 0;
    const std::size_t layout = static_cast<unsigned char>(in[0]) % std::size(kLayouts);
    const bool ourId = (static_cast<unsigned char>(in[0]) / std::size(kLayouts)) % 2 == 0;
    in.remove_prefix(1);

    const auto file = saveFile();
    removeSave(file);
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) std::abort();
    sqlite3_exec(db, kLayouts[layout], nullptr, nullptr, nullptr);
    if (ourId) sqlite3_exec(db, "PRAGMA application_id=1414550611;", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3);", -1, &insert,
                       nullptr);

    // What a store that reads the rows faithfully must hold afterwards.
    std::map<std::string, Value, std::less<>> expected;
    while (!in.empty()) {
        const auto nl = in.find('\n');
        std::string_view line = in.substr(0, nl);
        in.remove_prefix(nl == std::string_view::npos ? in.size() : nl + 1);
        if (line.size() < 2) continue;
        const char type = line[0];
        const int kind = line[1] >= '0' && line[1] <= '9' ? line[1] - '0' : static_cast<unsigned char>(line[1]);
        line.remove_prefix(2);
        const auto eq = line.find('=');
        const std::string key(line.substr(0, eq));
        const std::string value(eq == std::string_view::npos ? std::string_view{} : line.substr(eq + 1));
        if (!insert) continue;
        sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(insert, 2, kind);
        long long number = std::strtoll(value.c_str(), nullptr, 10);
        switch (type) {
            case 'i': sqlite3_bind_int64(insert, 3, number); break;
            case 't': sqlite3_bind_text(insert, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT); break;
            case 'b': sqlite3_bind_blob(insert, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT); break;
            case 'r': sqlite3_bind_double(insert, 3, std::strtod(value.c_str(), nullptr)); break;
            default: sqlite3_bind_null(insert, 3); break;
        }
        const bool stored = sqlite3_step(insert) == SQLITE_DONE;  // the game's layout refuses odd kinds
        sqlite3_reset(insert);
        if (!stored) continue;
        expected.erase(key);
        if (kind == 0 && type == 'i' && number >= INT_MIN && number <= INT_MAX)
            expected[key] = static_cast<int>(number);
        else if (kind == 1 && (type == 't' || type == 'b'))
            expected[key] = value;
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);

    engine::Log::clear();
    {
        auto store = engine::Store::open(file);
        if (!store->persistent()) std::abort();  // a bad file is moved aside, never a dead end
        if (layout <= 1 && ourId) {
            // The game's own layout (or one with the same key): every row that fits is read back
            // as it was written.
            if (store->size() != expected.size()) std::abort();
            for (const auto& [key, value] : expected) {
                if (const int* i = std::get_if<int>(&value)) {
                    if (store->getInt(key, *i == 0 ? 1 : 0) != *i) std::abort();
                } else if (store->getString(key, "\x01") != std::get<std::string>(value)) {
                    std::abort();
                }
            }
        } else if (store->size() != 0) {
            std::abort();  // not the game's file: set aside, play starts afresh
        }
        store->setInt("Cash", 7);
        store->setString("nameOfPlayer", "Sam");
    }
    {
        auto again = engine::Store::open(file);
        if (again->getInt("Cash") != 7 || again->getString("nameOfPlayer") != "Sam") std::abort();
    }
    engine::PlayerNotice::clear();
    // Files set aside by the store go with the rest.
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(file.parent_path(), ec)) std::filesystem::remove(e.path(), ec);
    return 0;
}
