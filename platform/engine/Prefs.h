#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class LogSink;

// One saved value, as a listing of the store gives it.
struct PrefsEntry {
  std::string key;
  bool isInt = true;
  int number = 0;
  std::string text;
};

// The saved settings: 32-bit ints and texts under case-sensitive keys. A key
// never written reads as the default. Every write is committed before it returns.
class PrefsStore {
 public:
  virtual ~PrefsStore() = default;
  virtual int GetInt(std::string_view key, int fallback) = 0;
  virtual std::string GetString(std::string_view key, std::string_view fallback) = 0;
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual bool HasKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
  // Where the values live: the file's path, or "memory".
  virtual std::string Location() const = 0;
  // Every saved value, in key order.
  virtual std::vector<PrefsEntry> Entries() = 0;

  // A key may hold any text but control characters (a NUL would cut it short
  // in every tool that reads the file); stores refuse the others.
  static bool IsUsableKey(std::string_view key);
  // The key as it can be shown in a message: control characters as \xNN.
  static std::string Printable(std::string_view key);
};

// The store in dataDir/prefs.db (SQLite, WAL journal, synchronous writes). A file
// that is not a readable database is moved aside as prefs.db.corrupt-<UTC time>
// and a fresh one started; a folder that cannot be written gives a store in
// memory. Either is said in the log.
std::unique_ptr<PrefsStore> OpenPrefsFile(const std::filesystem::path& dataDir, LogSink& log);
// A store that forgets everything when it closes (tests).
std::unique_ptr<PrefsStore> MemoryPrefs();

// The game's way to the current run's store.
class Prefs {
 public:
  static int GetInt(std::string_view key, int fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = "");
  static void SetInt(std::string_view key, int value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteAll();
};

}  // namespace engine
