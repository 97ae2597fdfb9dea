#pragma once
// A scratch settings store: the program's settings file in a temporary folder of its own, so a
// test reads and writes settings without touching the user's.

#include <QString>
#include <memory>

#include "shell/base/settings_store.h"
#include "support/temp_dir.h"

namespace orpa::test {

class TempStore {
  public:
    TempStore() : store_(std::make_unique<SettingsStore>(path())) {}
    SettingsStore& store() { return *store_; }
    QString path() const { return QString::fromStdString((dir_.path() / "orpa.ini").string()); }
    QString dir() const { return QString::fromStdString(dir_.path().string()); }
    // Reopens the store from its file, as the next run would.
    SettingsStore& reopen() {
        store_->sync();
        store_ = std::make_unique<SettingsStore>(path());
        return *store_;
    }

  private:
    TempDir dir_;
    std::unique_ptr<SettingsStore> store_;
};

}  // namespace orpa::test
