#pragma once
// A disk that stops taking writes on demand: while a FailingDisk exists, SQLite opens every file
// through it (it is the default VFS), and while failing(true) every write, truncation and sync
// of those files answers an input/output error, as a full or failing disk does. Reads go on.
#include <sqlite3.h>

#include <atomic>
#include <cstring>

namespace store_test {

class FailingDisk {
public:
    FailingDisk() {
        sqlite3_vfs& vfs = ours();
        if (!real()) {
            real() = sqlite3_vfs_find(nullptr);
            vfs = *real();
            vfs.zName = "failing-disk";
            vfs.szOsFile = static_cast<int>(sizeof(File)) + real()->szOsFile;
            vfs.xOpen = &open;
            vfs.pNext = nullptr;
        }
        sqlite3_vfs_register(&vfs, 1);
    }
    // Files still open keep working through it (a store closed after it is gone, for one).
    ~FailingDisk() {
        failing(false);
        sqlite3_vfs_unregister(&ours());
        sqlite3_vfs_register(real(), 1);
    }
    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;

    // Writes fail from now on (true) or work again (false).
    static void failing(bool on) { failing_() = on; }

private:
    struct File {
        sqlite3_file base;
        sqlite3_file* real;
    };

    // (one for the process, never freed: a file opened through it needs it up to its close)
    static sqlite3_vfs& ours() {
        static sqlite3_vfs vfs{};
        return vfs;
    }
    static sqlite3_vfs*& real() {
        static sqlite3_vfs* vfs = nullptr;
        return vfs;
    }
    static std::atomic<bool>& failing_() {
        static std::atomic<bool> on{false};
        return on;
    }
    static sqlite3_file* inner(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }
    static const sqlite3_io_methods* of(sqlite3_file* f) { return inner(f)->pMethods; }

    static int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        File* f = reinterpret_cast<File*>(file);
        f->real = reinterpret_cast<sqlite3_file*>(f + 1);
        std::memset(f->real, 0, static_cast<std::size_t>(real()->szOsFile));
        const int rc = real()->xOpen(real(), name, f->real, flags, outFlags);
        f->base.pMethods = f->real->pMethods ? &methods() : nullptr;
        return rc;
    }

    static const sqlite3_io_methods& methods() {
        static const sqlite3_io_methods m = [] {
            sqlite3_io_methods io{};
            io.iVersion = 3;
            io.xClose = [](sqlite3_file* f) { return of(f)->xClose(inner(f)); };
            io.xRead = [](sqlite3_file* f, void* p, int n, sqlite3_int64 at) {
                return of(f)->xRead(inner(f), p, n, at);
            };
            io.xWrite = [](sqlite3_file* f, const void* p, int n, sqlite3_int64 at) {
                return failing_() ? SQLITE_IOERR_WRITE : of(f)->xWrite(inner(f), p, n, at);
            };
            io.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
                return failing_() ? SQLITE_IOERR_TRUNCATE : of(f)->xTruncate(inner(f), size);
            };
            io.xSync = [](sqlite3_file* f, int flags) {
                return failing_() ? SQLITE_IOERR_FSYNC : of(f)->xSync(inner(f), flags);
            };
            io.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) { return of(f)->xFileSize(inner(f), size); };
            io.xLock = [](sqlite3_file* f, int level) { return of(f)->xLock(inner(f), level); };
            io.xUnlock = [](sqlite3_file* f, int level) { return of(f)->xUnlock(inner(f), level); };
            io.xCheckReservedLock = [](sqlite3_file* f, int* out) { return of(f)->xCheckReservedLock(inner(f), out); };
            io.xFileControl = [](sqlite3_file* f, int op, void* arg) { return of(f)->xFileControl(inner(f), op, arg); };
            io.xSectorSize = [](sqlite3_file* f) { return of(f)->xSectorSize(inner(f)); };
            io.xDeviceCharacteristics = [](sqlite3_file* f) { return of(f)->xDeviceCharacteristics(inner(f)); };
            io.xShmMap = [](sqlite3_file* f, int region, int size, int extend, void volatile** out) {
                return of(f)->xShmMap(inner(f), region, size, extend, out);
            };
            io.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
                return of(f)->xShmLock(inner(f), offset, n, flags);
            };
            io.xShmBarrier = [](sqlite3_file* f) { of(f)->xShmBarrier(inner(f)); };
            io.xShmUnmap = [](sqlite3_file* f, int remove) { return of(f)->xShmUnmap(inner(f), remove); };
            io.xFetch = [](sqlite3_file* f, sqlite3_int64 at, int n, void** out) {
                return of(f)->xFetch(inner(f), at, n, out);
            };
            io.xUnfetch = [](sqlite3_file* f, sqlite3_int64 at, void* p) { return of(f)->xUnfetch(inner(f), at, p); };
            return io;
        }();
        return m;
    }
};

}  // namespace store_test
