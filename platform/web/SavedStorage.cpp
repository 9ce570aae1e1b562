// The saved settings' file lives in the browser's IndexedDB (an IDBFS folder the
// page mounts). Writes land in the page's memory first; this file system layer
// under SQLite copies them to IndexedDB each time SQLite makes a commit durable
// (its sync of the journal or the database), so that what the store reported
// written survives the tab being closed.
#include "platform/web/SavedStorage.h"

#include <sqlite3.h>

#include <cstring>

extern "C" void trelvane_persist_storage();

namespace webstorage {
namespace {

sqlite3_vfs* base = nullptr;
sqlite3_vfs shim;

// An open file: the base file system's own, followed by its methods with a
// sync that also persists.
struct File {
  sqlite3_file self;  // first: SQLite sees this
  const sqlite3_io_methods* baseMethods;
  sqlite3_io_methods methods;
  // The base file's bytes follow (szOsFile of the base).
  sqlite3_file* Base() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

File* Of(sqlite3_file* f) {
  return reinterpret_cast<File*>(f);
}

int Close(sqlite3_file* f) {
  return Of(f)->baseMethods->xClose(Of(f)->Base());
}
int Read(sqlite3_file* f, void* out, int n, sqlite3_int64 at) {
  return Of(f)->baseMethods->xRead(Of(f)->Base(), out, n, at);
}
int Write(sqlite3_file* f, const void* in, int n, sqlite3_int64 at) {
  return Of(f)->baseMethods->xWrite(Of(f)->Base(), in, n, at);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
  return Of(f)->baseMethods->xTruncate(Of(f)->Base(), size);
}
int Sync(sqlite3_file* f, int flags) {
  const int rc = Of(f)->baseMethods->xSync(Of(f)->Base(), flags);
  if (rc == SQLITE_OK) trelvane_persist_storage();
  return rc;
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
  return Of(f)->baseMethods->xFileSize(Of(f)->Base(), size);
}
int Lock(sqlite3_file* f, int level) {
  return Of(f)->baseMethods->xLock(Of(f)->Base(), level);
}
int Unlock(sqlite3_file* f, int level) {
  return Of(f)->baseMethods->xUnlock(Of(f)->Base(), level);
}
int CheckReservedLock(sqlite3_file* f, int* out) {
  return Of(f)->baseMethods->xCheckReservedLock(Of(f)->Base(), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
  return Of(f)->baseMethods->xFileControl(Of(f)->Base(), op, arg);
}
int SectorSize(sqlite3_file* f) {
  return Of(f)->baseMethods->xSectorSize(Of(f)->Base());
}
int DeviceCharacteristics(sqlite3_file* f) {
  return Of(f)->baseMethods->xDeviceCharacteristics(Of(f)->Base());
}

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* out, int flags, int* outFlags) {
  File* file = Of(out);
  file->self.pMethods = nullptr;
  const int rc = base->xOpen(base, name, file->Base(), flags, outFlags);
  if (rc != SQLITE_OK || !file->Base()->pMethods) return rc;
  file->baseMethods = file->Base()->pMethods;
  // Version 1's methods: the store keeps its WAL index in memory (exclusive
  // locking), so the shared-memory ones are never asked for.
  sqlite3_io_methods& m = file->methods;
  std::memset(&m, 0, sizeof m);
  m.iVersion = 1;
  m.xClose = Close;
  m.xRead = Read;
  m.xWrite = Write;
  m.xTruncate = Truncate;
  m.xSync = Sync;
  m.xFileSize = FileSize;
  m.xLock = Lock;
  m.xUnlock = Unlock;
  m.xCheckReservedLock = CheckReservedLock;
  m.xFileControl = FileControl;
  m.xSectorSize = SectorSize;
  m.xDeviceCharacteristics = DeviceCharacteristics;
  file->self.pMethods = &file->methods;
  return SQLITE_OK;
}

// The rest of the file system is the base one's.
int Delete(sqlite3_vfs*, const char* name, int syncDir) {
  const int rc = base->xDelete(base, name, syncDir);
  if (rc == SQLITE_OK) trelvane_persist_storage();
  return rc;
}
int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
  return base->xAccess(base, name, flags, out);
}
int FullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
  return base->xFullPathname(base, name, n, out);
}
void* DlOpen(sqlite3_vfs*, const char* name) {
  return base->xDlOpen(base, name);
}
void DlError(sqlite3_vfs*, int n, char* out) {
  base->xDlError(base, n, out);
}
void (*DlSym(sqlite3_vfs*, void* lib, const char* name))(void) {
  return base->xDlSym(base, lib, name);
}
void DlClose(sqlite3_vfs*, void* lib) {
  base->xDlClose(base, lib);
}
int Randomness(sqlite3_vfs*, int n, char* out) {
  return base->xRandomness(base, n, out);
}
int Sleep(sqlite3_vfs*, int micros) {
  return base->xSleep(base, micros);
}
int CurrentTime(sqlite3_vfs*, double* out) {
  return base->xCurrentTime(base, out);
}
int GetLastError(sqlite3_vfs*, int n, char* out) {
  return base->xGetLastError ? base->xGetLastError(base, n, out) : 0;
}

}  // namespace

bool PersistCommits() {
  if (base) return true;
  if (sqlite3_initialize() != SQLITE_OK) return false;
  base = sqlite3_vfs_find(nullptr);
  if (!base) return false;
  std::memset(&shim, 0, sizeof shim);
  shim.iVersion = 1;
  shim.szOsFile = static_cast<int>(sizeof(File)) + base->szOsFile;
  shim.mxPathname = base->mxPathname;
  shim.zName = "trelvane-saved";
  shim.xOpen = Open;
  shim.xDelete = Delete;
  shim.xAccess = Access;
  shim.xFullPathname = FullPathname;
  shim.xDlOpen = DlOpen;
  shim.xDlError = DlError;
  shim.xDlSym = DlSym;
  shim.xDlClose = DlClose;
  shim.xRandomness = Randomness;
  shim.xSleep = Sleep;
  shim.xCurrentTime = CurrentTime;
  shim.xGetLastError = GetLastError;
  if (sqlite3_vfs_register(&shim, 1) != SQLITE_OK) {
    base = nullptr;
    return false;
  }
  return true;
}

}  // namespace webstorage
