#pragma once
// One tidiness check for every window test: what a user would find untidy in a window's
// layout. A control lies outside its container or has no size, two controls overlap, or a
// control shows less of its text than it holds (a label, button or check box narrower than its
// caption, a box or list narrower than its value). Which widgets count, which may extend past
// their container and which may overlap are the caller's rules; the checks are the same for
// every window. A window whose controls scroll on a sheet is checked on that sheet, with what
// scrolling must bring into view.

#include <QAbstractButton>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QWidget>
#include <functional>
#include <vector>

namespace orpa::test {

struct TidyRules {
    // Which children are looked at (for example only named controls of the program's own).
    std::function<bool(const QWidget*)> counts = [](const QWidget* w) {
        return !w->objectName().startsWith(QLatin1String("qt_"));
    };
    // Whose children are looked at in turn.
    std::function<bool(const QWidget*)> descend = [](const QWidget*) { return true; };
    // A child that may reach past its container (a sheet that scrolls inside it).
    std::function<bool(const QWidget*)> mayExtend = [](const QWidget*) { return false; };
    // Two siblings that may lie on one another (a logo on a drawing).
    std::function<bool(const QWidget*, const QWidget*)> mayOverlap =
        [](const QWidget*, const QWidget*) { return false; };
};

// Into the frames and group boxes that hold controls; a control's own inner widgets are its
// business.
inline bool IsPlainContainer(const QWidget* w) {
    const QMetaObject* type = w->metaObject();
    return type == &QWidget::staticMetaObject || type == &QFrame::staticMetaObject ||
           type == &QGroupBox::staticMetaObject;
}

inline QString DescribeWidget(const QWidget* w) {
    return QStringLiteral("%1 %2,%3 %4x%5")
        .arg(w->objectName())
        .arg(w->x())
        .arg(w->y())
        .arg(w->width())
        .arg(w->height());
}

// Where a control draws, in its parent: a label its text (a label is often wider than its
// text, and its empty part may reach under a neighbour), everything else its whole area.
inline QRect Footprint(const QWidget* w) {
    auto* label = qobject_cast<const QLabel*>(w);
    if (!label || label->text().isEmpty() || !label->pixmap().isNull()) return w->geometry();
    const QSize text = label->fontMetrics().size(Qt::TextShowMnemonic, label->text());
    const QRect inside = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                        -label->margin(), -label->margin());
    return QStyle::alignedRect(label->layoutDirection(), label->alignment(), text, inside)
        .intersected(inside)
        .translated(label->pos());
}

// The width a control's text needs and the width it has for it; {0, 0} for a control whose
// text cannot be cut (wrapping labels, pictures, empty texts).
struct TextRoom {
    int needed = 0;
    int available = 0;
};

inline TextRoom RoomForText(const QWidget* w) {
    const QFontMetrics fm = w->fontMetrics();
    if (auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->wordWrap() || label->text().isEmpty() || !label->pixmap().isNull()) return {};
        return {fm.size(Qt::TextShowMnemonic, label->text()).width(),
                label->contentsRect().width() - 2 * label->margin()};
    }
    if (auto* button = qobject_cast<const QPushButton*>(w)) {
        if (button->text().isEmpty()) return {};
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect contents =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        return {fm.size(Qt::TextShowMnemonic, button->text()).width(), contents.width()};
    }
    if (auto* button = qobject_cast<const QAbstractButton*>(w)) {  // check box, option button
        if (button->text().isEmpty()) return {};
        return {button->sizeHint().width(), button->width()};
    }
    if (auto* edit = qobject_cast<const QLineEdit*>(w)) {
        if (edit->text().isEmpty() || !edit->isVisibleTo(edit->window())) return {};
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.rect = edit->rect();
        option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(
                                                  QStyle::PM_DefaultFrameWidth, &option, edit)
                                            : 0;
        const QRect contents =
            edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
        const QMargins text = edit->textMargins();
        // Qt keeps two pixels free on either side of a line box's text.
        return {fm.horizontalAdvance(edit->text()),
                contents.width() - text.left() - text.right() - 4};
    }
    if (auto* combo = qobject_cast<const QComboBox*>(w)) {
        if (combo->currentText().isEmpty()) return {};
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        option.frame = combo->hasFrame();
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                           QStyle::SC_ComboBoxEditField, combo);
        return {fm.horizontalAdvance(combo->currentText()), field.width()};
    }
    return {};
}

// The children of container that the rules look at.
inline std::vector<QWidget*> CountedChildren(QWidget* container, const TidyRules& rules) {
    std::vector<QWidget*> kids;
    for (QObject* o : container->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow() || !w->isVisibleTo(container) || !rules.counts(w)) continue;
        kids.push_back(w);
    }
    return kids;
}

void CheckTidy(QWidget* container, const TidyRules& rules, QStringList& faults);

