#pragma once
// The per-user settings store: text values under section and key in an INI file addressed
// by the program title (ORPA). Sections: "Options" (the twelve settings), "MultiLang" (the
// language choice), "MRUFiles" (the recent project files).
//
// Tests point a store at a file of their own; the default constructor opens the user's.

#include <QSettings>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "settings/settings.h"

namespace orpa {

inline constexpr const char* kSectionOptions = "Options";
inline constexpr const char* kSectionMultiLang = "MultiLang";
inline constexpr const char* kSectionMRUFiles = "MRUFiles";

// Most recent files kept in "MRUFiles" (keys "0" .. "4", "0" the newest).
inline constexpr int kMaxRecentFiles = 5;

class SettingsStore {
  public:
    // The user's store (an INI file named after the program title in the user's
    // configuration folder).
    SettingsStore();
    // A store in the given INI file (created on the first write).
    explicit SettingsStore(const QString& iniFilePath);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    QString filePath() const;

    bool contains(const QString& section, const QString& key) const;
    // The text under section/key, or defaultText when the key is missing. A value that the
    // INI syntax splits at unquoted commas (a hand-edited "0,1") is read back as the whole text.
    QString readText(const QString& section, const QString& key,
                     const QString& defaultText = QString()) const;
    void writeText(const QString& section, const QString& key, const QString& text);

    // Every key of a section with its text (UTF-8), for the toolkit-free readers.
    std::map<std::string, std::string> readSection(const QString& section) const;

    // Writes pending changes to the file (the file is replaced as a whole, never left half
    // written). False when the file could not be written.
    bool sync();

  private:
    std::unique_ptr<QSettings> settings_;
};

// ---- Options ----------------------------------------------------------------------------

// The twelve settings as stored; missing and unreadable values take their own defaults
// (see settings/settings.h).
Settings LoadOptions(const SettingsStore& store);

// Writes all twelve keys, "ShowDelay" from the main window's check box state at exit.
// False when the store could not be written.
bool SaveOptions(SettingsStore& store, const Settings& settings, int16_t showDelayCheckbox);

// ---- Language choice ("MultiLang") ------------------------------------------------------

struct LanguageChoice {
    int langId = 9;          // "LangId": 9 or 1031; anything else stored reads 9
    QString langName;        // "LangName": kept for the record, nothing depends on it
    bool showDialog = true;  // "ShowDialog": ask for the language at start-up
};

LanguageChoice ReadLanguageChoice(const SettingsStore& store);
// Only "ShowDialog" (read on every opening of the language dialog).
bool ReadLanguageShowDialog(const SettingsStore& store);
// Writes "LangId", "LangName" (MlLanguageName of the id) and "ShowDialog", in this order,
// and flushes the store; false when it could not be written.
bool WriteLanguageChoice(SettingsStore& store, int langId, bool showDialog);

// ---- Recent files ("MRUFiles") ----------------------------------------------------------

// Entry index (0..4) or an empty text when the key is missing.
QString ReadRecentFile(const SettingsStore& store, int index);
void WriteRecentFile(SettingsStore& store, int index, const QString& path);

// The stored paths as they stand: keys "0", "1", ... up to the first empty or missing one
// (at most five), newest first.
QStringList ReadRecentFiles(const SettingsStore& store);
// Writes the first five paths under keys "0" .. n-1 (keys above stay as they are) and
// flushes the store; false when it could not be written.
bool WriteRecentFiles(SettingsStore& store, const QStringList& paths);

}  // namespace orpa
