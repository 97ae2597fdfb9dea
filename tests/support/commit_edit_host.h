#pragma once
// A commit box (CommitLineEdit or CommitTextEdit) in a shown, active window of its own, with a
// second box to take the focus away and a count of the box's commits; the box has the focus.

#include <QApplication>
#include <QLineEdit>
#include <QObject>
#include <QWidget>

namespace orpa::test {

template <class Edit>
struct EditHost {
    EditHost() {
        other->move(0, 80);
        host.show();
        QApplication::setActiveWindow(&host);
        QObject::connect(edit, &Edit::validate, [this] { ++commits; });
        edit->setFocus();
    }

    QWidget host;
    Edit* edit = new Edit(&host);
    QLineEdit* other = new QLineEdit(&host);
    int commits = 0;
};

}  // namespace orpa::test
