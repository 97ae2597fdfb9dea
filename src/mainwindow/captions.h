#pragma once
// The Setup page's translated texts: which property of which control shows which string. The
// window writes them on a language change; the other pages and the window's own menus and
// tabs set their texts in their Retranslate.

#include <QString>
#include <vector>

namespace orpa {

class FrmMain;

enum class CaptionProperty { kCaption, kToolTip };

struct CaptionEntry {
    const char* control;  // object name of the control
    CaptionProperty property;
    int stringId;
};

// The captions of the table, in the order they are set.
const std::vector<CaptionEntry>& MainWindowCaptions();
// The four captions that name the models of the standard system; a compact-system array
// keeps the captions the array set-up gave them.
bool IsStandardSystemCaption(const CaptionEntry& entry);

// Writes the text of one entry.
void WriteCaption(FrmMain& window, const CaptionEntry& entry, const QString& text);

}  // namespace orpa
