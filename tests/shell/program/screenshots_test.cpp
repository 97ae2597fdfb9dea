// Every shell window in both languages laid out tidily (every control inside its window, none
// over another, no label cutting its text); the pictures go into the build folder so a person
// can look at them (test-output/shell_*.png).
#include <gtest/gtest.h>

#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QTest>

#include "shell/base/app_state.h"
#include "shell/base/language_service.h"
#include "shell/base/shell_test_util.h"
#include "shell/program/about_dialog.h"
#include "shell/program/calculator_window.h"
#include "shell/program/language_dialog.h"
#include "shell/program/options_dialog.h"
#include "shell/program/splash_screen.h"
#include "shell/program/system_choice_dialog.h"
#include "shell/program/validating_edit.h"
#include "text/strings.h"

namespace orpa {
namespace {

QString Describe(const QWidget* w) {
    return QStringLiteral("%1 %2,%3 %4x%5")
        .arg(w->objectName())
        .arg(w->x())
        .arg(w->y())
        .arg(w->width())
        .arg(w->height());
}

// Where a control draws, in its parent: a label its text (a label is often wider than its
// text, and its empty part may reach under a neighbour), everything else its whole area.
QRect Footprint(const QWidget* w) {
    auto* label = qobject_cast<const QLabel*>(w);
    if (!label || label->text().isEmpty() || !label->pixmap().isNull()) return w->geometry();
    const QSize text = label->fontMetrics().size(Qt::TextShowMnemonic, label->text());
    const QRect inside = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                        -label->margin(), -label->margin());
    return QStyle::alignedRect(label->layoutDirection(), label->alignment(), text, inside)
        .intersected(inside)
        .translated(label->pos());
}

// What is wrong with the window's layout: a control outside its container, without
// size, over a sibling, or a one-line label whose text does not fit it.
void CheckContainer(QWidget* container, QStringList& faults) {
    std::vector<QWidget*> kids;
    for (QObject* o : container->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow() || !w->isVisibleTo(container)) continue;
        if (w->objectName().startsWith(QLatin1String("qt_"))) continue;  // Qt's own parts
        kids.push_back(w);
    }
    for (QWidget* w : kids) {
        if (!container->rect().contains(w->geometry()))
            faults << QStringLiteral("%1 outside %2").arg(Describe(w), Describe(container));
        if (w->width() <= 0 || w->height() <= 0)
            faults << QStringLiteral("%1 has no size").arg(Describe(w));
        if (auto* label = qobject_cast<QLabel*>(w);
            label && !label->wordWrap() && !label->text().isEmpty() && label->pixmap().isNull() &&
            label->sizeHint().width() > label->width() + 2)
            faults << QStringLiteral("%1 cuts its text \"%2\" (needs %3)")
                          .arg(Describe(w), label->text())
                          .arg(label->sizeHint().width());
        // Into the frames and group boxes that hold controls; a control's own inner widgets
        // are its business.
        const QMetaObject* type = w->metaObject();
        if (type == &QWidget::staticMetaObject || type == &QFrame::staticMetaObject ||
            type == &QGroupBox::staticMetaObject)
            CheckContainer(w, faults);
    }
    // A logo may lie on a picture, as on the main window's drawings.
    auto isPicture = [](const QWidget* w) {
        auto* label = qobject_cast<const QLabel*>(w);
        return label && !label->pixmap().isNull();
    };
    for (size_t i = 0; i < kids.size(); ++i)
        for (size_t j = i + 1; j < kids.size(); ++j)
            if (Footprint(kids[i]).intersects(Footprint(kids[j])) &&
                !(isPicture(kids[i]) && isPicture(kids[j])))
                faults
                    << QStringLiteral("%1 overlaps %2").arg(Describe(kids[i]), Describe(kids[j]));
}

// Shows the window, checks its layout and writes its picture for a person to look at.
void Check(QWidget& w, const QString& name) {
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w)) << name.toStdString();
    QStringList faults;
    CheckContainer(&w, faults);
    EXPECT_TRUE(faults.isEmpty()) << name.toStdString() << ":\n"
                                  << faults.join(QLatin1Char('\n')).toStdString();
    const QString path = QDir(ORPA_TEST_OUTPUT_DIR).filePath("shell_" + name + ".png");
    EXPECT_TRUE(w.grab().save(path)) << path.toStdString();
    w.hide();
}

TEST(ShellScreenshots, EveryWindowInBothLanguages) {
    test::TempStore t;
    AppState app;
    app.RebuildBandTables();
    for (int lang : {kLangEnglish, kLangGerman}) {
        LanguageService::instance().setLanguage(lang);
        const QString suffix = lang == kLangEnglish ? "_en" : "_de";
        frmOptions options(app);
        Check(options, "options" + suffix);
        LanguageSelect language;
        language.FillLanguageList();
        Check(language, "language" + suffix);
        frmNewCorS system(app.settings);
        Check(system, "system_choice" + suffix);
        test::ScriptedDialogs dialogs;
        frmAbout about(t.store(), dialogs);
        Check(about, "about" + suffix);
        frmCalc calc(true);
        Check(calc, "calculator" + suffix);
    }
    LanguageService::instance().setLanguage(kLangEnglish);
    frmSplashScreen splash(nullptr, 100000);
    Check(splash, "splash");
    frmCalc obtuse(true);
    obtuse.txtXone->setText("2");
    obtuse.txtXtwo->setText("8");
    obtuse.txtLength->setText("7");
    obtuse.CalcTriangle();
    Check(obtuse, "calculator_obtuse");
}

}  // namespace
}  // namespace orpa
