/*
 * Registers, as SQLite's default, a file-system layer that wraps the previous default. Each file
 * opened through it keeps the real file's state right after its own header and passes every method
 * on to the real file. Process-wide globals hold the chosen fault and the path suffix it applies
 * to. A matching file can refuse every write, refuse writes that end past a byte limit, or fail to
 * create its main journal. The destructor restores the saved layer as the default.
 */
#include "support/fault_vfs.h"

#include <sqlite3.h>

#include <cstring>

namespace {

sqlite3_vfs* g_real = nullptr;
sqlite3_vfs g_vfs;
FaultVfs::Fault g_fault = FaultVfs::Fault::None;
QByteArray g_suffix;
// The furthest byte a write may end at under DiskFills. For example, with room 4096, a 4096-byte
// write at offset 0 goes through, but one at offset 4096 fails.
sqlite3_int64 g_room = 0;

// SQLite allocates szOsFile bytes per open file; this struct comes first and the real file's state
// follows it, which is where real() points.
struct FaultFile {
    sqlite3_file base;
    bool faulty; // the fault applies to this file
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

bool applies(const char* name)
{
    // With no fault set, or for a temporary file that SQLite opens without a name, the fault never
    // applies.
    if (g_fault == FaultVfs::Fault::None || !name)
        return false;
    const QByteArray path(name);
    // An empty suffix makes the fault apply to every named file.
    return g_suffix.isEmpty() || path.endsWith(g_suffix);
}

FaultFile* self(sqlite3_file* f) { return reinterpret_cast<FaultFile*>(f); }

int xClose(sqlite3_file* f)
{
    sqlite3_file* real = self(f)->real();
    // The real file's methods stay null when its open failed, so there is nothing to close.
    return real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
}
int xRead(sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return self(f)->real()->pMethods->xRead(self(f)->real(), b, n, o); }
int xWrite(sqlite3_file* f, const void* b, int n, sqlite3_int64 o)
{
    // DiskFull fails every write to a matching file at once.
    if (self(f)->faulty && g_fault == FaultVfs::Fault::DiskFull)
        return SQLITE_FULL;
    // Whether a write fits depends on where it ends, not only on its size.
    if (self(f)->faulty && g_fault == FaultVfs::Fault::DiskFills && o + n > g_room)
        return SQLITE_FULL;
    return self(f)->real()->pMethods->xWrite(self(f)->real(), b, n, o);
}
int xTruncate(sqlite3_file* f, sqlite3_int64 s) { return self(f)->real()->pMethods->xTruncate(self(f)->real(), s); }
int xSync(sqlite3_file* f, int flags) { return self(f)->real()->pMethods->xSync(self(f)->real(), flags); }
int xFileSize(sqlite3_file* f, sqlite3_int64* s) { return self(f)->real()->pMethods->xFileSize(self(f)->real(), s); }
int xLock(sqlite3_file* f, int l) { return self(f)->real()->pMethods->xLock(self(f)->real(), l); }
int xUnlock(sqlite3_file* f, int l) { return self(f)->real()->pMethods->xUnlock(self(f)->real(), l); }
int xCheckReservedLock(sqlite3_file* f, int* r) { return self(f)->real()->pMethods->xCheckReservedLock(self(f)->real(), r); }
int xFileControl(sqlite3_file* f, int op, void* arg)
{
    return self(f)->real()->pMethods->xFileControl(self(f)->real(), op, arg);
}
int xSectorSize(sqlite3_file* f) { return self(f)->real()->pMethods->xSectorSize(self(f)->real()); }
int xDeviceCharacteristics(sqlite3_file* f)
{
    return self(f)->real()->pMethods->xDeviceCharacteristics(self(f)->real());
}

// Version 1 methods only: no write-ahead log or memory map through this layer.
const sqlite3_io_methods g_methods = {1,     xClose,          xRead,           xWrite,      xTruncate,
                                      xSync, xFileSize,       xLock,           xUnlock,     xCheckReservedLock,
                                      xFileControl, xSectorSize, xDeviceCharacteristics,
                                      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

int xOpen(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags)
{
    FaultFile* mine = self(file);
    // Zeroed first, so a refused or failed open leaves both method pointers null, and SQLite then
    // does not call this file's close.
    std::memset(mine, 0, sizeof(FaultFile));
    // Refused before the real open, so no journal file is created on disk.
    if ((flags & SQLITE_OPEN_MAIN_JOURNAL) && g_fault == FaultVfs::Fault::JournalCannotBeMade && applies(name))
        return SQLITE_CANTOPEN;
    const int rc = g_real->xOpen(g_real, name, mine->real(), flags, outFlags);
    if (rc != SQLITE_OK)
        return rc;
    // Decided once, at open: a file opened while no fault matched keeps passing every write
    // through, even after set.
    mine->faulty = applies(name);
    mine->base.pMethods = &g_methods;
    return SQLITE_OK;
}

} // namespace

FaultVfs::FaultVfs()
{
    // The current default (asked for with nullptr) is copied, so every member except open stays
    // the real layer's.
    g_real = sqlite3_vfs_find(nullptr);
    g_vfs = *g_real;
    // Makes room for this layer's header plus the real file's state, which real() expects directly
    // behind it.
    g_vfs.szOsFile = int(sizeof(FaultFile)) + g_real->szOsFile;
    g_vfs.zName = "glebora-fault";
    g_vfs.pNext = nullptr;
    g_vfs.xOpen = xOpen;
    g_fault = Fault::None;
    // Registered as the new default (1), so databases opened without naming a layer go through it.
    sqlite3_vfs_register(&g_vfs, 1);
}

FaultVfs::~FaultVfs()
{
    sqlite3_vfs_unregister(&g_vfs);
    // The saved layer is made the default again explicitly, rather than relying on which layer
    // unregistering leaves as the default.
    sqlite3_vfs_register(g_real, 1);
    g_fault = Fault::None;
}

void FaultVfs::set(Fault fault, const QString& pathSuffix)
{
    g_fault = fault;
    // Stored as UTF-8 bytes to compare against the path bytes that SQLite passes to open.
    g_suffix = pathSuffix.toUtf8();
}

void FaultVfs::setRoom(qint64 bytes, const QString& pathSuffix)
{
    // Always switches to DiskFills, replacing any earlier fault and suffix.
    g_room = bytes;
    set(Fault::DiskFills, pathSuffix);
}
