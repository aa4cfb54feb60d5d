/*
 * Copies SQLite's default file layer, changes the copy's name, file size and open function, and
 * registers it as the new default. Each file opened through it is a Handle with the real file
 * object right behind it, and a method table of its own that passes calls on to the real file. The
 * forwards reach the switches through the owner pointer, so diskFull can be flipped while a file
 * is open; readOnlyDatabases counts only at the moment of opening. Connections must therefore be
 * closed before the FaultyVfs goes, so declare it before the Store that uses it.
 */
#pragma once
// A SQLite file layer over the normal one that can play a full disk (every write fails with
// SQLITE_FULL) or a read-only save file (the main database opens read-only, as it does for a
// file without write permission). Installed as the default while it lives, so a Store opened
// meanwhile uses it; it works the same when the tests run as root, who ignores permissions.
#include <sqlite3.h>

#include <cstring>
#include <stdexcept>

namespace testutil {

class FaultyVfs {
public:
    bool diskFull = false;
    bool readOnlyDatabases = false;

    FaultyVfs() {
        // Must come before the registration below, while the default is still the normal layer;
        // afterwards the search would find this object.
        base_ = sqlite3_vfs_find(nullptr);
        if (!base_) throw std::runtime_error("no SQLite file layer");
        vfs_ = *base_;
        vfs_.zName = "faulty";
        // SQLite allocates this many bytes for each file, so the size has to cover both the Handle
        // and the real layer's own object after it.
        vfs_.szOsFile = static_cast<int>(sizeof(Handle)) + base_->szOsFile;
        vfs_.pAppData = this;
        vfs_.xOpen = &FaultyVfs::open;
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~FaultyVfs() { sqlite3_vfs_unregister(&vfs_); }
    // SQLite keeps the address of vfs_, and pAppData points at this object, so a copy or move
    // would leave both pointing at the wrong place.
    FaultyVfs(const FaultyVfs&) = delete;
    FaultyVfs& operator=(const FaultyVfs&) = delete;

private:
    struct Handle {
        // Must stay the first member: SQLite's sqlite3_file pointer and the Handle pointer are the
        // same address, which handle() relies on.
        sqlite3_file base;  // our methods
        FaultyVfs* owner;
        sqlite3_io_methods methods;
        sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };

    static Handle* handle(sqlite3_file* f) { return reinterpret_cast<Handle*>(f); }

    static int open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        auto* self = static_cast<FaultyVfs*>(vfs->pAppData);
        Handle* h = handle(file);
        // Leaves pMethods null, so when the open fails below SQLite sees a file that was never
        // opened and does not call xClose on it.
        std::memset(h, 0, sizeof(Handle));
        h->owner = self;
        // Journals and temporary files keep their flags. With create removed as well, a missing
        // main database fails to open instead of appearing.
        if (self->readOnlyDatabases && (flags & SQLITE_OPEN_MAIN_DB))
            flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
        // Passes base_ and not vfs, because the copy's pAppData was replaced and the real layer
        // may need its own.
        const int rc = self->base_->xOpen(self->base_, name, h->real(), flags, outFlags);
        if (rc != SQLITE_OK || !h->real()->pMethods) return rc;
        // The copy keeps iVersion, by which SQLite decides whether it may call the shared-memory
        // and fetch methods; this is why their forwards can be set without checking that the real
        // file has them.
        h->methods = *h->real()->pMethods;
        h->methods.xClose = [](sqlite3_file* f) { return handle(f)->real()->pMethods->xClose(handle(f)->real()); };
        h->methods.xRead = [](sqlite3_file* f, void* p, int n, sqlite3_int64 at) {
            return handle(f)->real()->pMethods->xRead(handle(f)->real(), p, n, at);
        };
        h->methods.xWrite = [](sqlite3_file* f, const void* p, int n, sqlite3_int64 at) {
            if (handle(f)->owner->diskFull) return SQLITE_FULL;
            return handle(f)->real()->pMethods->xWrite(handle(f)->real(), p, n, at);
        };
        h->methods.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
            return handle(f)->real()->pMethods->xTruncate(handle(f)->real(), size);
        };
        h->methods.xSync = [](sqlite3_file* f, int fl) { return handle(f)->real()->pMethods->xSync(handle(f)->real(), fl); };
        h->methods.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
            return handle(f)->real()->pMethods->xFileSize(handle(f)->real(), size);
        };
        h->methods.xLock = [](sqlite3_file* f, int l) { return handle(f)->real()->pMethods->xLock(handle(f)->real(), l); };
        h->methods.xUnlock = [](sqlite3_file* f, int l) {
            return handle(f)->real()->pMethods->xUnlock(handle(f)->real(), l);
        };
        h->methods.xCheckReservedLock = [](sqlite3_file* f, int* out) {
            return handle(f)->real()->pMethods->xCheckReservedLock(handle(f)->real(), out);
        };
        h->methods.xFileControl = [](sqlite3_file* f, int op, void* arg) {
            return handle(f)->real()->pMethods->xFileControl(handle(f)->real(), op, arg);
        };
        h->methods.xSectorSize = [](sqlite3_file* f) { return handle(f)->real()->pMethods->xSectorSize(handle(f)->real()); };
        h->methods.xDeviceCharacteristics = [](sqlite3_file* f) {
            return handle(f)->real()->pMethods->xDeviceCharacteristics(handle(f)->real());
        };
        h->methods.xShmMap = [](sqlite3_file* f, int pg, int sz, int extend, void volatile** p) {
            return handle(f)->real()->pMethods->xShmMap(handle(f)->real(), pg, sz, extend, p);
        };
        h->methods.xShmLock = [](sqlite3_file* f, int offset, int n, int fl) {
            return handle(f)->real()->pMethods->xShmLock(handle(f)->real(), offset, n, fl);
        };
        h->methods.xShmBarrier = [](sqlite3_file* f) { handle(f)->real()->pMethods->xShmBarrier(handle(f)->real()); };
        h->methods.xShmUnmap = [](sqlite3_file* f, int del) {
            return handle(f)->real()->pMethods->xShmUnmap(handle(f)->real(), del);
        };
        h->methods.xFetch = [](sqlite3_file* f, sqlite3_int64 at, int n, void** p) {
            // A null page with SQLITE_OK means "not mapped", and SQLite then falls back to xRead.
            if (handle(f)->owner->diskFull) {
                *p = nullptr;  // no memory-mapped writes behind the full disk's back
                return SQLITE_OK;
            }
            return handle(f)->real()->pMethods->xFetch(handle(f)->real(), at, n, p);
        };
        h->methods.xUnfetch = [](sqlite3_file* f, sqlite3_int64 at, void* p) {
            return handle(f)->real()->pMethods->xUnfetch(handle(f)->real(), at, p);
        };
        // Set last, once the table is complete: a non-null pMethods is what marks the file as open
        // for SQLite.
        h->base.pMethods = &h->methods;
        return SQLITE_OK;
    }

    sqlite3_vfs* base_ = nullptr;
    sqlite3_vfs vfs_{};
};

}  // namespace testutil
