/*
 * Fetches texts by language and id, keeps the current language in one atomic, and fills numbered
 * placeholders. MlLoadString reads that atomic once and hands over to MlLoadStringIn, which takes
 * its text from the string table through OwnText. Ids from outside are checked against
 * MlLanguageList before they are stored or used to choose a column.
 */
#include "text/strings.h"

#include <atomic>
#include <optional>

#include "model/numeric.h"
#include "settings/settings.h"
#include "text/string_table.h"

namespace orpa {

namespace {

// Read by windows and, through text callbacks, possibly by worker threads.
std::atomic<int> gLangId{kLangEnglish};

bool IsSupported(int langId) {
    for (int id : MlLanguageList())
        if (id == langId) return true;
    return false;
}

const char* OwnText(int langId, int id) {
    const StringRow* row = StringTableRow(id);
    if (row == nullptr) return nullptr;
    // Any id but German reads the English column, so callers check the language first;
    // MlHasOwnString would otherwise report English text for an unsupported id.
    return langId == kLangGerman ? row->german : row->english;
}

}  // namespace

const std::vector<int>& MlLanguageList() {
    static const std::vector<int> kList{kLangEnglish, kLangGerman};
    return kList;
}

int GetLangId() {
    // Relaxed order is enough: the id is a single value and no other data is published through it.
    return gLangId.load(std::memory_order_relaxed);
}

void SetLangId(int langId) {
    gLangId.store(IsSupported(langId) ? langId : kLangEnglish, std::memory_order_relaxed);
}

std::string MlLoadString(int id) {
    return MlLoadStringIn(GetLangId(), id);
}

std::string MlLoadStringIn(int langId, int id) {
    if (!IsSupported(langId)) langId = kLangEnglish;
    const char* text = OwnText(langId, id);
    // German id 176 has no text and becomes the English "0°" here; id 248 stays null, and a
    // std::string must not be built from null.
    if (text == nullptr) text = OwnText(kLangEnglish, id);
    return text == nullptr ? std::string() : std::string(text);
}

std::string MlFillText(std::string_view text, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            // With two arguments "%2" gives index 1 and is replaced, while "%3" gives index 2 and
            // is copied unchanged.
            const auto n = static_cast<size_t>(text[i + 1] - '1');
            if (n < args.size()) {
                out += *(args.begin() + n);
                // Steps over the digit; the loop's own increment steps over the percent sign.
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

bool MlHasOwnString(int langId, int id) {
    return IsSupported(langId) && OwnText(langId, id) != nullptr;
}

std::string MlLanguageName(int langId) {
    if (langId == kLangEnglish) return "English";
    if (langId == kLangGerman) return "German (Germany)";
    return "Invalid Language Index";
}

std::string MlNativeLanguageName(int langId) {
    if (langId == kLangEnglish) return "English";
    if (langId == kLangGerman) return "Deutsch";
    return std::string();
}

int LangIdFromText(const std::string& text) {
    std::optional<double> value = ParseSettingNumber(text);
    if (!value) return kLangEnglish;
    int32_t id = ToInt32(*value);
    return IsSupported(id) ? id : kLangEnglish;
}

}  // namespace orpa
