#pragma once
// The program's texts in its two languages and the current language of the process.
//
// Every caption, label, menu entry and message that depends on the language is fetched by the
// name of its id (text/string_ids.h) through MlLoadString: the program's table (1 to 270) and
// our own texts, which the table never had (kFirstOwnStringId to kLastOwnStringId, both
// languages each). Texts are UTF-8 and used exactly as they stand: leading and trailing blanks,
// the "&" before an access key and a closing full stop are part of them.
//
// Language ids: 9 English, 1031 German. Any other id selects English.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "text/string_ids.h"

namespace orpa {

inline constexpr int kLangEnglish = 9;
inline constexpr int kLangGerman = 1031;

// The supported language ids, English first. Every routine that enumerates or checks
// languages uses this list.
const std::vector<int>& MlLanguageList();

// The current language id of the process: 9 at start, afterwards whatever SetLangId left.
// Safe to read from any thread.
int GetLangId();

// Sets the current language: langId when it is a member of MlLanguageList, else 9.
// Windows do not call this directly; they go through the language service, which also tells
// every open window to re-read its texts.
void SetLangId(int langId);

// Text of a string id in the current language.
std::string MlLoadString(int id);

// Text of a string id in the given language (an unsupported language reads English). An id
// that has no text in that language falls back to its English text; an id with no English
// text either (248, or any id outside 1..270 and our own ids) yields the empty text.
std::string MlLoadStringIn(int langId, int id);

// The text with "%1" to "%9" replaced by the arguments in order, in one pass (an argument's
// own "%n" stays as it is); a "%n" without an argument stays as well.
std::string MlFillText(std::string_view text, std::initializer_list<std::string_view> args);

// Whether the table holds a text of its own for (langId, id), without any fallback.
bool MlHasOwnString(int langId, int id);

// The name of a language as stored with the language choice: "English" for 9,
// "German (Germany)" for 1031, "Invalid Language Index" for any other id.
std::string MlLanguageName(int langId);

// The language's own name for itself, as the language list shows it: "English" for 9,
// "Deutsch" for 1031, empty for any other id. A fixed map: locale names of the platform
// depend on the territory and are not used.
std::string MlNativeLanguageName(int langId);

// The language id stored as text (the "LangId" value of the language choice): a number
// (the settings' number rule, rounded half to even) that is a supported id gives that id;
// anything else, also text that is not a number or an empty text, gives 9.
int LangIdFromText(const std::string& text);

}  // namespace orpa