// Appends what is wrong with widgets that lie side by side in one place (inside, named where),
// then, where the rules say so, with their children.
inline void CheckTidyAmong(const std::vector<QWidget*>& kids, const QRect& inside,
                           const QString& where, const TidyRules& rules, QStringList& faults) {
    for (QWidget* w : kids) {
        if (!rules.mayExtend(w) && !inside.contains(w->geometry()))
            faults << QStringLiteral("%1 outside %2").arg(DescribeWidget(w), where);
        if (w->width() <= 0 || w->height() <= 0)
            faults << QStringLiteral("%1 has no size").arg(DescribeWidget(w));
        if (const TextRoom room = RoomForText(w); room.needed > room.available)
            faults << QStringLiteral("%1 cuts its text (needs %2, has %3)")
                          .arg(DescribeWidget(w))
                          .arg(room.needed)
                          .arg(room.available);
    }
    for (size_t i = 0; i < kids.size(); ++i)
        for (size_t j = i + 1; j < kids.size(); ++j)
            if (Footprint(kids[i]).intersects(Footprint(kids[j])) &&
                !rules.mayOverlap(kids[i], kids[j]))
                faults << QStringLiteral("%1 overlaps %2")
                              .arg(DescribeWidget(kids[i]), DescribeWidget(kids[j]));
    for (QWidget* w : kids)
        if (rules.descend(w)) CheckTidy(w, rules, faults);
}

// Appends what is wrong with container's children and, where the rules say so, with theirs.
inline void CheckTidy(QWidget* container, const TidyRules& rules, QStringList& faults) {
    CheckTidyAmong(CountedChildren(container, rules), container->rect(), DescribeWidget(container),
                   rules, faults);
}

inline QStringList TidinessFaults(QWidget* root, const TidyRules& rules = {}) {
    QStringList faults;
    CheckTidy(root, rules, faults);
    return faults;
}

// Within a scroll area every part of its sheet can be brought into view: the scroll bars
// reach as far as the sheet extends beyond the viewport.
inline QStringList ScrollReachFaults(const QScrollArea* scroll) {
    QStringList faults;
    const QWidget* sheet = scroll->widget();
    const QWidget* view = scroll->viewport();
    if (!sheet) return faults;
    const int overW = sheet->width() - view->width();
    const int overH = sheet->height() - view->height();
    if (overW > scroll->horizontalScrollBar()->maximum())
        faults << QStringLiteral("%1: %2 pixels beyond the view's width, scroll bar reaches %3")
                      .arg(scroll->objectName())
                      .arg(overW)
                      .arg(scroll->horizontalScrollBar()->maximum());
    if (overH > scroll->verticalScrollBar()->maximum())
        faults << QStringLiteral("%1: %2 pixels beyond the view's height, scroll bar reaches %3")
                      .arg(scroll->objectName())
                      .arg(overH)
                      .arg(scroll->verticalScrollBar()->maximum());
    return faults;
}

// The controls the rules look at under container, and theirs where the rules descend.
inline void CollectCounted(QWidget* container, const TidyRules& rules, std::vector<QWidget*>& out) {
    for (QWidget* w : CountedChildren(container, rules)) {
        out.push_back(w);
        if (rules.descend(w)) CollectCounted(w, rules, out);
    }
}

// A window whose controls lie on a sheet that scrolls inside it (as the main window's pages
// do): the scroll area inside the window, every part of the sheet within reach of the scroll
// bars, the sheet's controls tidy (the sheet is their container), and each of them on the
// sheet and brought into view by scrolling to it. The scroll bars are back at the start
// afterwards.
inline QStringList ScrolledSheetFaults(QWidget* window, QScrollArea* scroll,
                                       const TidyRules& rules) {
    QStringList faults;
    QWidget* sheet = scroll->widget();
    if (!window->rect().contains(QRect(scroll->mapTo(window, QPoint(0, 0)), scroll->size())))
        faults << QStringLiteral("%1 outside the window").arg(DescribeWidget(scroll));
    faults << ScrollReachFaults(scroll);
    CheckTidy(sheet, rules, faults);
    std::vector<QWidget*> controls;
    CollectCounted(sheet, rules, controls);
    const QWidget* view = scroll->viewport();
    for (QWidget* c : controls) {
        const QRect onSheet(c->mapTo(sheet, QPoint(0, 0)), c->size());
        if (!sheet->rect().contains(onSheet))
            faults << QStringLiteral("%1 off the sheet").arg(DescribeWidget(c));
        // Scrolled to the control's corner (as far as the bars go), the view shows it, or as
        // much of a control larger than the view as the view holds.
        scroll->horizontalScrollBar()->setValue(onSheet.left());
        scroll->verticalScrollBar()->setValue(onSheet.top());
        const QRect inView(c->mapTo(view, QPoint(0, 0)), c->size());
        const QRect wanted = QRect(inView.topLeft(), inView.size().boundedTo(view->size()));
        if (!view->rect().contains(wanted))
            faults << QStringLiteral("%1 not brought into view (at %2,%3 in a view of %4x%5)")
                          .arg(DescribeWidget(c))
                          .arg(inView.x())
                          .arg(inView.y())
                          .arg(view->width())
                          .arg(view->height());
    }
    scroll->horizontalScrollBar()->setValue(0);
    scroll->verticalScrollBar()->setValue(0);
    return faults;
}

}  // namespace orpa::test
