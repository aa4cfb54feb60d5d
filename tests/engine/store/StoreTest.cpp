/*
 * Exercises Store from the outside: one Store writes, and a second one opened on the same path
 * shows what really reached the disk, since the first also answers from values it could not write.
 * Trouble comes from hand-made files, raw SQL over a second connection, and FaultyVfs. Log and
 * PlayerNotice are shared by all tests in the process, so a test clears them before it counts
 * their entries. Inner scopes and reset() close a store before its file is compared, damaged or
 * reopened.
 */
#include "engine/store/Store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <climits>
#include <regex>

#include "engine/core/Log.h"
#include "engine/store/PlayerNotice.h"
#include "tests/engine/store/FaultyVfs.h"
#include "tests/engine/store/TempDir.h"

using engine::Log;
using engine::PlayerNotice;
using engine::Store;
using testutil::TempDir;

namespace {

// The files in `dir`, leaving out SQLite's open-connection companions (-wal, -shm).
std::vector<std::filesystem::path> filesIn(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> out;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        // Collects bare names, not full paths, so callers put the folder back in front before
        // reading a file.
        if (!name.ends_with("-wal") && !name.ends_with("-shm")) out.push_back(name);
    }
    // Directory iteration has no set order; sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

// Runs SQL on a store file behind the store's back (another program, a hand edit).
void rawSql(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    // Creates the file when it is missing, which the foreign-database cases rely on. A failed
    // ASSERT here leaves only this helper; the calling test runs on.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* err = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
    // Copied before the free below, because the text belongs to SQLite.
    const std::string message = err ? err : "";
    sqlite3_free(err);
    sqlite3_close(db);
    // Checked only after the close, so that failing SQL does not leave a connection holding the
    // file.
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

}  // namespace

TEST(Store, EmptyStoreReturnsTheDefaultsNamedByTheReader) {
    TempDir dir;
    auto onDisk = Store::open(dir / "save.db");
    auto memory = Store::inMemory();
    for (Store* s : {onDisk.get(), memory.get()}) {
        EXPECT_EQ(s->getInt("Cash"), 0);
        EXPECT_EQ(s->getInt("CompletedLevel", 1), 1);
        EXPECT_EQ(s->getString("nameOfPlayer"), "");
        EXPECT_EQ(s->getString("LastEnergyFillTime_RewardVideo", "none"), "none");
        EXPECT_FALSE(s->hasKey("Cash"));
        // Still zero after the reads above: a default is handed back, not stored.
        EXPECT_EQ(s->size(), 0u);
    }
    EXPECT_TRUE(onDisk->persistent());
    EXPECT_EQ(onDisk->path(), dir / "save.db");
    EXPECT_FALSE(memory->persistent());
    EXPECT_EQ(memory->path(), ":memory:");
    EXPECT_FALSE(Store::open(":memory:")->persistent());
}

TEST(Store, ValuesKindsAndErasuresSurviveReopening) {
    TempDir dir;
    // Neither folder exists yet, so persistent() being true below also shows that open() makes the
    // parent folders.
    const auto file = dir / "nested" / "folders" / "save.db";
    {
        auto s = Store::open(file);
        ASSERT_TRUE(s->persistent());
        s->setInt("Cash", 1500);
        s->setInt("cash", -7);  // keys are case-sensitive
        s->setInt("Max", INT_MAX);
        s->setInt("Min", INT_MIN);
        s->setInt("Zero", 0);
        s->setString("nameOfPlayer", "Sam");
        s->setInt("Item7", 3);
        s->setInt("Item7", 4);  // replaced
        s->setString("Gone", "soon");
        s->deleteKey("Gone");
        s->setInt("Kind", 5);
        s->setString("Kind", "five");  // a write replaces the kind too
        s->setString("Back", "text");
        s->setInt("Back", 9);
        EXPECT_EQ(s->getInt("Cash"), 1500);  // later reads in the same run see the write
    }
    auto s = Store::open(file);
    ASSERT_TRUE(s->persistent());
    EXPECT_EQ(s->getInt("Cash"), 1500);
    EXPECT_EQ(s->getInt("cash"), -7);
    EXPECT_EQ(s->getInt("CASH", 42), 42);
    EXPECT_EQ(s->getInt("Max"), INT_MAX);
    EXPECT_EQ(s->getInt("Min"), INT_MIN);
    // getInt would give 0 for a missing key too; only hasKey tells a stored zero from none.
    EXPECT_TRUE(s->hasKey("Zero"));
    EXPECT_EQ(s->getString("nameOfPlayer"), "Sam");
    EXPECT_EQ(s->getInt("Item7"), 4);
    EXPECT_FALSE(s->hasKey("Gone"));
    EXPECT_EQ(s->getString("Kind"), "five");
    EXPECT_EQ(s->getInt("Back"), 9);

    // The other kind reads as absent, both ways.
    EXPECT_EQ(s->getInt("Kind", 11), 11);
    EXPECT_EQ(s->getString("Back", "def"), "def");
    EXPECT_EQ(s->getString("Cash"), "");
}

TEST(Store, EraseAllRemovesEveryKeyForGood) {
    TempDir dir;
    const auto file = dir / "save.db";
    {
        auto s = Store::open(file);
        s->setInt("FirstTime", 1);
        s->setString("nameOfPlayer", "Sam");
        s->setInt("Item39", 2);
        s->deleteAll();
        EXPECT_EQ(s->size(), 0u);
        EXPECT_EQ(s->getInt("FirstTime"), 0);
        s->setInt("CompletedLevel", 1);  // the store goes on working after an erase
    }
    auto s = Store::open(file);
    EXPECT_FALSE(s->hasKey("FirstTime"));
    EXPECT_FALSE(s->hasKey("nameOfPlayer"));
    EXPECT_FALSE(s->hasKey("Item39"));
    // The default of 5 differs from the stored 1, so a lost key could not pass for a kept one.
    EXPECT_EQ(s->getInt("CompletedLevel", 5), 1);
    EXPECT_EQ(s->size(), 1u);
}

TEST(Store, TextsOfAnyBytesRoundTripAsValuesAndKeys) {
    // Quotes and the DROP TABLE text would break SQL glued together from strings, and wildcards or
    // placeholder marks would upset pattern matching or parameter parsing. The bytes that are not
    // UTF-8 must come back unconverted, and 100000 bytes is more than SQLite's largest page of
    // 65536, so that text has to span several.
    const std::vector<std::string> texts = {
        "",
        "it's a \"quoted\" text",
        "'); DROP TABLE prefs; --",
        "%_*?[]\\ $1 ?1 :name @x",
        "Sämi ✓ 日本語 🏠",
        "\x01\x02\x7f\x80\xfe\xff not utf-8 \xc3",
        "line one\nline two\r\n\ttab",
        std::string(100000, 'x'),
    };
    TempDir dir;
    const auto file = dir / "save.db";
    {
        auto s = Store::open(file);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            s->setString("text" + std::to_string(i), texts[i]);
            // The prefix keeps these keys apart from the "text0" style ones, and keeps the key for
            // the empty text from being empty itself.
            s->setInt("key:" + texts[i], static_cast<int>(i));
        }
    }
    auto s = Store::open(file);
    ASSERT_TRUE(s->persistent());
    // Eight texts give 16 entries; a smaller number would mean two keys had been taken for the
    // same one.
    EXPECT_EQ(s->size(), 2 * texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(i);
        // The default is "absent" so that the stored empty text, number 0, cannot be confused with
        // a missing key.
        EXPECT_EQ(s->getString("text" + std::to_string(i), "absent"), texts[i]);
        EXPECT_EQ(s->getInt("key:" + texts[i], -1), static_cast<int>(i));
    }
}

