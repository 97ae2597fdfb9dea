/*
 * Holds no language id itself: reads and writes go straight to the string lookup, and setLanguage
 * then signals the result.
 */
#include "shell/language_service.h"

#include "text/strings.h"

namespace orpa {

LanguageService& LanguageService::instance() {
    static LanguageService service;
    return service;
}

int LanguageService::language() const {
    return GetLangId();
}

void LanguageService::setLanguage(int langId) {
    SetLangId(langId);
    emit languageChanged(GetLangId());
}

}  // namespace orpa
