// The save dialog: with and without a current item, the name edit following
// "Save As", the empty and blank name, and the answer read afterwards.

#include "wall/page/viewsavedlg.h"

#include "framework/dialogtitle.h"
#include "widgets/inputs/customedit.h"

#include "../../notices_capture.h"

#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

// Drives the dialog through its own radio buttons, name edit and OK button, then reads the answer
// as a caller would. SetCurView comes first in the tests of saving, because it decides which
// choice is offered and whether the name can be edited.
class tst_ViewSaveDlg : public QObject
{
    Q_OBJECT

private slots:
    void withoutCurrentItemOnlySaveAs_data();
    void withoutCurrentItemOnlySaveAs();
    void withCurrentItemSaveIsChosen();
    void ok_data();
    void ok();
    void titleSetByCaller();
};

namespace {

// The dialog owns these widgets, so the pointers are good only while it lives. One that was not
// found stays null.
struct Parts
{
    QRadioButton* pSave = nullptr;
    QRadioButton* pSaveAs = nullptr;
    CustomEdit* pName = nullptr;
    QPushButton* pOk = nullptr;
};

Parts PartsOf(ViewSaveDlg& dlg)
{
    Parts p;
    p.pSave = dlg.findChild<QRadioButton*>(QStringLiteral("btnSave"));
    p.pSaveAs = dlg.findChild<QRadioButton*>(QStringLiteral("btnSaveAs"));
    p.pName = dlg.findChild<CustomEdit*>(QStringLiteral("oViewName"));
    p.pOk = dlg.findChild<QPushButton*>(QStringLiteral("btnOk"));
    return p;
}

} // namespace

void tst_ViewSaveDlg::withoutCurrentItemOnlySaveAs_data()
{
    QTest::addColumn<qint64>("id");
    // Both -1 and 0 count as having no current item; the name passed along with them does not make
    // "Save" available.
    QTest::newRow("none") << qint64(-1);
    QTest::newRow("zero") << qint64(0);
}

void tst_ViewSaveDlg::withoutCurrentItemOnlySaveAs()
{
    QFETCH(qint64, id);
    ViewSaveDlg dlg(nullptr);
    const Parts p = PartsOf(dlg);
    QVERIFY(p.pSave && p.pSaveAs && p.pName && p.pOk);
    dlg.SetCurView(id, QStringLiteral("Hall"));
    QVERIFY(!p.pSave->isEnabled());
    QVERIFY(p.pSaveAs->isChecked());
    QVERIFY(p.pName->isEnabled());
    QCOMPARE(p.pName->maxLength(), 64);
}

void tst_ViewSaveDlg::withCurrentItemSaveIsChosen()
{
    ViewSaveDlg dlg(nullptr);
    const Parts p = PartsOf(dlg);
    // This id needs more than 32 bits and its low 32 bits are all zero. Cut to an int it would
    // become 0, and the dialog would wrongly offer "Save As" alone.
    dlg.SetCurView(qint64(1) << 33, QStringLiteral("Hall"));
    QCOMPARE(p.pSave->text(), QStringLiteral("Save (Hall)"));
    QVERIFY(p.pSave->isEnabled() && p.pSave->isChecked());
    QVERIFY(!p.pName->isEnabled());
    // The two radio buttons exclude each other, so checking one unchecks the other, and the edit
    // has to follow in both directions.
    p.pSaveAs->setChecked(true);
    QVERIFY(!p.pSave->isChecked());
    QVERIFY(p.pName->isEnabled());
    p.pSave->setChecked(true);
    QVERIFY(!p.pName->isEnabled());
}

void tst_ViewSaveDlg::ok_data()
{
    QTest::addColumn<bool>("saveAs");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("newName");
    QTest::addColumn<QString>("name");
    // In rows that are not accepted the last two columns go unread, because the test returns
    // before asking for the answer.
    QTest::newRow("save as, empty") << true << QString() << false << true << QString();
    QTest::newRow("save as, blanks") << true << "   " << false << true << QString();
    // The blanks around the name are cut off: " Night " is answered as "Night".
    QTest::newRow("save as, name") << true << " Night " << true << true << "Night";
    QTest::newRow("save, empty edit") << false << QString() << true << false << "untouched";
}

void tst_ViewSaveDlg::ok()
{
    QFETCH(bool, saveAs);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(bool, newName);
    QFETCH(QString, name);
    test_notices::Notices notices;
    ViewSaveDlg dlg(nullptr);
    const Parts p = PartsOf(dlg);
    dlg.SetCurView(7, QStringLiteral("Day"));
    dlg.show();
    (saveAs ? p.pSaveAs : p.pSave)->setChecked(true);
    p.pName->setText(typed);
    p.pOk->click();
    QCOMPARE(dlg.result() == QDialog::Accepted, accepted);
    // A refused name gives exactly one notice, and an accepted one gives none.
    QCOMPARE(notices.Texts(), accepted ? QStringList() : QStringList{QStringLiteral("The name cannot be empty.")});
    if (!accepted)
        return;
    // A marker value: with plain "Save" GetNewViewName returns false and must leave the caller's
    // string as it was.
    QString answer = QStringLiteral("untouched");
    QCOMPARE(dlg.GetNewViewName(answer), newName);
    QCOMPARE(answer, name);
}

void tst_ViewSaveDlg::titleSetByCaller()
{
    ViewSaveDlg dlg(nullptr);
    dlg.show();
    QCOMPARE(dlg.Title()->GetTitle(), QStringLiteral("Save View"));
    dlg.SetTitle(QStringLiteral("Save Scene"));
    QCOMPARE(dlg.Title()->GetTitle(), QStringLiteral("Save Scene"));
}

QTEST_MAIN(tst_ViewSaveDlg)
#include "tst_viewsavedlg.moc"
