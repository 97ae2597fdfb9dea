#pragma once
// The one language service of the process. Switching the language sets the current language
// id of the string lookup and tells every live window at once (synchronously, before
// setLanguage returns) so that each re-reads its texts. Model objects hold no translated text
// and need no subscription.
//
// Windows connect to languageChanged on the GUI thread with the default connection type.

#include <QObject>
#include <QString>

namespace orpa {

class LanguageService : public QObject {
    Q_OBJECT

  public:
    static LanguageService& instance();

    // The current language id (9 or 1031).
    int language() const;

    // Sets the language (an unsupported id selects English) and emits languageChanged with
    // the id now current, also when it did not change.
    void setLanguage(int langId);

  signals:
    void languageChanged(int langId);

  private:
    LanguageService() = default;
};

}  // namespace orpa
