#pragma once
// The one running program of the end-to-end suite, started through the real start-up (language
// question, splash, system question, main window) and shared by the steps, which build on each
// other in the order a user takes them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <ostream>

// Readable QString values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace orpa::e2e {

struct Session {
    QPointer<QWidget> main;  // the main window, as start-up returned it
    bool languageQuestionShown = false;
    bool systemQuestionShown = false;
};

Session& TheSession();

// A control of the main window by its name (control arrays "cmbType(3)").
template <class T>
T* Find(const QString& name) {
    QWidget* main = TheSession().main;
    if (!main) return nullptr;
    return main->findChild<T*>(name);
}

inline QString TextOf(const QString& name) {
    if (auto* e = Find<QLineEdit>(name)) return e->text();
    if (auto* c = Find<QComboBox>(name)) return c->currentText();
    return QStringLiteral("<no control %1>").arg(name);
}

}  // namespace orpa::e2e

#include <QObject>
#include <QStringList>
#include <QUrl>

namespace orpa::e2e {

// Stands in for the desktop's document viewer: the program's "open this document" requests
// for local files land here instead of starting another program.
class DocumentOpener : public QObject {
    Q_OBJECT
  public:
    QStringList opened;
  public slots:
    void open(const QUrl& url) { opened << url.toLocalFile(); }
};

}  // namespace orpa::e2e
