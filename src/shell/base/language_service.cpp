#include "shell/base/language_service.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "text/strings.h"

namespace orpa {

namespace {
// Qt's name of the language of a language id; English needs no translation.
QString QtLanguageName(int langId) {
    return langId == kLangGerman ? QStringLiteral("de") : QString();
}
}  // namespace

LanguageService::LanguageService() = default;
LanguageService::~LanguageService() = default;

QString LanguageService::qtTranslationsDir() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool LanguageService::qtTranslationInstalled() const {
    return qtTranslator_ != nullptr;
}

void LanguageService::installQtTranslation(int langId) {
    // Installing or removing a translator sends every widget a language-change event; that
    // happens only when the language really changes.
    if (langId == qtLanguage_ || !QCoreApplication::instance()) return;
    qtLanguage_ = langId;
    if (qtTranslator_) {
        QCoreApplication::removeTranslator(qtTranslator_.get());
        qtTranslator_.reset();
    }
    const QString name = QtLanguageName(langId);
    if (name.isEmpty()) return;
    auto translator = std::make_unique<QTranslator>();
    // Without the translation file Qt's dialogs stay in English; the program's own texts
    // follow the language all the same.
    if (!translator->load(QStringLiteral("qtbase_") + name, qtTranslationsDir())) return;
    QCoreApplication::installTranslator(translator.get());
    qtTranslator_ = std::move(translator);
}

LanguageService& LanguageService::instance() {
    static LanguageService service;
    return service;
}

int LanguageService::language() const {
    return GetLangId();
}

void LanguageService::setLanguage(int langId) {
    SetLangId(langId);
    installQtTranslation(GetLangId());
    emit languageChanged(GetLangId());
}

}  // namespace orpa
