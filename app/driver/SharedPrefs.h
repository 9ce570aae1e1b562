#pragma once
// The saved settings of a whole script: each run of the app gets a view of the
// one store, so that a later `start` sees what an earlier run saved, also when
// the store lives in memory.
#include "platform/engine/Prefs.h"

namespace driver {

class SharedPrefs final : public engine::PrefsStore {
 public:
  explicit SharedPrefs(engine::PrefsStore& store) : store_(store) {}
  int GetInt(std::string_view key, int fallback) override { return store_.GetInt(key, fallback); }
  std::string GetString(std::string_view key, std::string_view fallback) override {
    return store_.GetString(key, fallback);
  }
  void SetInt(std::string_view key, int value) override { store_.SetInt(key, value); }
  void SetString(std::string_view key, std::string_view value) override {
    store_.SetString(key, value);
  }
  bool HasKey(std::string_view key) override { return store_.HasKey(key); }
  void DeleteAll() override { store_.DeleteAll(); }
  std::string Location() const override { return store_.Location(); }
  std::vector<engine::PrefsEntry> Entries() override { return store_.Entries(); }

 private:
  engine::PrefsStore& store_;
};

}  // namespace driver
