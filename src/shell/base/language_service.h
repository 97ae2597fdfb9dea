#pragma once
// The one language service of the process. Switching the language sets the current language
// id of the string lookup and tells every live window at once (synchronously, before
// setLanguage returns) so that each re-reads its texts. Model objects hold no translated text
// and need no subscription.
//
// Windows connect to languageChanged on the GUI thread with the default connection type.

#include <QObject>
#include <QString>
#include <memory>

class QTranslator;

namespace orpa {

class LanguageService : public QObject {
    Q_OBJECT

  public:
    static LanguageService& instance();

    // The current language id (9 or 1031).
    int language() const;

    // Sets the language (an unsupported id selects English) and emits languageChanged with
    // the id now current, also when it did not change. Qt's own texts (the buttons of message
    // boxes, the file dialogs) follow through Qt's translation of that language, installed
    // before the windows are told.
    void setLanguage(int langId);

    // True while a translation of Qt's own texts is installed (a language other than English
    // whose translation file was found).
    bool qtTranslationInstalled() const;

    // The folder Qt's translation files are read from.
    static QString qtTranslationsDir();

  signals:
    void languageChanged(int langId);

  private:
    LanguageService();
    ~LanguageService() override;
    void installQtTranslation(int langId);

    std::unique_ptr<QTranslator> qtTranslator_;
    int qtLanguage_ = 0;  // language whose Qt translation is installed, 0 none tried yet
};

}  // namespace orpa
