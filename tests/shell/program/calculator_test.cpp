/*
 * Drives the calculator window through its edit boxes and reads back the angle, message and
 * picture. TypeSide commits a side with Enter, which makes the window compute again from its three
 * sides. Locale and language belong to the whole process, so the cases that change them also put
 * them back.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLocale>
#include <QTest>

#include "shell/base/language_service.h"
#include "shell/program/calculator_window.h"
#include "shell/program/validating_edit.h"
#include "text/strings.h"

namespace orpa {
namespace {

// selectAll makes the typed text replace the old value instead of being added to it.
void TypeSide(ValidatingEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

TEST(Calculator, OpensOnTopWithTheDefaultTriangle) {
    frmCalc calc(true);
    EXPECT_EQ(calc.windowTitle(), "Tobin's Little Helper");
    EXPECT_TRUE(calc.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(calc.txtAngle->text(), "57.91006");
    EXPECT_EQ(calc.lblUnits[0]->text(), "m");
    ASSERT_TRUE(calc.Calc_pbx->picture());
    frmCalc feet(false);
    EXPECT_EQ(feet.lblUnits[2]->text(), "ft");
}

TEST(Calculator, ExamplesTypedWithEnter) {
    struct Case {
        const char *side1, *side2, *side3;
        const char* angle;    // expected angle box text (unchanged on a failed check)
        const char* message;  // expected message in the picture, empty for a triangle
        bool picture;
    };
    // The two rows with a message keep the default 57.91006 because the states in between fail
    // too: with 1 and 10 typed, side 1 is still 14 > 11. A zero side passes the check, so the last
    // row has angle 0 but neither message nor picture.
    const Case cases[] = {
        {"5", "3", "4", "90", "", true},
        {"14", "6", "8", "0", "", true},
        {"20", "1", "10", "57.91006", "Side 1 > Side 2 + Side 3", false},
        {"1", "2", "10", "57.91006", "Side 1 < |Side 2 + Side 3|", false},
        {"3", "0", "3", "0", "", false},
    };
    for (const Case& c : cases) {
        frmCalc calc(true);
        calc.show();
        // Side 1 last, so each intermediate state is computed once and overwritten.
        TypeSide(calc.txtXone, c.side2);
        TypeSide(calc.txtXtwo, c.side3);
        TypeSide(calc.txtLength, c.side1);
        EXPECT_EQ(calc.txtAngle->text().toStdString(), c.angle) << c.side1 << c.side2 << c.side3;
        EXPECT_EQ(calc.Calc_pbx->message().toStdString(), c.message) << c.side1;
        EXPECT_EQ(calc.Calc_pbx->picture().has_value(), c.picture) << c.side1;
    }
}

TEST(Calculator, SideBoxTakesTheAbsoluteValueInTheUsersFormat) {
    const QLocale old;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    {
        // The window lives in its own block so that it is created and destroyed while the German
        // locale is the default.
        frmCalc calc(true);
        calc.show();
        TypeSide(calc.txtXone, "-3,5");
        EXPECT_EQ(calc.txtXone->text(), "3,5");
        // Sides 3.5, 8, 14 fail the check: 14 > 11.5.
        EXPECT_EQ(calc.Calc_pbx->message(), "Side 1 > Side 2 + Side 3");
    }
    QLocale::setDefault(old);
}

TEST(Calculator, TypingIntoTheAngleHasNoLastingEffect) {
    frmCalc calc(true);
    calc.show();
    calc.activateWindow();
    // Focus changes reach the boxes only in an active window; without this wait, leaving the angle
    // box might not trigger the recomputation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&calc));
    calc.txtAngle->setFocus();
    calc.txtAngle->selectAll();
    QTest::keyClicks(calc.txtAngle, "12");
    QTest::keyClick(calc.txtAngle, Qt::Key_Return);  // Enter does nothing in the angle box
    EXPECT_EQ(calc.txtAngle->text(), "12");
    calc.txtXone->setFocus();  // leaving it recomputes
    EXPECT_EQ(calc.txtAngle->text(), "57.91006");
}

TEST(Calculator, GermanCaptions) {
    frmCalc calc(true);
    LanguageService::instance().setLanguage(kLangGerman);
    EXPECT_EQ(calc.windowTitle(), "Das kleine Helferlein");
    EXPECT_EQ(calc.Label16->text(), "Seite 1:");
    EXPECT_EQ(calc.Label20->text(), "Winkel");
    // There is no fixture here to reset the language, so this switch also restores English for
    // later cases.
    LanguageService::instance().setLanguage(kLangEnglish);
    EXPECT_EQ(calc.Label21->text(), "Side 3:");
}

TEST(Calculator, ShowCalculatorReusesTheOpenWindow) {
    frmCalc* first = ShowCalculator(true);
    EXPECT_EQ(ShowCalculator(true), first);
    first->close();  // deletes it
    // No event loop runs here, so the deletion that close() has queued must be carried out by
    // hand. From here on first dangles; the new window is checked by its text, as it may get the
    // same address.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frmCalc* second = ShowCalculator(true);
    EXPECT_EQ(second->txtAngle->text(), "57.91006");
    second->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace orpa