TEST(Store, WriteThatChangesNothingStaysOffTheDisk) {
    TempDir dir;
    const auto file = dir / "save.db";
    auto wal = file;
    // Appends to the file name itself, giving save.db-wal; the / operator would have made it a
    // child path.
    wal += "-wal";
    auto s = Store::open(file);
    s->setInt("Claimed", 0);
    s->setString("nameOfPlayer", "Sam");
    const auto writes = s->sqlWriteCount();
    EXPECT_EQ(writes, 2u);
    const std::string mainBefore = testutil::readFile(file);
    const std::string walBefore = testutil::readFile(wal);
    // While the store is open, new data sits in the -wal file, so the main file alone could look
    // unchanged even after a write. The check also keeps the later comparison from passing on two
    // empty texts.
    ASSERT_FALSE(walBefore.empty());

    for (int frame = 0; frame < 1000; ++frame) {
        s->setInt("Claimed", 0);
        s->setString("nameOfPlayer", "Sam");
        // Deleting a key that was never there counts as no change either.
        s->deleteKey("NeverWritten");
    }
    EXPECT_EQ(s->sqlWriteCount(), writes);
    // Compared inside EXPECT_TRUE so that a failure does not print whole binary files.
    EXPECT_TRUE(testutil::readFile(file) == mainBefore);
    EXPECT_TRUE(testutil::readFile(wal) == walBefore);

    // The same kind of write with a new value does reach the file.
    s->setInt("Claimed", 1);
    EXPECT_EQ(s->sqlWriteCount(), writes + 1);
    EXPECT_FALSE(testutil::readFile(wal) == walBefore);
    // Same number, other kind: a change.
    s->setString("Claimed", "1");
    // The count goes from 2 to 3 for the new number and to 4 here, where 1 becomes the text "1".
    EXPECT_EQ(s->sqlWriteCount(), writes + 2);
}

