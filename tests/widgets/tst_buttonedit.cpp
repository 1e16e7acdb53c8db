/*
 * Exercises a line edit whose help button opens and closes a separate tip window. The tests build
 * a ButtonEdit on the stack, click the button it exposes and compare the real visibility of the
 * tip with what IsTipShown reports. They also cover closing the tip from its own title bar,
 * changing the help text between two openings, and the tip's end together with the edit.
 */
#include "widgets/buttons/buttonedit.h"

#include "framework/dialogex.h"
#include "framework/dialogtitle.h"

#include <QLayout>
#include <QPointer>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

class tst_ButtonEdit : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void buttonTogglesTip();
    void tipClosedByTitleBarOpensAgain();
    void helpTextIsShown();
    void destructionDeletesTip();
};

void tst_ButtonEdit::construction()
{
    ButtonEdit edit;
    QToolButton* button = edit.findChild<QToolButton*>(QStringLiteral("HelpBtn"));
    QVERIFY(button);
    QCOMPARE(button, edit.HelpButton());
    QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(edit.layout());
    QCOMPARE(edit.layout()->contentsMargins(), QMargins(0, 0, 5, 0));
    QCOMPARE(edit.GetInputType(), 1);

    DialogEx* tip = edit.TipWindow();
    QVERIFY(tip);
    // Without a parent the tip is not covered by Qt's deletion of children, which is why
    // destructionDeletesTip checks its lifetime separately.
    QVERIFY(!tip->parent());
    QCOMPARE(tip->windowTitle(), QStringLiteral("Prompt message"));
    QCOMPARE(tip->windowModality(), Qt::WindowModal);
    QVERIFY(tip->windowFlags() & Qt::WindowStaysOnTopHint);
    // Qt::Tool consists of several bits shared with Dialog and Popup, so the type is masked out
    // and compared whole; a plain bit test would pass for those types too.
    QCOMPARE(tip->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    QVERIFY(!(tip->windowFlags() & Qt::WindowMaximizeButtonHint));
    QTextEdit* view = tip->findChild<QTextEdit*>();
    QVERIFY(view);
    QCOMPARE(view->wordWrapMode(), QTextOption::WrapAnywhere);
}

void tst_ButtonEdit::buttonTogglesTip()
{
    ButtonEdit edit;
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));

    edit.HelpButton()->click();
    QTRY_VERIFY(edit.TipWindow()->isVisible());
    QVERIFY(edit.IsTipShown());

    edit.HelpButton()->click();
    QTRY_VERIFY(!edit.TipWindow()->isVisible());
    QVERIFY(!edit.IsTipShown());

    edit.HelpButton()->click();
    QTRY_VERIFY(edit.TipWindow()->isVisible());
}

void tst_ButtonEdit::tipClosedByTitleBarOpensAgain()
{
    ButtonEdit edit;
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    edit.HelpButton()->click();
    QTRY_VERIFY(edit.TipWindow()->isVisible());

    // The close button of the tip's own title bar.
    emit edit.TipWindow()->Title()->closeWdtSig();
    QTRY_VERIFY(!edit.TipWindow()->isVisible());
    QVERIFY(!edit.IsTipShown());

    // One click has to be enough here: if the shown state had survived the title bar close, this
    // click would count as a closing one.
    edit.HelpButton()->click();
    QTRY_VERIFY(edit.TipWindow()->isVisible());
    QVERIFY(edit.IsTipShown());
}

void tst_ButtonEdit::helpTextIsShown()
{
    ButtonEdit edit;
    edit.SetHelpText(QStringLiteral("Use the name the device reports."));
    edit.SetText(QStringLiteral("typed"));
    QCOMPARE(edit.text(), QStringLiteral("typed"));
    edit.HelpButton()->click();
    // The view is looked up once and read again after the second opening, so the tip must keep the
    // same QTextEdit.
    QTextEdit* view = edit.TipWindow()->findChild<QTextEdit*>();
    QVERIFY(view->isReadOnly());
    QVERIFY(view->toPlainText().startsWith(QStringLiteral("Use the name the device reports.")));

    // A new text shows at the next opening, not the old one twice.
    edit.HelpButton()->click();
    edit.SetHelpText(QStringLiteral("Second"));
    edit.HelpButton()->click();
    QVERIFY(view->toPlainText().startsWith(QStringLiteral("Second")));
    QVERIFY(!view->toPlainText().contains(QStringLiteral("device")));
}

void tst_ButtonEdit::destructionDeletesTip()
{
    QPointer<DialogEx> tip;
    {
        ButtonEdit edit;
        edit.HelpButton()->click();
        tip = edit.TipWindow();
        // A null tip would let the last check pass without proving anything.
        QVERIFY(tip);
    }
    // No events are processed after the block, so the tip has to be gone when the edit's
    // destructor returns; a deletion still waiting in the event loop would fail here.
    QVERIFY(tip.isNull());
}

QTEST_MAIN(tst_ButtonEdit)
#include "tst_buttonedit.moc"
