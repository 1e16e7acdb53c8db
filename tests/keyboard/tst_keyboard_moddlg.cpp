// The keyboard's edit dialogs: empty and duplicate numbers refused with
// their notices (the own number accepted for a camera, refused for a wall),
// the number read into the range on OK, the stream items by the channel's
// stream count, and the entry handed over only by a successful OK.

#include "keyboard/keyboard_cammodifydlg.h"
#include "keyboard/keyboard_tkwallmoddlg.h"

#include "widgets/inputs/customedit.h"

#include "tests/demo_service.h"
#include "tests/notices_capture.h"

#include "svc/resultcode.h"
#include "svc/ptz/ptz_testseam.h"

#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

namespace {

// The camera in the entries of the camera tests; its name in the demo site is "A Lobby".
const CHN_ID kA2 = MakeChnId(2, 101);

} // namespace

// The dialogs are never shown: a test fills one with an entry and the numbers in use, sets the
// text and calls the OK or Cancel slot directly. The outcome is read from the signal that hands
// the entry over, the dialog's result and the captured notices. Each dialog is local to its test,
// so it is gone before cleanup() stops the service.
class tst_KeyboardModDlg : public QObject
{
    Q_OBJECT

private slots:
    void init() { QCOMPARE(m_oSvc.Start(), 0); }
    void cleanup() { m_oSvc.Stop(); }