// One way to spoil a save file. The name becomes part of the test's name, so it may hold only
// letters, digits and underscores; make is a plain function pointer, so its lambdas cannot capture
// anything.
struct BadFile {
    const char* name;
    void (*make)(const std::filesystem::path& file);
};

class CorruptStore : public ::testing::TestWithParam<BadFile> {};

// Runs once for each BadFile below. The bytes are recorded before the open, so the file set aside
// can be compared with them exactly.
TEST_P(CorruptStore, IsMovedAsideAndPlayGoesOnFromDefaults) {
    TempDir dir;
    const auto file = dir / "save.db";
    GetParam().make(file);
    const std::string original = testutil::readFile(file);
    ASSERT_FALSE(original.empty());

    Log::clear();
    {
        auto s = Store::open(file);
        ASSERT_TRUE(s->persistent());
        EXPECT_EQ(s->getInt("Cash"), 0);
        EXPECT_EQ(s->size(), 0u);
        ASSERT_EQ(Log::lines().size(), 1u);
        EXPECT_NE(Log::lines()[0].find("is not a readable save file"), std::string::npos) << Log::lines()[0];
        // The notice kept by the store and the single log line are the same text.
        EXPECT_EQ(s->openNotice(), Log::lines()[0]);
        s->setInt("Cash", 10);
    }

    // Stays empty if nothing was moved aside, and the pattern below then rejects it.
    std::filesystem::path aside;
    for (const auto& name : filesIn(dir.path()))
        if (name != "save.db") aside = name;
    EXPECT_TRUE(std::regex_match(aside.string(), std::regex(R"(save\.db\.corrupt-\d{8}-\d{6})"))) << aside;
    EXPECT_TRUE(testutil::readFile(dir.path() / aside) == original);  // nothing of the old file is lost
    EXPECT_NE(Log::lines()[0].find(aside.string()), std::string::npos);

    // The fresh file is a good store: it reopens as it is, with what was written to it.
    Log::clear();
    auto again = Store::open(file);
    EXPECT_TRUE(again->openNotice().empty());
    EXPECT_EQ(again->getInt("Cash"), 10);
    // Still just the save and the one set aside: the second open moved nothing.
    EXPECT_EQ(filesIn(dir.path()).size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Store, CorruptStore,
    ::testing::Values(
        BadFile{"Garbage",
                [](const std::filesystem::path& f) {
                    std::string bytes;
                    // Gives the same bytes on every run: 0, 138, 25 and so on, repeating after 251
                    // values. The start does not match the header text of an SQLite file.
                    for (int i = 0; i < 5000; ++i) bytes += static_cast<char>((i * 7919) % 251);
                    testutil::writeFile(f, bytes);
                }},
        BadFile{"ShortText", [](const std::filesystem::path& f) { testutil::writeFile(f, "not a save\n"); }},
        BadFile{"OtherProgramsDatabase",
                [](const std::filesystem::path& f) {
                    // A sound SQLite file, so being able to open and query it is not enough to
                    // accept it as a save.
                    rawSql(f, "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 1);");
                }},
        BadFile{"RightIdWrongLayout",
                [](const std::filesystem::path& f) {
                    { Store::open(f)->setInt("Cash", 5); }
                    // Store makes the file first, so everything it puts there apart from the table
                    // is genuine. The temporary Store is destroyed at its semicolon, before the
                    // raw connection opens.
                    rawSql(f, "DROP TABLE prefs; CREATE TABLE prefs (k TEXT);");
                }},
        // Our id, but a hand-made table without the primary key: every write would add a row.
        BadFile{"RightIdTableWithoutItsKey",
                [](const std::filesystem::path& f) {
                    { Store::open(f)->setInt("Cash", 5); }
                    // The columns and the row look right, so checking names or reading values
                    // would not reveal the difference.
                    rawSql(f, "DROP TABLE prefs; CREATE TABLE prefs (key TEXT, kind INTEGER, value);"
                              "INSERT INTO prefs VALUES ('Cash', 0, 5);");
                }},
        BadFile{"RightIdWithATrigger",
                [](const std::filesystem::path& f) {
                    { Store::open(f)->setInt("Cash", 5); }
                    // The table itself is untouched here. Each insert would empty it, the new row
                    // included, so values would seem to be saved and be gone at the next start.
                    rawSql(f, "CREATE TRIGGER wipe AFTER INSERT ON prefs BEGIN DELETE FROM prefs; END;");
                }},
        BadFile{"Truncated",
                [](const std::filesystem::path& f) {
                    {
                        auto s = Store::open(f);
                        // 300 values of 200 bytes make 60000 bytes, enough for the file to need
                        // many pages at SQLite's usual page size.
                        for (int i = 0; i < 300; ++i) s->setString("Key" + std::to_string(i), std::string(200, 'v'));
                    }
                    // Done after the store has closed, when SQLite has folded the -wal back into
                    // the main file. The first half keeps a valid header, so the damage lies in
                    // the pages that are gone.
                    std::filesystem::resize_file(f, std::filesystem::file_size(f) / 2);
                }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Store, UnwritablePlaceFallsBackToMemoryWithOneWarning) {
    TempDir dir;
    testutil::writeFile(dir / "blocker", "a file, not a folder");
    // Opening a pipe that has nobody at the other end can block, so this case also shows that
    // open() does not hang.
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
    // A path that runs through a plain file, a path that is itself a folder, and a pipe. None of
    // them depends on permissions, so they fail for root as well.
    for (const auto& file : {dir / "blocker" / "tiptoe" / "save.db", dir.path(), dir / "fifo"}) {
        SCOPED_TRACE(file);
        Log::clear();
        auto s = Store::open(file);
        EXPECT_FALSE(s->persistent());
        ASSERT_EQ(Log::lines().size(), 1u);
        EXPECT_NE(Log::lines()[0].find("cannot write"), std::string::npos) << Log::lines()[0];
        s->setInt("Cash", 3);
        s->setString("nameOfPlayer", "Sam");
        EXPECT_EQ(s->getInt("Cash"), 3);
        EXPECT_EQ(s->getString("nameOfPlayer"), "Sam");
        // Still the one line from opening: the writes since then add no warnings.
        EXPECT_EQ(Log::lines().size(), 1u);
    }
    EXPECT_EQ(testutil::readFile(dir / "blocker"), "a file, not a folder");
}

TEST(Store, FailedWritesKeepTheValueWarnOnceAndCatchUpLater) {
    TempDir dir;
    const auto file = dir / "save.db";
    auto s = Store::open(file);
    s->setInt("Cash", 1);

    // Another program holds the write lock.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the first write.
    // The store's own writes fail until the ROLLBACK.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr), SQLITE_OK);
    Log::clear();
    s->setInt("Cash", 2);
    s->setString("nameOfPlayer", "Sam");
    // Deleting and then setting the same key while locked out checks that the last state, 3, is
    // what gets written later.
    s->deleteKey("Cash");
    s->setInt("Cash", 3);
    EXPECT_EQ(s->getInt("Cash"), 3);
    EXPECT_EQ(s->getString("nameOfPlayer"), "Sam");
    // Four changes failed, with one warning between them.
    ASSERT_EQ(Log::lines().size(), 1u);
    EXPECT_NE(Log::lines()[0].find("could not write"), std::string::npos) << Log::lines()[0];
    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK;", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);

    s->setInt("XP", 25);  // the next write brings the whole file up to date
    // Closes the store, so the reads below come from the file and not from its memory.
    s.reset();
    auto reopened = Store::open(file);
    EXPECT_EQ(reopened->getInt("Cash"), 3);
    EXPECT_EQ(reopened->getString("nameOfPlayer"), "Sam");
    EXPECT_EQ(reopened->getInt("XP"), 25);
}

TEST(Store, RowsThatDoNotFitAreIgnoredWithAWarning) {
    TempDir dir;
    const auto file = dir / "save.db";
    { Store::open(file)->setInt("Cash", 7); }
    // The second column is the kind, 0 for a number and 1 for a text. 4294967296 is 2 to the power
    // 32, which would turn into 0 if it were simply cut down to a 32-bit int; the other two rows
    // hold a value that contradicts their kind.
    rawSql(file,
           "INSERT INTO prefs VALUES ('Huge', 0, 4294967296);"
           "INSERT INTO prefs VALUES ('IntAsText', 0, 'twelve');"
           "INSERT INTO prefs VALUES ('TextAsInt', 1, 12);");
    Log::clear();
    auto s = Store::open(file);
    EXPECT_TRUE(s->persistent());
    EXPECT_EQ(s->getInt("Cash"), 7);
    EXPECT_FALSE(s->hasKey("Huge"));
    EXPECT_FALSE(s->hasKey("IntAsText"));
    EXPECT_FALSE(s->hasKey("TextAsInt"));
    EXPECT_TRUE(Log::contains("ignored 3 unreadable entries"));
    // Erase-all clears them from the file too.
    s->deleteAll();
    s.reset();
    Log::clear();
    EXPECT_EQ(Store::open(file)->size(), 0u);
    // This is the real evidence: size() could be 0 with the bad rows still in the file, but
    // opening it would then log the warning again.
    EXPECT_TRUE(Log::lines().empty());
}

TEST(Store, InMemoryCopyStartsWithTheValuesAndNeverWritesBack) {
    TempDir dir;
    const auto file = dir / "save.db";
    auto real = Store::open(file);
    real->setInt("Cash", 120);
    real->setString("nameOfPlayer", "Sam");
    auto sandbox = real->copyInMemory();
    EXPECT_FALSE(sandbox->persistent());
    EXPECT_EQ(sandbox->getInt("Cash"), 120);
    EXPECT_EQ(sandbox->getString("nameOfPlayer"), "Sam");
    sandbox->setInt("Cash", 999);
    sandbox->setInt("RobbedHouses", 100);
    // Checked on the live store here and again after reopening, so a change that reached only its
    // memory or only its file would show.
    EXPECT_EQ(real->getInt("Cash"), 120);
    EXPECT_FALSE(real->hasKey("RobbedHouses"));
    real.reset();
    auto reopened = Store::open(file);
    EXPECT_EQ(reopened->getInt("Cash"), 120);
    EXPECT_FALSE(reopened->hasKey("RobbedHouses"));
}

TEST(Store, ReadOnlySaveIsPlayedOnWithItsProgressAndLeftAsItIs) {
    TempDir dir;
    const auto file = dir / "save.db";
    {
        auto s = Store::open(file);
        s->setInt("Cash", 40);
        s->setString("nameOfPlayer", "Sam");
    }
    const std::string before = testutil::readFile(file);
    PlayerNotice::clear();
    Log::clear();
    {
        // Declared before the store, so it is destroyed after it and the layer is still there when
        // the store closes its file.
        testutil::FaultyVfs vfs;
        vfs.readOnlyDatabases = true;
        auto s = Store::open(file);
        EXPECT_FALSE(s->persistent());
        EXPECT_EQ(s->getInt("Cash"), 40);
        EXPECT_EQ(s->getString("nameOfPlayer"), "Sam");
        EXPECT_NE(s->openNotice().find("is read-only; playing on with the progress in it"), std::string::npos)
            << s->openNotice();
        EXPECT_EQ(PlayerNotice::text(), "Progress will not be kept: the save file is read-only");
        EXPECT_EQ(PlayerNotice::serial(), 1u);
        s->setInt("Cash", 90);  // play goes on in memory, quietly
        EXPECT_EQ(s->getInt("Cash"), 90);
        // The notice came with the opening; the write to memory adds no second one.
        EXPECT_EQ(PlayerNotice::serial(), 1u);
        EXPECT_EQ(Log::lines().size(), 1u);
    }
    EXPECT_TRUE(testutil::readFile(file) == before);

    // A read-only file that is not ours is not moved aside either.
    const auto foreign = dir / "other.db";
    rawSql(foreign, "CREATE TABLE scores (name TEXT);");
    const std::string foreignBytes = testutil::readFile(foreign);
    {
        testutil::FaultyVfs vfs;
        vfs.readOnlyDatabases = true;
        auto s = Store::open(foreign);
        EXPECT_FALSE(s->persistent());
        EXPECT_NE(s->openNotice().find("read-only and not a readable save file"), std::string::npos) << s->openNotice();
    }
    EXPECT_TRUE(testutil::readFile(foreign) == foreignBytes);
    // Only save.db and other.db, so no set-aside copy was made of either.
    EXPECT_EQ(filesIn(dir.path()).size(), 2u);
}

TEST(Store, LockedWritesCatchUpWithTheirOwnKeysOnly) {
    TempDir dir;
    const auto file = dir / "save.db";
    auto s = Store::open(file);
    s->setInt("Cash", 1);
    s->setInt("XP", 1);

    // A second copy of the game holds the write lock while this one writes, then writes a key
    // of its own.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr), SQLITE_OK);
    s->setInt("Cash", 2);
    // The pending removal has to be remembered as such: the key has no value left in memory to
    // show that the file is out of date.
    s->deleteKey("XP");
    // Commits a row this store has never read, and releases the lock so that its next write can
    // succeed.
    ASSERT_EQ(sqlite3_exec(other, "INSERT OR REPLACE INTO prefs VALUES ('nameOfPlayer', 1, 'Other'); COMMIT;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);

    s->setInt("Item3", 4);  // writes Cash, XP's removal and Item3, and nothing else
    s.reset();
    auto reopened = Store::open(file);
    EXPECT_EQ(reopened->getInt("Cash"), 2);
    EXPECT_FALSE(reopened->hasKey("XP"));
    EXPECT_EQ(reopened->getInt("Item3"), 4);
    // Catching up by replacing the whole table with the store's own values would have wiped this
    // row.
    EXPECT_EQ(reopened->getString("nameOfPlayer"), "Other");
}

TEST(Store, FullDiskLeavesNoEmptyFileAndTellsThePlayerOnce) {
    TempDir dir;
    PlayerNotice::clear();
    {
        testutil::FaultyVfs vfs;
        vfs.diskFull = true;
        auto s = Store::open(dir / "save.db");
        EXPECT_FALSE(s->persistent());
        s->setInt("Cash", 3);
        EXPECT_EQ(s->getInt("Cash"), 3);
    }
    // SQLite creates the file on opening, before any write can fail, so an empty one would remain
    // if nobody removed it. A later start would then find a save with nothing in it.
    EXPECT_TRUE(filesIn(dir.path()).empty());
    EXPECT_EQ(PlayerNotice::serial(), 1u);
    EXPECT_NE(PlayerNotice::text().find("Progress will not be kept"), std::string::npos) << PlayerNotice::text();

    // A save that fills the disk during play: told once, play goes on, and it catches up later.
    PlayerNotice::clear();
    const auto file = dir / "save.db";
    {
        testutil::FaultyVfs vfs;
        auto s = Store::open(file);
        s->setInt("Cash", 1);
        // Takes hold on the file already open, because each write looks at the switch.
        vfs.diskFull = true;
        s->setInt("Cash", 2);
        s->setInt("XP", 5);
        s->setInt("Cash", 6);
        EXPECT_EQ(s->getInt("Cash"), 6);
        // Three failed writes give one notice.
        EXPECT_EQ(PlayerNotice::serial(), 1u);
        EXPECT_EQ(PlayerNotice::text(), "Progress is not being saved: the save file cannot be written just now");
        vfs.diskFull = false;
        // This write also carries the pending Cash 6 and XP 5 to the file.
        s->setInt("Item0", 1);
    }
    // The faulty layer is gone by now, so this open goes through the normal one.
    auto reopened = Store::open(file);
    EXPECT_EQ(reopened->getInt("Cash"), 6);
    EXPECT_EQ(reopened->getInt("XP"), 5);
    EXPECT_EQ(reopened->getInt("Item0"), 1);
}
