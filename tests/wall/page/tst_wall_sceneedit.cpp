// The scene name dialog: empty and blank names, names in use (letter case
// counts), trimming, the length limit, Enter and the plan wording.

#include "wall/page/wall_sceneedit.h"

#include "framework/dialogtitle.h"
#include "widgets/inputs/customedit.h"

#include "../../notices_capture.h"

#include <QPushButton>
#include <QtTest>

// Drives the dialog through its child widgets, found by the object names btnOk, btnCancel and
// lineEdit, so those names have to stay in step with the form. The constructor's bool picks scene
// or plan wording, and the taken names are handed over before OK is pressed, because that click
// runs the check. The outcome is read back from result(), visibility, GetName() and the captured
// notices. The tests share no state; a slot ending in _data supplies the rows for its namesake.
class tst_WallSceneEdit : public QObject
{
    Q_OBJECT

private slots:
    void okChecksTheName_data();
    void okChecksTheName();
    void nameIsLimitedTo20Characters();
    void enterPressesOk();
    void cancelRejects();
    void titleByWording_data();
    void titleByWording();
};

void tst_WallSceneEdit::okChecksTheName_data()
{
    QTest::addColumn<bool>("plan");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("notice");
    QTest::newRow("empty") << false << QString() << false << QString() << "The scene name cannot be empty.";
    QTest::newRow("empty plan") << true << QString() << false << QString()
                                << "The Pre-arranged Planning name cannot be empty.";
    // Three blanks trim to nothing, so they are refused as an empty name.
    QTest::newRow("blanks") << false << "   " << false << QString() << "The scene name cannot be empty.";
    QTest::newRow("in use") << false << "Hall" << false << "Hall" << "The scene name already exists.";
    // The blanks go before the comparison, so this collides with Hall, and GetName() gives the
    // trimmed text although the dialog refused it.
    QTest::newRow("in use after trimming") << false << "  Hall " << false << "Hall"
                                           << "The scene name already exists.";
    QTest::newRow("in use plan") << true << "Hall" << false << "Hall"
                                 << "The Pre-arranged Planning name already exists.";
    QTest::newRow("other letter case") << false << "hall" << true << "hall" << QString();
    QTest::newRow("trimmed") << false << " Lobby  " << true << "Lobby" << QString();
}

void tst_WallSceneEdit::okChecksTheName()
{
    QFETCH(bool, plan);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(QString, name);
    QFETCH(QString, notice);
    // Created before the click so that a notice raised during it is collected.
    test_notices::Notices notices;
    WallSceneEdit dlg(nullptr, plan);
    dlg.SetTakenNames({QStringLiteral("Hall"), QStringLiteral("Gate")});
    dlg.show();
    dlg.SetName(typed);
    auto* pOk = dlg.findChild<QPushButton*>(QStringLiteral("btnOk"));
    QVERIFY(pOk);
    pOk->click();
    QCOMPARE(dlg.result() == QDialog::Accepted, accepted);
    // A refused name leaves result() at its initial value, which equals Rejected, so visibility is
    // what shows that the dialog stayed open.
    QCOMPARE(dlg.isVisible(), !accepted);
    QCOMPARE(dlg.GetName(), name);
    QCOMPARE(notices.Texts(), notice.isEmpty() ? QStringList() : QStringList{notice});
}

void tst_WallSceneEdit::nameIsLimitedTo20Characters()
{
    WallSceneEdit dlg(nullptr, false);
    auto* pEdit = dlg.findChild<CustomEdit*>(QStringLiteral("lineEdit"));
    QVERIFY(pEdit);
    dlg.show();
    // Of the 26 letters typed, u to z are dropped and 20 remain.
    QTest::keyClicks(pEdit, QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
    QCOMPARE(pEdit->text(), QStringLiteral("abcdefghijklmnopqrst"));
    QCOMPARE(pEdit->toolTip(), QStringLiteral("1 to 20 characters"));
}

void tst_WallSceneEdit::enterPressesOk()
{
    WallSceneEdit dlg(nullptr, false);
    auto* pEdit = dlg.findChild<CustomEdit*>(QStringLiteral("lineEdit"));
    QVERIFY(pEdit);
    dlg.show();
    QTest::keyClicks(pEdit, QStringLiteral("Night"));
    // The key goes to the edit, not to the button, so the dialog itself has to turn it into OK.
    QTest::keyClick(pEdit, Qt::Key_Return);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(dlg.GetName(), QStringLiteral("Night"));
}

void tst_WallSceneEdit::cancelRejects()
{
    WallSceneEdit dlg(nullptr, false);
    dlg.show();
    dlg.SetName(QStringLiteral("Night"));
    dlg.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    // Rejected is also the value before any click, so the hidden dialog is the proof that Cancel
    // worked.
    QVERIFY(!dlg.isVisible());
}

void tst_WallSceneEdit::titleByWording_data()
{
    QTest::addColumn<bool>("plan");
    QTest::addColumn<QString>("title");
    QTest::newRow("scene") << false << "Scene Info";
    QTest::newRow("plan") << true << "Pre-arranged Planning Info";
}

void tst_WallSceneEdit::titleByWording()
{
    QFETCH(bool, plan);
    QFETCH(QString, title);
    WallSceneEdit dlg(nullptr, plan);
    dlg.show();
    QCOMPARE(dlg.Title()->GetTitle(), title);
}

QTEST_MAIN(tst_WallSceneEdit)
#include "tst_wall_sceneedit.moc"
