#pragma once
// Windows that stay within the screen at any display font. A window drawn for the standard
// font can outgrow the screen at a large one (Options > Display Font applies to every window).
// Its controls lie on a sheet in a scroll area that fills the window: the window takes the
// sheet's size where that fits the room on the screen, and the room's size where it does not,
// and the sheet scrolls inside it. At the standard font every window fits: nothing scrolls and
// the window has the size and the controls the places of its design.
//
//     auto* scroll = new WindowSheet(this);   // before the controls
//     QWidget* sheet = scroll->sheet();       // the controls' parent, or their layout's
//     ...                                     // sheet->setFixedSize(...) or a layout on it
//     scroll->FitWindow();                    // once the controls are in place
//
// The sheet holds the design. A sheet of a fixed size (its own, or its layout's SetFixedSize)
// makes a window of a fixed size; any other sheet makes a window the user can resize, never
// smaller than the sheet's least size (within the room) and at first as large as the size the
// window was given (resize) or else as the sheet's layout would have it. The window fits again
// whenever the sheet's layout changes (captions, a font) and when it is shown.

#include <QPoint>
#include <QScrollArea>
#include <QSize>
#include <optional>

namespace orpa {

// Room for a window's frame (title bar and borders) on the screen, taken while the window
// manager's frame is not known or smaller.
inline constexpr QSize kWindowFrameAllowance(16, 48);

class WindowSheet : public QScrollArea {
    Q_OBJECT
  public:
    // Fills window with the scroll area ("WindowScroll") and its empty sheet ("WindowSheet").
    explicit WindowSheet(QWidget* window);

    QWidget* sheet() const { return widget(); }

    // The room the window must fit in (its inside, without the frame): the free area of the
    // window's screen less the frame unless set here (tests stand for a screen this way).
    void SetRoom(QSize room);
    QSize Room() const;

    // Sizes the window to the sheet's design within the room, as described above.
    void FitWindow();

    // The window's sheet, or null for a window whose contents do not scroll this way.
    static WindowSheet* Of(const QWidget* window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // size enlarged by the scroll bars it needs in the room, then bounded by the room.
    QSize InRoom(QSize size, QSize room) const;

    QWidget* window_;
    std::optional<QSize> room_;
    bool sized_ = false;  // the window has had its first size
};

// pos moved as little as needed to keep the window, with its frame, inside the free area of
// the screen at pos (where the window is no larger than that area).
QPoint PlaceOnScreen(const QWidget* window, QPoint pos);

}  // namespace orpa
