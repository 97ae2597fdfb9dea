/*
 * Keeps texts in an INI file through QSettings and converts them to and from the options, the
 * language choice and the recent files. The free functions at the end know the key names and
 * defaults, while the class only moves text and knows nothing of its meaning. Writes stay pending
 * until sync, which the functions that save a whole group call once after their last key.
 */
#include "shell/base/settings_store.h"

#include <QVariant>

#include "orpa_version.h"
#include "text/strings.h"

namespace orpa {

namespace {

// QSettings takes the slash as its group separator, so "MRUFiles" and "0" give "MRUFiles/0", the
// same entry readSection finds by opening the group.
QString Key(const QString& section, const QString& key) {
    return section + QLatin1Char('/') + key;
}

// QSettings reads an unquoted INI value with commas as a list; the store only holds texts,
// so the list is the one text it was split from.
QString AsText(const QVariant& value) {
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

}  // namespace

// The title serves as both organisation and application name. For a key missing from this file
// QSettings also looks in its organisation-wide and system-wide files, but writes go to this file
// alone.
SettingsStore::SettingsStore()
    : settings_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                            QStringLiteral(ORPA_TITLE),
                                            QStringLiteral(ORPA_TITLE))) {}

SettingsStore::SettingsStore(const QString& iniFilePath)
    : settings_(std::make_unique<QSettings>(iniFilePath, QSettings::IniFormat)) {}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::filePath() const {
    return settings_->fileName();
}

bool SettingsStore::contains(const QString& section, const QString& key) const {
    return settings_->contains(Key(section, key));
}

QString SettingsStore::readText(const QString& section, const QString& key,
                                const QString& defaultText) const {
    QVariant value = settings_->value(Key(section, key));
    // A stored empty text is a valid value, so it comes back empty and not as defaultText.
    if (!value.isValid()) return defaultText;
    return AsText(value);
}

void SettingsStore::writeText(const QString& section, const QString& key, const QString& text) {
    settings_->setValue(Key(section, key), text);
}

std::map<std::string, std::string> SettingsStore::readSection(const QString& section) const {
    std::map<std::string, std::string> values;
    // The open group is a prefix on every later key of this QSettings object. Without the matching
    // endGroup, the next readText would look inside this section. Within the group, childKeys and
    // value use names without the section.
    settings_->beginGroup(section);
    const QStringList keys = settings_->childKeys();
    for (const QString& key : keys)
        values[key.toStdString()] = AsText(settings_->value(key)).toStdString();
    settings_->endGroup();
    return values;
}

bool SettingsStore::sync() {
    settings_->sync();
    // A file QSettings cannot parse gives false too, not just one it cannot write.
    return settings_->status() == QSettings::NoError;
}

Settings LoadOptions(const SettingsStore& store) {
    return SettingsFromStrings(store.readSection(QString::fromLatin1(kSectionOptions)));
}

bool SaveOptions(SettingsStore& store, const Settings& settings, int16_t showDelayCheckbox) {
    const std::map<std::string, std::string> texts = SettingsToStrings(settings, showDelayCheckbox);
    const QString section = QString::fromLatin1(kSectionOptions);
    // at() throws when a key is missing, so SettingsToStrings must supply a text for each name in
    // kOptionKeys.
    for (const char* key : kOptionKeys)
        store.writeText(section, QString::fromLatin1(key), QString::fromStdString(texts.at(key)));
    return store.sync();
}

LanguageChoice ReadLanguageChoice(const SettingsStore& store) {
    const QString section = QString::fromLatin1(kSectionMultiLang);
    LanguageChoice choice;
    choice.langId = LangIdFromText(
        store.readText(section, QStringLiteral("LangId"), QStringLiteral("9")).toStdString());
    choice.langName = store.readText(section, QStringLiteral("LangName"));
    choice.showDialog = ReadLanguageShowDialog(store);
    return choice;
}

bool ReadLanguageShowDialog(const SettingsStore& store) {
    const QString text = store.readText(QString::fromLatin1(kSectionMultiLang),
                                        QStringLiteral("ShowDialog"), QStringLiteral("True"));
    // A missing value reads as "True" and an unreadable one falls back to true, so in doubt the
    // dialog is shown.
    return ParseSettingBool(text.toStdString()).value_or(true);
}

bool WriteLanguageChoice(SettingsStore& store, int langId, bool showDialog) {
    const QString section = QString::fromLatin1(kSectionMultiLang);
    // The id is stored as given; an unsupported one turns into 9 only when it is read back.
    store.writeText(section, QStringLiteral("LangId"), QString::number(langId));
    store.writeText(section, QStringLiteral("LangName"),
                    QString::fromStdString(MlLanguageName(langId)));
    store.writeText(section, QStringLiteral("ShowDialog"),
                    QString::fromStdString(SettingBoolText(showDialog)));
    return store.sync();
}

QString ReadRecentFile(const SettingsStore& store, int index) {
    return store.readText(QString::fromLatin1(kSectionMRUFiles), QString::number(index));
}

void WriteRecentFile(SettingsStore& store, int index, const QString& path) {
    // Does not flush; WriteRecentFiles does that once after its loop.
    store.writeText(QString::fromLatin1(kSectionMRUFiles), QString::number(index), path);
}

QStringList ReadRecentFiles(const SettingsStore& store) {
    QStringList paths;
    for (int i = 0; i < kMaxRecentFiles; ++i) {
        QString path = ReadRecentFile(store, i);
        // A gap ends the list: with keys "0", "1" and "3" stored, only the first two paths are
        // returned.
        if (path.isEmpty()) break;
        paths.append(path);
    }
    return paths;
}

bool WriteRecentFiles(SettingsStore& store, const QStringList& paths) {
    // Two paths written over five stored ones leave keys "2" to "4" in place, and the next read
    // returns five again. An empty entry written after the last path ends the list there.
    for (int i = 0; i < paths.size() && i < kMaxRecentFiles; ++i)
        WriteRecentFile(store, i, paths[i]);
    return store.sync();
}

}  // namespace orpa
