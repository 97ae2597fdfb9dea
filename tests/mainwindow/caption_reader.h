#pragma once
// What a control shows as its caption, found in a window by its object name: a label's or
// button's text, a frame's title, a menu's title or an entry's text, a tooltip, a tab title.

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QWidget>

namespace orpa::test {

enum class CaptionKind { kText, kToolTip, kTabText };

// One caption the window shows: where, and the string it is made from.
struct ShownCaption {
    const char* control;  // object name of the control, menu or menu entry
    CaptionKind kind;
    int stringId;
    int tabIndex = -1;  // the tab, for kTabText
};

inline QObject* FindCaptionControl(const QWidget& window, const char* name) {
    const QString n = QLatin1String(name);
    // Menus and their entries first: a menu and its action may not share a name with a widget.
    for (QObject* o : window.findChildren<QObject*>(n)) {
        if (qobject_cast<QAction*>(o) || qobject_cast<QMenu*>(o)) return o;
    }
    return window.findChild<QObject*>(n);
}

// The caption as shown now; empty when there is no such control.
inline QString ReadCaption(const QWidget& window, const char* control, CaptionKind kind,
                           int tabIndex = -1) {
    QObject* o = FindCaptionControl(window, control);
    if (!o) return {};
    if (kind == CaptionKind::kTabText) {
        auto* tabs = qobject_cast<QTabWidget*>(o);
        return tabs ? tabs->tabText(tabIndex) : QString();
    }
    if (kind == CaptionKind::kToolTip) {
        if (auto* w = qobject_cast<QWidget*>(o)) return w->toolTip();
        if (auto* a = qobject_cast<QAction*>(o)) return a->toolTip();
        return {};
    }
    if (auto* a = qobject_cast<QAction*>(o)) return a->text();
    if (auto* m = qobject_cast<QMenu*>(o)) return m->title();
    if (auto* l = qobject_cast<QLabel*>(o)) return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(o)) return b->text();
    if (auto* g = qobject_cast<QGroupBox*>(o)) return g->title();
    return {};
}

}  // namespace orpa::test
