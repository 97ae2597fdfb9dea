/*
 * Holds the program's texts as constant English and German pairs and finds a pair by its id. Two
 * tables cover two separate id ranges, and StringTableRow picks the table and turns the id into a
 * position. That position is the only link between an id and its text: a row inserted or removed
 * in the middle shifts every later id, and the numbers in the row comments are not checked by the
 * compiler. Both arrays take their size from the id constants, so one row too many does not
 * compile, while a missing row compiles and leaves an empty one at the end.
 */
#include "text/string_table.h"

#include <array>

#include "text/strings.h"

namespace orpa {

namespace {

// Texts exactly as the windows show them (blanks, "&" and full stops included). Rows are in
// id order starting at 1; nullptr marks an id without a text in that language.
// clang-format off
constexpr std::array<StringRow, kMaxStringId> kRows = {{
    {"ORPA - Velmor Audio", "ORPA - Velmor Audio"},  // 1
    {"Project Info:", "Projektinformation:"},  // 2
    {"Project:", "Projekt:"},  // 3
    {"Author:", "Autor:"},  // 4
    {"Comments:", "Kommentare:"},  // 5
    {"Location", "Raum"},  // 6
    {"Setup", "Setup"},  // 7
    {"Rigging", "Rigging"},  // 8
    {"Sub Array", "Sub Array"},  // 9
    {"Draw Fit Line", "Draw Fit Line"},  // 10
    {"0", "0"},  // 11
    {"ms", "ms"},  // 12
    {"°", "°"},  // 13
    {"m", "m"},  // 14
    {"Opening Angle:", "Öffnungswinkel:"},  // 15
    {"Distance from center:", "Abstand vom Zentrum:"},  // 16
    {"Virtual Distance:", "Virtueller Abstand:"},  // 17
    {"Delay needed:", "nötiges Delay:"},  // 18
    {"Optimize", "Optimieren"},  // 19
    {"Auto", "Auto"},  // 20
    {"Angle:", "Winkel:"},  // 21
    {"Pin Point:", "Pin Point:"},  // 22
    {"The Angle measurement in degrees (°) or radians (pi).", "Winkelmaß in Grad (°) oder Radiants (pi)."},  // 23
    {"Ground Stacked:", "Ground Stacked:"},  // 24
    {"1", "1"},  // 25
    {"2", "2"},  // 26
    {"3", "3"},  // 27
    {"4", "4"},  // 28
    {"5", "5"},  // 29
    {"6", "6"},  // 30
    {"7", "7"},  // 31
    {"8", "8"},  // 32
    {"9", "9"},  // 33
    {"10", "10"},  // 34
    {"11", "11"},  // 35
    {"12", "12"},  // 36
    {"13", "13"},  // 37
    {"14", "14"},  // 38
    {"15", "15"},  // 39
    {"16", "16"},  // 40
    {"17", "17"},  // 41
    {"18", "18"},  // 42
    {"19", "19"},  // 43
    {"20", "20"},  // 44
    {"21", "21"},  // 45
    {"22", "22"},  // 46
    {"23", "23"},  // 47
    {"24", "24"},  // 48
    {"25", "25"},  // 49
    {"26", "26"},  // 50
    {"27", "27"},  // 51
    {"28", "28"},  // 52
    {"29", "29"},  // 53
    {"30", "30"},  // 54
    {"31", "31"},  // 55
    {"32", "32"},  // 56
    {"Pin:", "Pin:"},  // 57
    {"Remainder:", "Restbetrag:"},  // 58
    {"Box 1:", "Box 1:"},  // 59
    {"TVL 6 T (Trap.)", "TVL 6 T (Trap.)"},  // 60
    {"TVL 6 S (Straight)", "TVL 6 S (Straight)"},  // 61
    {"Total Mid/High", "Gesamt Mid/High"},  // 62
    {"Cradle          Pick Point:", "Cradle          Pick Point:"},  // 63
    {"Y", "Y"},  // 64
    {"X", "X"},  // 65
    {"Left click drag to define a fit line.  Right click to clear fit line.", "Links-Klick-Drag zum Definieren einer Fit-Linie.  Rechts-Klick zum Löschen Fit-Line."},  // 66
    {"Area 3", "Fläche 3"},  // 67
    {"X1", "X1"},  // 68
    {"Y1", "Y1"},  // 69
    {"X2", "X2"},  // 70
    {"Y2", "Y2"},  // 71
    {"Angle", "Winkel"},  // 72
    {"Length", "Länge"},  // 73
    {"Area 2", "Fläche 2"},  // 74
    {"Area 1", "Fläche 1"},  // 75
    {"Audience Areas:", "Hörerflächen:"},  // 76
    {"Text1", "Text1"},  // 77
    {"Show Alignment Delay:", "Alignment Delay zeigen:"},  // 78
    {"Yes", "Ja"},  // 79
    {"No", "Nein"},  // 80
    {"Include Bass Box?", "Bassbox anzeigen?"},  // 81
    {"X ", "X"},  // 82
    {"SPL Mapping", "SPL Mapping"},  // 83
    {"Show Aiming Lines:", "Aiming Linien zeigen:"},  // 84
    {"Continuous", "Dauerpegel"},  // 85
    {"Detailed", "Detailliert"},  // 86
    {"Peak", "Spitzenpegel"},  // 87
    {"A-Weighted", "A-Bewertet"},  // 88
    {"Calculate Band", "Band Berechnen"},  // 89
    {"Calculate All", "Alle Berechnen"},  // 90
    {"Averaging:", "Mittelung:"},  // 91
    {"Height:", "Höhe:"},  // 92
    {"Room:", "Raum:"},  // 93
    {"FOH:", "FOH:"},  // 94
    {"Reference Point:", "Referenzpunkt:"},  // 95
    {"Length:", "Länge:"},  // 96
    {"Warning Label", "Warnhinweis"},  // 97
    {"&File", "&Datei"},  // 98
    {"&New", "&Neu"},  // 99
    {"&Open", "&Öffnen"},  // 100
    {"&Save ", "&Speichern"},  // 101
    {"&Save As", "&Speichern unter"},  // 102
    {"-", "-"},  // 103
    {"Create &Print Version", "Druckversion erzeugen"},  // 104
    {"MRU FileList", "MRU FileList"},  // 105
    {"Exit", "Beenden"},  // 106
    {"&Tools", "&Hilfsmittel"},  // 107
    {"Load Data (.xhn)", "Daten Laden (.xhn)"},  // 108
    {"&Tobin's Little Helper", "&Das kleine Helferlein"},  // 109
    {"&Options", "&Optionen"},  // 110
    {"Display Font", "Schriftart anzeigen"},  // 111
    {"General Options", "Allgemeine Optionen"},  // 112
    {"&Help", "&Hilfe"},  // 113
    {"Help", "Hilfe"},  // 114
    {"About", "Info"},  // 115
    {"SORVANE...", "SORVANE..."},  // 116
    {"Tobin's Little Helper", "Das kleine Helferlein"},  // 117
    {"Side 3:", "Seite 3:"},  // 118
    {"Side 2:", "Seite 2:"},  // 119
    {"Side 1:", "Seite 1:"},  // 120
    {"Default", "Standard"},  // 121
    {"Grid Size", "Gittergröße"},  // 122
    {"Area", "Fläche"},  // 123
    {"Room", "Raum"},  // 124
    {"Temperature", "Temperatur"},  // 125
    {"Fahrenheit", "Fahrenheit"},  // 126
    {"Celsius", "Celsius"},  // 127
    {"SPL", "SPL"},  // 128
    {"Lambda/8", "Lambda/8"},  // 129
    {"Pixel", "Pixel"},  // 130
    {"SPL Mapping Resolution:", "SPL Mapping-Auflösung:"},  // 131
    {"Cancel", "Abbrechen"},  // 132
    {"Apply", "Übernehmen"},  // 133
    {"Ok", "OK"},  // 134
    {"Warnings and Errors:", "Warnungen und Fehler:"},  // 135
    {"Auto-Correct invalid setups:", "Autokorrektur:"},  // 136
    {"Units:", "Einheiten:"},  // 137
    {"Feet", "Feet"},  // 138
    {"Meters", "Meter"},  // 139
    {"About MyApp", "Über MyApp"},  // 140
    {"OK", "OK"},  // 141
    {"&System Info...", "&System Info..."},  // 142
    {"Line Array aiming software for the SORVANE line array.", "Aiming Software für das SORVANE line array."},  // 143
    {"Line array planning: SPL prediction, rigging data and splay angle optimization",
     "Line array planning: SPL prediction, rigging data and splay angle optimization"},  // 144
    {"Version ", "Version"},  // 145
    {"Developed by Velmor Audio", "Entwickelt von Velmor Audio"},  // 146
    {"Setup Optimization", "Setup-Optimierung"},  // 147
    {"Show Setup", "Setup zeigen"},  // 148
    {"Fit Line", "Fit-Linie"},  // 149
    {"Delta dB:", "Delta dB:"},  // 150
    {"X2:", "X2:"},  // 151
    {"X1:", "X1:"},  // 152
    {"Accept Selected", "Auswahl annehmen"},  // 153
    {"Begin Calculation", "Berechnung starten"},  // 154
    {"Optimization Settings:", "Einstellungen:"},  // 155
    {"Area Speakers only:", "Nur Lautsp. der Fläche:"},  // 156
    {"Neighboring angles only:", "Nur Nachbarwinkel:"},  // 157
    {"200", "200"},  // 158
    {"Measure", "Messung"},  // 159
    {"Smooth Area", "Fläche glätten"},  // 160
    {"Fit to line", "An Fit Linie anpassen"},  // 161
    {"Number of Points:", "Meßpunkte:"},  // 162
    {"Area:", "Fläche:"},  // 163
    {"Configuration number:", "Konfigurations Nummer:"},  // 164
    {"Number of configurations to test:", "Konfigurationen zum Testen:"},  // 165
    {"Tested", "getestet"},  // 166
    {"Best RMS value so far:", "bestes Ergebnis bis jetzt:"},  // 167
    {"% complete", "% fertig"},  // 168
    {"Top configurations:", "Top-Konfiguration:"},  // 169
    {"RMS:", "RMS:"},  // 170
    {"Dialog Caption", "Dialogtitel"},  // 171
    {"Abort", "Abbruch"},  // 172
    {"0%", "0%"},  // 173
    {"Percent complete:", "Prozent ausgeführt:"},  // 174
    {"Calculating ", "Berechnung läuft"},  // 175
    {"0°", nullptr},  // 176
    {"Note: You are using the cluster in an uptilt arrangement!", "Hinweis: Sie benutzen das Cluster in einer aufwärts gerichteten Position!"},  // 177
    {"This will require a strap or chainhoist between the upper and lower Rigging Frame if you want to pick the cluster on the lower Rigging Frame with a second motor!", "Dies erfordert einen Spanngurt oder Kettenzug zwischen dem oberen und unteren Flugrahmen, wenn ein zweiter Motor am unteren Flugrahmen angreift!"},  // 178
    {"Pick Point position : x:", "Position Pick Point : x:"},  // 179
    {"   y: ", nullptr},  // 180
    {"Pin Point : ", "Pin Point :"},  // 181
    {"Cradle Angle             : ", "Flugrahmen-Winkel : "},  // 182
    {"Straight Weight          : ", "Straight-Gewicht          : "},  // 183
    {"Trapezoidal Weight : ", "Trapezoid-Gewicht    : "},  // 184
    {"Cable Weight              : ", "Kabelgewicht               : "},  // 185
    {"Rigging Frame Weight : 33kg", "Flugrahmen-Gewicht :33kg"},  // 186
    {"Total Weight          : ", "Gesamtgewicht          : "},  // 187
    {"Height : ", "Höhe :"},  // 188
    {" Box ", " Box"},  // 189
    {"            Angle : ", "            Winkel :"},  // 190
    {"Scale : ", "Maßstab :"},  // 191
    {"Side 1 > Side 2 + Side 3", "Seite 1 > Seite 2 + Seite 3"},  // 192
    {"Side 1 < |Side 2 + Side 3|", "Seite 1 < |Seite 2 + Seite 3|"},  // 193
    {"Scale: ", "Maßstab:"},  // 194
    {"The Current setup is invalid.  The highlighted entries are out of the bounds of the room.", "Das aktuelle Setup ist ungültig. Die hervorgehobenen Werte sind außerhalb der Raumgrenzen."},  // 195
    {" All avgd.", " All avgd."},  // 196
    {"No valid area to aim at.", "Keine gültige Fläche auf die ausgerichtet werden kann."},  // 197
    {"Save changes made to current project?", "Änderungen im aktuellen Projekt speichern?"},  // 198
    {"Calculate", "Berechne"},  // 199
    {"Error: Help File cannot be found.", "Fehler: Hilfedatei wurde nicht gefunden."},  // 200
    {"Load Speaker Data from VOXA ASCII", "VOXA ASCII Lautsprecherdaten laden"},  // 201
    {"The file is either corrupt or invalid.", "Die Datei ist beschädigt oder ungültig"},  // 202
    {"error in new click", "Fehler in \"new click\""},  // 203
    {"Save Project to RTF", "Projekt als RTF speichern"},  // 204
    {"Save Project", "Projekt speichern"},  // 205
    {"The current setup is invalid.  Please adjust the invalid entries before saving.",
     "Das aktuelle Setup ist ungültig. Bitte ungültige Parameter vor dem Speichern korrigieren."},  // 206
    {"Save failed.", "Fehler beim Speichern"},  // 207
    {"Load Project", "Projekt laden"},  // 208
    {"The file, ", "Die Datei,"},  // 209
    {" does not exist.", " existiert nicht"},  // 210
    {"Error: File Load failed.", "Fehler beim Laden der Datei."},  // 211
    {"1/3 Octave ", "1/3 Oktave"},  // 212
    {"  1   Octave ", "  1   Oktave"},  // 213
    {"  3   Octave ", "  3   Oktaven"},  // 214
    {" Broadband ", " Breitband"},  // 215
    {"error in refresh from class", "Fehler in \"refresh from class\""},  // 216
    {"Invalid setup. The invalid parameters are:  ", "Ungültiges Setup. Die ungültigen Parameter sind: "},  // 217
    {" Number of ", " Anzahl der"},  // 218
    {" Number of Mid\\High", "Anzahl Mid\\High"},  // 219
    {" One or more Angles", " Einen oder mehrere Winkel"},  // 220
    {"Could not create RTF!", "RTF konnte nicht erzeugt werden"},  // 221
    {"Could not clean up after RTF creation!", "Temporäre Dateien nach der RTF Erzeugung konnten nicht gelöscht werden!"},  // 222
    {"Pause", "Pause"},  // 223
    {"Continue Calc.", "Berechnung fortsetzen"},  // 224
    {"Calculating area SPL for best cases: ", "SPL für die besten Fälle wird berechnet:"},  // 225
    {"% complete.", "% fertig."},  // 226
    {": Original Setup", ": Original Setup"},  // 227
    {"Setup Optimization: Calculating...", "Setup-Optimierung: Berechnung läuft..."},  // 228
    {"H out of bounds.", "H außerhalb des zulässigen Wertebereichs."},  // 229
    {"Setup Optimization: Interrupted; Select desired configuration or continue calculation.", "Setup-Optimierung: gewünschte Konfiguration auswählen oder Berechnung fortsetzen."},  // 230
    {"Setup Optimization: Select desired configuration.", "Setup-Optimierung: gewünschte Konfiguration auswählen."},  // 231
    {"Pixel.", "Pixel."},  // 232
    {" Version ", " Version "},  // 233
    {"Calculating Raw SPL.", "Berechne SPL-Werte."},  // 234
    {"Calculating Summed SPL.", "Berechne SPL-Summe."},  // 235
    {"Box ", "Box"},  // 236
    {"Rendering Mapping.", "Zeichne Berechnung."},  // 237
    {"Area:   ", "Fläche:"},  // 238
    {"Max:", "Max:"},  // 239
    {"Min:", "Min:"},  // 240
    {"About ", "Info"},  // 241
    {"  <-Ref", "  <-Ref"},  // 242
    {"Calculating...", "Berechnung läuft..."},  // 243
    {"Change Language", "Sprache ändern"},  // 244
    {"Select Language", "Sprache auswählen"},  // 245
    {"Show this dialog when the program starts", "Diesen Dialog beim Programmstart anzeigen"},  // 246
    {"TVL 9 F (Sub)", "TVL 9 F (Sub)"},  // 247
    {nullptr, nullptr},  // 248
    {"!! -Warning- !!  This arrangement exceeds design specifications.  Max allowable weight is: ", "!! -Achtung- !!  Dieses Setup überschreitet die Design Spezifikation.  Maximales Gewicht ist:"},  // 249
    {"kg ", nullptr},  // 250
    {"No speakers are aimed at selected area.  Select another area or adjust array.", "Auf die ausgewählte Fläche sind keine Boxen gerichtet. Wählen Sie eine andere Fläche oder ein anderes Setup"},  // 251
    {"Use standard array (answer no for small array)?", "Standard Array verwenden ? (sonst wird das kleine Array ausgewählt)"},  // 252
    {"Use standard array?", "Standard Array verwenden ?"},  // 253
    {"TVL 3 S (Straight)", "TVL 3 S (Straight)"},  // 254
    {"TVL 3 T (Trap.)", "TVL 3 T (Trap.)"},  // 255
    {"TVL 3 F (Sub)", "TVL 3 F (Sub)"},  // 256
    {"Bass Weight         : ", "Bass Gewicht             : "},  // 257
    {"Sorvane(TM) TVL 6 S,T System", "Sorvane(TM) TVL 6 S,T System"},  // 258
    {"Sorvane(TM) Compact TVL 4 System", "Sorvane(TM) Compact TVL 4 System"},  // 259
    {"Change Speaker Type", nullptr},  // 260
    {"Compact Weight : ", "Compact Gewicht     : "},  // 261
    {"Bass Weight               : ", "Bass Gewicht               : "},  // 262
    {"Cable Weight       : ", "Kabelgewicht              : "},  // 263
    {"Cradle Angle              : ", "Flugrahmen-Winkel    : "},  // 264
    {"Select System", "Systemauswahl"},  // 265
    {"Sorvane(TM) Compact TVL 4 System", "Sorvane(TM) Compact TVL 4 System"},  // 266
    {"Sorvane(TM) TVL 6 S,T System", "Sorvane(TM) TVL 6 S,T System"},  // 267
    {"Startup:", "Programmstart:"},  // 268
    {"Show System Selection", "Zeige Systemauswahl"},  // 269
    {"Rigging Frame Weight : 12kg", "Flugrahmen-Gewicht :12kg"},  // 270
}};

// Our own texts, from kFirstOwnStringId on: messages of this program that the table above
// never held, in both languages.
constexpr std::array<StringRow, kLastOwnStringId - kFirstOwnStringId + 1> kOwnRows = {{
    {"The number of points must lie between 2 and 32767.", "Die Anzahl der Punkte muss zwischen 2 und 32767 liegen."},  // 1001
    {"The search would have to rate %1 configurations; at most %2 can be rated. Please vary fewer angles (\"%3\", \"%4\").", "Die Suche müsste %1 Konfigurationen berechnen; höchstens %2 sind möglich. Bitte weniger Winkel variieren (\"%3\", \"%4\")."},  // 1002
    {"The loudspeaker data file %1 cannot be opened: %2.", "Die Lautsprecherdatei %1 kann nicht geöffnet werden: %2."},  // 1003
    {"Start-up was interrupted.", "Der Programmstart wurde abgebrochen."},  // 1004
    {"The settings could not be saved in %1.", "Die Einstellungen konnten nicht in %1 gespeichert werden."},  // 1005
    {"The document could not be opened in a viewer:\n%1", "Das Dokument konnte nicht angezeigt werden:\n%1"},  // 1006
    {"An error has occured updating the line array.", "Beim Aktualisieren des Line-Arrays ist ein Fehler aufgetreten."},  // 1007
    {"Error", "Fehler"},  // 1008
    {"The cabinet list cannot hold every cabinet of this project. Changed on opening:", "Die Lautsprecherliste kann nicht alle Lautsprecher dieses Projekts aufnehmen. Beim Öffnen geändert:"},  // 1009
    {"%1 × %2 removed at the end of the list (it holds at most %3 mid/high cabinets).", "%1 × %2 am Ende der Liste entfernt (sie fasst höchstens %3 Mid/High-Lautsprecher)."},  // 1010
    {"%1 × %2 removed next to the frame (the list holds at most %3 bass cabinets).", "%1 × %2 am Rahmen entfernt (die Liste fasst höchstens %3 Bass-Lautsprecher)."},  // 1011
    {"1 × %1 added after the bass cabinets (the list needs a mid/high cabinet).", "1 × %1 nach den Bass-Lautsprechern hinzugefügt (die Liste braucht einen Mid/High-Lautsprecher)."},  // 1012
}};
// clang-format on

}  // namespace

// Returns the whole row and leaves the choice of language to the caller, who has two cases of null
// to handle: no row for an unknown id, and a row whose text is null in one or both languages. Id
// 260, for example, has an English text and no German one, and id 248 has neither. Texts with %1,
// %2 come back unfilled; the numbers, not their order in the sentence, tie them to the values.
// Some texts are stored under several ids, such as 258 and 267, so a change to one leaves the
// other as it was.
const StringRow* StringTableRow(int id) {
    // Ids count from 1 and the array from 0: id 1 gives kRows[0], id 141 gives kRows[140], the
    // "OK" row. The upper bound is inclusive because the array has kMaxStringId elements, which
    // puts the last id at the last index. The range test has to come before the cast: id 0 would
    // become -1 and, as size_t, a huge index, and operator[] on std::array is not required to
    // check it. The row belongs to a constant with static storage, so the pointer stays valid
    // until the program ends and the caller frees nothing.
    if (id >= 1 && id <= kMaxStringId) return &kRows[static_cast<size_t>(id - 1)];
    // Here the index is the distance from the first own id: 1001 gives 0, 1008 gives 7, the
    // "Error" row, and 1012 gives 11. The + 1 in the array's size makes kLastOwnStringId itself a
    // valid id. A new text therefore needs a row at the end and a raised kLastOwnStringId
    // together; with only the constant raised, this line returns an empty row instead of nullptr
    // for the new id. The two ranges must stay apart, because the test above runs first and an id
    // lying in both would be answered from kRows.
    if (id >= kFirstOwnStringId && id <= kLastOwnStringId)
        return &kOwnRows[static_cast<size_t>(id - kFirstOwnStringId)];
    // Zero, negative ids, ids between the two ranges and ids past the last own one end here. Null
    // means that the id is unknown, which differs from id 248, where the row exists and only its
    // texts are null.
    return nullptr;
}

}  // namespace orpa
