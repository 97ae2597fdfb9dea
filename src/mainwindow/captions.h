#pragma once
// The main window's translated texts: which property of which control shows which string.

#include <QString>
#include <vector>

class QObject;

namespace orpa {

class FrmMain;

enum class CaptionProperty { kCaption, kToolTip, kTabCaption };

struct CaptionEntry {
    const char* control;  // object name of the control, menu or menu entry
    CaptionProperty property;
    int stringId;
    int tabIndex = -1;  // page of Main_SSTab for kTabCaption
};

// Every translated caption of the window, in the order they are set (after the title).
const std::vector<CaptionEntry>& MainWindowCaptions();
// The four captions that name the models of the standard system; a compact-system array
// keeps the captions the array set-up gave them.
bool IsStandardSystemCaption(const CaptionEntry& entry);

// The text an entry shows now, and writes one.
QString ReadCaption(const FrmMain& window, const CaptionEntry& entry);
void WriteCaption(FrmMain& window, const CaptionEntry& entry, const QString& text);

}  // namespace orpa
