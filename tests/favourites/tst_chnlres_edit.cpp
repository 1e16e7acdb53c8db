// The resource-number edit dialog: what it shows per kind, what OK refuses
// (empty, not a number of the range, duplicate), what it saves, and a failed
// save shown with the dialog left open.

#include "favourites/chnlres_edit.h"

#include "tests/demo_service.h"
#include "tests/notices_capture.h"

#include "svc/resultcode.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

const CHN_ID kA1 = MakeChnId(1, 101);
const CHN_ID kA2 = MakeChnId(2, 101);
const CHN_ID kLocalInput = MakeChnId(201, 301);   // type 10

// Finds the number field by its object name; "lineEdit" without a suffix is the name field.
// findChild gives null for an unknown name, so a rename in the form has to be repeated here.
QLineEdit* idEdit(ChnlResEdit& dlg)
{
    return dlg.findChild<QLineEdit*>(QStringLiteral("lineEdit_2"));
}

// click() emits its signal before it returns, so a test can check the notices, the dialog result
// and the stored list right after this call.
void pressOk(ChnlResEdit& dlg)
{
    dlg.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
}

} // namespace

// Drives the dialog through its child widgets, as a user would, and then reads the demo service
// back to see what was really stored. Each test starts from the three channel entries that init()
// stores and keeps in m_lstEntry; the dialog gets one entry to edit and a list to check duplicates
// against. The wall and sequence tests use the demo service's own walls and sequences instead.
class tst_ChnlResEdit : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and each data row, so a number saved by one never reaches the next.
    void init()
    {
        QCOMPARE(m_oSvc.Start(), 0);
        // Two numbered streams of A1 and one of A2: numbers 1, 2, 3.
        std::list<CChnlOrderInfo> lst(3);
        // Gives A1 with its default stream, A1 with stream 1, then A2 with its default stream.
        auto it = lst.begin();
        it->nChnId = kA1;
        (++it)->nChnId = kA1;
        it->nStream = 1;
        (++it)->nChnId = kA2;
        QCOMPARE(svc()->ChnlResAddElement(lst), 0);
        // The same test object serves all tests; without the clear the second one would find six
        // entries here and fail the size check.
        m_lstEntry.clear();
        std::list<CChnlOrderInfo> stored;
        // Read back from the service so that the entries carry the numbers and indexes it stored.
        QCOMPARE(svc()->ChnlResGetList(stored), 0);
        for (const CChnlOrderInfo& e : stored)
            m_lstEntry << e;
        QCOMPARE(m_lstEntry.size(), 3);
    }
    // Qt Test calls this after a failed test too, so the next init() can start the service again.
    void cleanup() { m_oSvc.Stop(); }

    void showsChannel()
    {
        CChnlOrderInfo e = m_lstEntry.at(1);
        // The largest 32-bit number must show unsigned, not as -1. Only the copy is changed; the
        // entry in m_lstEntry keeps its number 2.
        e.nResId = 4294967295u;
        ChnlResEdit dlg(ChnlResEdit::kKindChannel, nullptr, e.nStream);
        dlg.SetChnlInfo(e, m_lstEntry);
        CChannelBean chn;
        QCOMPARE(svc()->GetChnInfo(kA1, chn), 0);
        QCOMPARE(dlg.GetResName(), QString::fromStdString(chn.strName));
        QCOMPARE(idEdit(dlg)->text(), QStringLiteral("4294967295"));
        auto* pCombo = dlg.findChild<QComboBox*>(QStringLiteral("comboBox"));
        QCOMPARE(pCombo->count(), 3);
        // The entry's stream has to be the one selected, matched by the item's data and not by its
        // text.
        QCOMPARE(pCombo->currentData().toInt(), 1);
        QCOMPARE(dlg.findChild<QLabel*>(QStringLiteral("label"))->text(), QStringLiteral("Signal Source"));
        // The name is for display only; just the number and the stream can be edited.
        QVERIFY(!dlg.findChild<QLineEdit*>(QStringLiteral("lineEdit"))->isEnabled());
    }

    void showsWallAndSequence_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("label");
        QTest::newRow("wall") << int(ChnlResEdit::kKindWall) << QStringLiteral("Video Wall");
        QTest::newRow("sequence") << int(ChnlResEdit::kKindPatrol) << QStringLiteral("Sequence Resource");
    }
    void showsWallAndSequence()
    {
        QFETCH(int, kind);
        QFETCH(QString, label);
        ChnlResEdit dlg(kind);
        if (kind == ChnlResEdit::kKindWall) {
            CVideoWallInfo wall;
            wall.strName = "Main Wall";
            // Numbers of walls and sequences are signed: -1 shows as "-1", where a channel would
            // show 4294967295.
            wall.nResId = -1;
            dlg.SetWallInfo(wall, {wall});
        } else {
            CPatrolBean patrol;
            patrol.strName = "Main Wall";
            patrol.nResId = -1;
            dlg.SetPatrolInfo(patrol, {patrol});
        }
        // Needed for the isVisible() checks below: the children of a dialog that was never shown
        // are not visible either, so those checks would pass whatever the kind.
        dlg.show();
        QCOMPARE(dlg.GetResName(), QStringLiteral("Main Wall"));
        QCOMPARE(idEdit(dlg)->text(), QStringLiteral("-1"));
        QCOMPARE(dlg.findChild<QLabel*>(QStringLiteral("label"))->text(), label);
        QVERIFY(!dlg.findChild<QComboBox*>(QStringLiteral("comboBox"))->isVisible());
        QVERIFY(!dlg.findChild<QLabel*>(QStringLiteral("label_3"))->isVisible());
    }

    // Refused entries: a notice, the dialog stays open, nothing is stored.
    void okRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("notice");
        const QString range = QStringLiteral("The ID must be a number from 1 to 4294967295.");
        QTest::newRow("empty") << QString() << QStringLiteral("The Resource ID cannot be empty.");
        // Spaces alone count as empty and not as a bad number, hence the other notice.
        QTest::newRow("blank") << QStringLiteral("  ") << QStringLiteral("The Resource ID cannot be empty.");
        QTest::newRow("letters") << QStringLiteral("abc") << range;
        QTest::newRow("sign") << QStringLiteral("-5") << range;
        QTest::newRow("zero") << QStringLiteral("0") << range;
        // One above the largest accepted number, 4294967295.
        QTest::newRow("above 32 bits") << QStringLiteral("4294967296") << range;
        QTest::newRow("digits and letters") << QStringLiteral("12a") << range;
        // Number 2 belongs to the other stream of the same channel A1, so duplicates are judged
        // per entry and not per channel.
        QTest::newRow("taken by another stream") << QStringLiteral("2") << QStringLiteral("The ID already exists.");
    }
    void okRefused()
    {
        QFETCH(QString, text);
        QFETCH(QString, notice);
        test_notices::Notices notices;
        ChnlResEdit dlg(ChnlResEdit::kKindChannel, nullptr, 0);
        dlg.SetChnlInfo(m_lstEntry.at(0), m_lstEntry);
        dlg.show();
        idEdit(dlg)->setText(text);
        pressOk(dlg);
        QCOMPARE(notices.Texts(), QStringList{notice});
        QVERIFY(dlg.isVisible());
        // The refused text stays in the field for the user to correct.
        QCOMPARE(idEdit(dlg)->text(), text);
        std::list<CChnlOrderInfo> stored;
        QCOMPARE(svc()->ChnlResGetList(stored), 0);
        // The edited entry is the first one and still has its number 1.
        QCOMPARE(stored.front().nResId, 1u);
    }

    void okSavesNumberAndStream()
    {
        test_notices::Notices notices;
        ChnlResEdit dlg(ChnlResEdit::kKindChannel, nullptr, 0);
        dlg.SetChnlInfo(m_lstEntry.at(0), m_lstEntry);
        dlg.show();
        idEdit(dlg)->setText(QStringLiteral("4294967295"));
        dlg.findChild<QComboBox*>(QStringLiteral("comboBox"))->setCurrentIndex(2);
        pressOk(dlg);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(notices.Count(), 0);
        std::list<CChnlOrderInfo> stored;
        QCOMPARE(svc()->ChnlResGetList(stored), 0);
        // The edited entry was first in the list and is now last, as its new number is the
        // largest.
        QCOMPARE(stored.back().nResId, 4294967295u);
        QCOMPARE(stored.back().nChnId, kA1);
        QCOMPARE(stored.back().nStream, 2);
        // An unchanged nIndex shows that the existing entry was modified, not a new one added.
        QCOMPARE(stored.back().nIndex, m_lstEntry.at(0).nIndex);
    }

    // Keeping the number is no duplicate; for a channel it stores the stream.
    void okKeepsNumber()
    {
        ChnlResEdit dlg(ChnlResEdit::kKindChannel, nullptr, 0);
        // The list holds the edited entry itself, with number 3, so the duplicate check has to
        // leave that entry out.
        dlg.SetChnlInfo(m_lstEntry.at(2), m_lstEntry);
        dlg.show();
        dlg.findChild<QComboBox*>(QStringLiteral("comboBox"))->setCurrentIndex(1);
        pressOk(dlg);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        std::list<CChnlOrderInfo> stored;
        QCOMPARE(svc()->ChnlResGetList(stored), 0);
        QCOMPARE(stored.back().nResId, 3u);
        QCOMPARE(stored.back().nStream, 1);
    }

    // A failed save is shown and the entry stays for another try.
    void okFailedSaveStaysOpen()
    {
        test_notices::Notices notices;
        ChnlResEdit dlg(ChnlResEdit::kKindChannel, nullptr, 0);
        dlg.SetChnlInfo(m_lstEntry.at(0), m_lstEntry);
        dlg.show();
        idEdit(dlg)->setText(QStringLiteral("9"));
        // The last argument limits the failure to one call, which is why the second press succeeds
        // with no ClearFailures().
        svc_test::FailOperation("ChnlResModifyElement", SVC_ERR_DB_OPERATE, 1);
        pressOk(dlg);
        QVERIFY(dlg.isVisible());
        // Rejected is also the result of a dialog that has not been closed, so it is the
        // visibility check above that proves it stayed open.
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        const QList<PopMsg> shown = notices.All();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.front().lType, 0);
        QCOMPARE(idEdit(dlg)->text(), QStringLiteral("9"));
        // Another try with the failure gone stores it.
        pressOk(dlg);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        std::list<CChnlOrderInfo> stored;
        QCOMPARE(svc()->ChnlResGetList(stored), 0);
        QCOMPARE(stored.back().nResId, 9u);
    }

    // A local input offers two streams; a stored third stream shows none
    // current and OK stores the main stream.
    void localInputTwoStreams()
    {
        std::list<CChnlOrderInfo> lst(1);
        lst.front().nChnId = kLocalInput;
        // Stream 2 lies outside the two streams, 0 and 1, that a local input offers.
        lst.front().nStream = 2;
        QCOMPARE(svc()->ChnlResAddElement(lst), 0);
        ChnlResEdit dlg(ChnlResEdit::kKindChannel, nullptr, 2);
        dlg.SetChnlInfo(lst.front(), m_lstEntry);
        auto* pCombo = dlg.findChild<QComboBox*>(QStringLiteral("comboBox"));
        QCOMPARE(pCombo->count(), 2);
        // No item matches the stored stream, so the box has no current item.
        QCOMPARE(pCombo->currentIndex(), -1);
        dlg.show();
        pressOk(dlg);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        std::list<CChnlOrderInfo> stored;
        QCOMPARE(svc()->ChnlResGetList(stored), 0);
        QCOMPARE(stored.back().nChnId, kLocalInput);
        QCOMPARE(stored.back().nStream, 0);
    }

    // Kinds keep their numbers apart: a wall may take a channel's number;
    // another wall's number is refused; the service's refusal is shown.
    void wallNumbers()
    {
        std::list<CVideoWallInfo> walls;
        QCOMPARE(svc()->VideoWallGetList(walls), 0);
        QList<CVideoWallInfo> lstWall(walls.begin(), walls.end());
        // Wall 1 takes number 5 both in this list and in the service, so the dialog can find the
        // clash by itself in the first part.
        lstWall[1].nResId = 5;
        QCOMPARE(svc()->WallResModifylement(lstWall[1]), 0);
        {
            // The block ends this Notices object and its dialog before the second part, whose
            // count has to start from zero.
            test_notices::Notices notices;
            ChnlResEdit dlg(ChnlResEdit::kKindWall);
            dlg.SetWallInfo(lstWall[0], lstWall);
            dlg.show();
            idEdit(dlg)->setText(QStringLiteral("5"));
            pressOk(dlg);
            QCOMPARE(notices.Texts(), QStringList{QStringLiteral("The ID already exists.")});
            // Number 1 is in use by a channel entry from init(), yet a wall may take it.
            idEdit(dlg)->setText(QStringLiteral("1"));
            pressOk(dlg);
            QCOMPARE(dlg.result(), int(QDialog::Accepted));
        }
        CVideoWallInfo read;
        QCOMPARE(svc()->VideoWallGetWall(lstWall[0].lWallId, read), 0);
        QCOMPARE(read.nResId, 1);
        // The dialog's list is out of date: the service still refuses.
        test_notices::Notices notices;
        ChnlResEdit dlg(ChnlResEdit::kKindWall);
        // The list holds only the edited wall, so the dialog's own check finds no duplicate and
        // number 5 gets as far as the service.
        dlg.SetWallInfo(lstWall[2], {lstWall[2]});
        dlg.show();
        idEdit(dlg)->setText(QStringLiteral("5"));
        pressOk(dlg);
        QVERIFY(dlg.isVisible());
        QCOMPARE(notices.Count(), 1);
        QCOMPARE(svc()->VideoWallGetWall(lstWall[2].lWallId, read), 0);
        // The refused wall keeps the 0 it had.
        QCOMPARE(read.nResId, 0);
    }

    void sequenceNumber()
    {
        std::list<CPatrolBean> patrols;
        QCOMPARE(svc()->PatrolQueryElement(patrols, 0), 0);
        QList<CPatrolBean> lst(patrols.begin(), patrols.end());
        ChnlResEdit dlg(ChnlResEdit::kKindPatrol);
        dlg.SetPatrolInfo(lst[0], lst);
        dlg.show();
        // The highest number a wall accepts, as the 65536 row of parseResId_data() shows; a
        // sequence takes it too.
        idEdit(dlg)->setText(QStringLiteral("65535"));
        pressOk(dlg);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        CPatrolBean read;
        QCOMPARE(svc()->PatrolGetElement(lst[0].lId, read), 0);
        QCOMPARE(read.nResId, 65535);
    }

    void parseResId_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<quint64>("value");
        // The kinds are plain numbers here: 0 is a channel, 1 a wall and 2 a sequence, as the row
        // names say.
        QTest::newRow("channel 1") << 0 << QStringLiteral("1") << true << quint64(1);
        QTest::newRow("channel leading zeros") << 0 << QStringLiteral("007") << true << quint64(7);
        // Refused for its length although its value is 1: ten digits are enough for 4294967295.
        // The shorter "007" passes as 7.
        QTest::newRow("channel 11 digits") << 0 << QStringLiteral("00000000001") << false << quint64(0);
        // A wall may have number 0, which okRefused() shows to be out of range for a channel.
        QTest::newRow("wall 0") << 1 << QStringLiteral("0") << true << quint64(0);
        QTest::newRow("wall 65536") << 1 << QStringLiteral("65536") << false << quint64(0);
        QTest::newRow("sequence space") << 2 << QStringLiteral("1 2") << false << quint64(0);
    }
    void parseResId()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(quint64, value);
        // Starts at a value no row expects, so the refused rows prove that ParseResId sets the
        // output to 0 and does not leave it untouched.
        quint64 read = 99;
        QCOMPARE(ChnlResEdit::ParseResId(kind, text, read), ok);
        QCOMPARE(read, value);
    }

private:
    static CServiceManager* svc() { return CServiceManager::GetInstance(); }
    demo_service::Fixture m_oSvc;
    // The entries as stored by init(): at(0) is A1 with number 1, at(1) is A1 on stream 1 with
    // number 2, at(2) is A2 with number 3.
    QList<CChnlOrderInfo> m_lstEntry;
};

// Creates the application object, which the widgets need before any dialog is built.
QTEST_MAIN(tst_ChnlResEdit)
#include "tst_chnlres_edit.moc"