    // text typed, numbers in use (the entry's own is 2) -> number handed
    // over, or the notice and no hand-over (-1).
    void cameraOk_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("handed");
        QTest::addColumn<QString>("notice");
        QTest::newRow("empty") << QString() << -1 << "Please enter a keyboard number.";
        QTest::newRow("another's") << "3" << -1 << "The keyboard number already exists. Please try again.";
        QTest::newRow("own") << "2" << 2 << QString();
        QTest::newRow("free") << "8" << 8 << QString();
        QTest::newRow("leading zeros") << "007" << 7 << QString();
        // 0 is raised to the lower bound 1, and 1 is among the numbers in use {1, 2, 3}, so the
        // check for duplicates has to come after the number is brought into range.
        QTest::newRow("zero is one, taken") << "0" << -1 << "The keyboard number already exists. Please try again.";
        QTest::newRow("highest") << "99999999" << 99999999 << QString();
    }
    void cameraOk()
    {
        QFETCH(QString, text);
        QFETCH(int, handed);
        QFETCH(QString, notice);
        KeyboardCamModifyDlg dlg;
        CNetKBCameraInfo entry;
        entry.nKeyboardNo = 2;
        entry.nStream = 1;
        entry.lCameraId = kA2;
        // The list includes the entry's own number 2, so the dialog itself must let that one pass.
        dlg.SetCameraInfo(entry, {1, 2, 3});
        QCOMPARE(dlg.NameEdit()->text(), QStringLiteral("A Lobby"));
        QVERIFY(!dlg.NameEdit()->isEnabled());
        QCOMPARE(dlg.StreamCombo()->currentIndex(), 1);
        QList<CNetKBCameraInfo> got;
        connect(&dlg, &KeyboardCamModifyDlg::sendCurrentCamInfo, this, [&got](CNetKBCameraInfo e) { got << e; });
        test_notices::Notices notices;
        dlg.NumberEdit()->setText(text);
        dlg.on_btnOK_clicked();
        if (handed < 0) {
            QVERIFY(got.isEmpty());
            // 0 is the value before the dialog is ended, so a refused OK has not accepted it and
            // the user can correct the number.
            QCOMPARE(dlg.result(), 0);
            QCOMPARE(notices.Texts(), QStringList{notice});
            return;
        }
        QCOMPARE(got.size(), 1);
        QCOMPARE(got.first().nKeyboardNo, handed);
        QCOMPARE(got.first().nStream, 1);
        QCOMPARE(got.first().lCameraId, qint64(kA2));
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(notices.Count(), 0);
    }

    void wallOk_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("handed");
        QTest::addColumn<QString>("notice");
        QTest::newRow("empty") << QString() << -1 << "Please input a keyboard number.";
        // Unlike the camera dialog, the wall dialog treats its own number as taken, so pressing OK
        // without a change is refused.
        QTest::newRow("own") << "2" << -1 << "The keyboard number already exists. Please try again.";
        QTest::newRow("another's") << "5" << -1 << "The keyboard number already exists. Please try again.";
        // The same input as in the camera test, but 1 is not in {2, 5} here, so it is handed over.
        QTest::newRow("zero is one") << "0" << 1 << QString();
        QTest::newRow("999 is 254") << "999" << 254 << QString();
        QTest::newRow("leading zeros") << "007" << 7 << QString();
    }
    void wallOk()
    {
        QFETCH(QString, text);
        QFETCH(int, handed);
        QFETCH(QString, notice);
        KeyboardTKWallModDlg dlg;
        CNetKBTKWallInfo entry;
        entry.lWallId = 2;
        entry.nKeyboardNo = 2;
        dlg.SetTKWallInfo(entry, {2, 5});
        QCOMPARE(dlg.NameEdit()->text(), QStringLiteral("Decoder 2-Large Wall"));
        // The wall dialog has no stream box. The cast gives both sides the same type, which
        // QCOMPARE needs.
        QCOMPARE(dlg.StreamCombo(), static_cast<QComboBox*>(nullptr));
        QList<CNetKBTKWallInfo> got;
        connect(&dlg, &KeyboardTKWallModDlg::sendCurrentWallInfo, this, [&got](CNetKBTKWallInfo& e) { got << e; });
        test_notices::Notices notices;
        // Set in code and not typed, so that 999 gets into the box and it is OK that brings it
        // down to 254.
        dlg.NumberEdit()->setText(text);
        dlg.on_btnOK_clicked();
        if (handed < 0) {
            QVERIFY(got.isEmpty());
            QCOMPARE(notices.Texts(), QStringList{notice});
            return;
        }
        QCOMPARE(got.size(), 1);
        QCOMPARE(got.first().nKeyboardNo, handed);
        QCOMPARE(got.first().lWallId, qint64(2));
        // The box shows the number handed over as well: "007" becomes "7" and "999" becomes "254".
        QCOMPARE(dlg.NumberEdit()->text(), QString::number(handed));
    }

    void numberBoxLimits()
    {
        KeyboardCamModifyDlg cam;
        QCOMPARE(cam.NumberEdit()->GetUpperBound(), quint64(99999999));
        QCOMPARE(cam.NumberEdit()->GetLowerBound(), quint64(1));
        KeyboardTKWallModDlg wall;
        QCOMPARE(wall.NumberEdit()->GetUpperBound(), quint64(254));
        // Typed key by key: 254 is still in range, the 9 would make 2549 and is dropped.
        QTest::keyClicks(wall.NumberEdit(), QStringLiteral("2549"));
        QCOMPARE(wall.NumberEdit()->text(), QStringLiteral("254"));
    }

    void streamItems_data()
    {
        QTest::addColumn<int>("streams");
        QTest::addColumn<QStringList>("items");
        // A count of 0 stands for one that could not be read; the main stream is still offered, so
        // the box is not empty.
        QTest::newRow("unreadable") << 0 << QStringList{"Main Stream"};
        QTest::newRow("one") << 1 << QStringList{"Main Stream"};
        QTest::newRow("two") << 2 << QStringList{"Main Stream", "Sub Stream"};
        QTest::newRow("three") << 3 << QStringList{"Main Stream", "Sub Stream", "Third Stream"};
        // A count above three does not extend the list but falls back to the main stream alone.
        QTest::newRow("four") << 4 << QStringList{"Main Stream"};
    }
    void streamItems()
    {
        QFETCH(int, streams);
        QFETCH(QStringList, items);
        QCOMPARE(KeyboardCamModifyDlg::StreamItems(streams), items);
    }

    // A stored stream the channel no longer offers shows the main stream;
    // an unreadable count offers the main stream alone.
    void storedStreamBeyondTheItems()
    {
        // Has to be set before SetCameraInfo, which fills the stream box from this count.
        svc_test::FailOperation("DevGetMaxStreamNum", SVC_ERR_DB_OPERATE);
        KeyboardCamModifyDlg dlg;
        CNetKBCameraInfo entry;
        entry.nKeyboardNo = 2;
        entry.nStream = 1;
        entry.lCameraId = kA2;
        dlg.SetCameraInfo(entry, {2});
        QCOMPARE(dlg.StreamCombo()->count(), 1);
        QCOMPARE(dlg.StreamCombo()->currentIndex(), 0);
        QList<CNetKBCameraInfo> got;
        connect(&dlg, &KeyboardCamModifyDlg::sendCurrentCamInfo, this, [&got](CNetKBCameraInfo e) { got << e; });
        dlg.on_btnOK_clicked();
        QCOMPARE(got.size(), 1);
        // Stream 1 was stored, but the box held one item at index 0, so OK hands over 0 and the
        // entry moves to the main stream.
        QCOMPARE(got.first().nStream, 0);
    }

    void cancelHandsNothing()
    {
        KeyboardTKWallModDlg dlg;
        CNetKBTKWallInfo entry;
        entry.lWallId = 1;
        entry.nKeyboardNo = 1;
        dlg.SetTKWallInfo(entry, {1});
        int handed = 0;
        connect(&dlg, &KeyboardTKWallModDlg::sendCurrentWallInfo, this, [&handed](CNetKBTKWallInfo&) { ++handed; });
        // A free, valid number, so OK would have handed it over; that nothing arrives is due to
        // Cancel.
        dlg.NumberEdit()->setText(QStringLiteral("9"));
        dlg.on_btnCancel_clicked();
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QCOMPARE(handed, 0);
    }

private:
    demo_service::Fixture m_oSvc;
};

// QTEST_MAIN creates the application object that the dialogs need. The moc file is included below
// because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(tst_KeyboardModDlg)
#include "tst_keyboard_moddlg.moc"
