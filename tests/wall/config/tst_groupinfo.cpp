/*
 * Drives the group name dialog through its child widgets, found by object name, and checks the
 * code exec() returns, the name read back and the notices shown. Since exec() blocks, a timer
 * armed beforehand does the clicking and typing from inside the dialog's own event loop. A
 * confirmed dialog ends with 1 and a cancelled one with 0; the tests end a dialog that stayed open
 * with done(7), so that case cannot be mistaken for either.
 */
#include "widgets/panels/groupinfo.h"
#include "widgets/inputs/customedit.h"

#include "tests/notices_capture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

class TestGroupInfo : public QObject
{
    Q_OBJECT

private:
    static QPushButton* OkButton(GroupInfo& dlg) { return dlg.findChild<QPushButton*>(QStringLiteral("btnOk")); }
    static QPushButton* CancelButton(GroupInfo& dlg)
    {
        return dlg.findChild<QPushButton*>(QStringLiteral("btnCancel"));
    }
    static CustomEdit* Edit(GroupInfo& dlg) { return dlg.findChild<CustomEdit*>(QStringLiteral("oGroupInfoAddEdit")); }

private slots:
    void confirm_data();
    void confirm();
    void emptyThenOneCharacter();
    void setName_data();
    void setName();
    void cancelPaths_data();
    void cancelPaths();
    void editLimits();
};

void TestGroupInfo::confirm_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("notice");
    QTest::newRow("empty") << QString() << 0 << "The name cannot be empty.";
    QTest::newRow("one char") << "a" << 1 << QString();
    QTest::newRow("64 chars") << QString(64, QLatin1Char('x')) << 1 << QString();
    // The blanks are refused but not trimmed: GetName() must still return all three of them
    // afterwards.
    QTest::newRow("blanks only") << "   " << 0 << "The name cannot be empty.";
    QTest::newRow("special characters") << "a/b:c\"d<e>" << 1 << QString();
}

void TestGroupInfo::confirm()
{
    QFETCH(QString, name);
    QFETCH(int, result);
    QFETCH(QString, notice);
    test_notices::Notices notices;
    GroupInfo dlg;
    QVERIFY(OkButton(dlg) && Edit(dlg));
    Edit(dlg)->setText(name);
    int nResult = -1;
    QTimer::singleShot(0, [&] {
        OkButton(dlg)->click();
        // An accepted click has already hidden the dialog, so being visible means the name was
        // refused. For the empty name exec() then returns 7, for "a" it returns 1.
        if (dlg.isVisible())
            dlg.done(7); // still open after the refusal
    });
    nResult = dlg.exec();
    QCOMPARE(nResult, result == 1 ? 1 : 7);
    QCOMPARE(notices.Texts(), notice.isEmpty() ? QStringList() : QStringList{notice});
    QCOMPARE(dlg.GetName(), name);
}

void TestGroupInfo::emptyThenOneCharacter()
{
    test_notices::Notices notices;
    GroupInfo dlg;
    QTimer::singleShot(0, [&] {
        OkButton(dlg)->click();
        // A failed check here leaves only the lambda; the 3000 ms timer below then ends exec().
        QVERIFY(dlg.isVisible());
        QTest::keyClick(Edit(dlg), Qt::Key_Z);
        QTest::keyClick(Edit(dlg), Qt::Key_Return); // Return in the edit confirms
    });
    // Without this guard a Return that does not confirm would hang the run; with it exec() gives 7
    // and the comparison with 1 fails.
    QTimer::singleShot(3000, &dlg, [&] { dlg.done(7); });
    QCOMPARE(dlg.exec(), 1);
    QCOMPARE(dlg.GetName(), QStringLiteral("z"));
    QCOMPARE(notices.Texts(), QStringList{QStringLiteral("The name cannot be empty.")});
}

void TestGroupInfo::setName_data()
{
    QTest::addColumn<bool>("callSetName");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("shown");
    QTest::newRow("new name") << false << QString() << "Add" << QString();
    QTest::newRow("rename") << true << "Group A" << "OK" << "Group A";
    QTest::newRow("rename empty") << true << QString() << "OK" << QString();
    // The edit holds 64 characters at most, so 6 of the 70 are cut before the name can be read
    // back.
    QTest::newRow("rename 70 chars") << true << QString(70, QLatin1Char('n')) << "OK" << QString(64, QLatin1Char('n'));
}

void TestGroupInfo::setName()
{
    QFETCH(bool, callSetName);
    QFETCH(QString, name);
    QFETCH(QString, button);
    QFETCH(QString, shown);
    test_notices::Notices notices;
    GroupInfo dlg;
    // Calling SetName() is what turns "Add" into "OK", even with an empty name, so the flag is
    // separate from the name.
    if (callSetName)
        dlg.SetName(name);
    QCOMPARE(OkButton(dlg)->text(), button);
    QCOMPARE(dlg.GetName(), shown);
    // An empty name would be refused on OK and exec() could not return 1, so these rows end here.
    if (shown.isEmpty())
        return;
    QTimer::singleShot(0, OkButton(dlg), &QPushButton::click);
    QTimer::singleShot(3000, &dlg, [&] { dlg.done(7); });
    QCOMPARE(dlg.exec(), 1);
    QCOMPARE(dlg.GetName(), shown);
}

void TestGroupInfo::cancelPaths_data()
{
    QTest::addColumn<int>("how");
    QTest::newRow("cancel button") << 0;
    QTest::newRow("title close") << 1;
    QTest::newRow("escape") << 2;
}

void TestGroupInfo::cancelPaths()
{
    QFETCH(int, how);
    GroupInfo dlg;
    // With a valid name in place, a path that confirmed instead of cancelling would return 1 and
    // fail.
    dlg.SetName(QStringLiteral("kept"));
    QTimer::singleShot(0, [&] {
        if (how == 0)
            CancelButton(dlg)->click();
        else if (how == 1)
            dlg.OnCloseWindow();
        else
            QTest::keyClick(&dlg, Qt::Key_Escape);
    });
    QTimer::singleShot(3000, &dlg, [&] { dlg.done(7); });
    QCOMPARE(dlg.exec(), 0);
}

void TestGroupInfo::editLimits()
{
    GroupInfo dlg;
    CustomEdit* pEdit = Edit(dlg);
    QCOMPARE(pEdit->maxLength(), 64);
    QCOMPARE(pEdit->toolTip(), QStringLiteral("%1 to %2 characters").arg(1).arg(64));
    QCOMPARE(OkButton(dlg)->isDefault(), true);
    QVERIFY(!(dlg.windowFlags() & Qt::WindowContextHelpButtonHint));
    pEdit->setText(QString(64, QLatin1Char('a')));
    pEdit->setCursorPosition(64);
    QTest::keyClick(pEdit, Qt::Key_B); // a 65th character is not taken
    QCOMPARE(dlg.GetName(), QString(64, QLatin1Char('a')));
}

QTEST_MAIN(TestGroupInfo)
#include "tst_groupinfo.moc"
