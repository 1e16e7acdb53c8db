// The locked-recordings list and the lock detail dialog: channel and lock
// rows, playing and picking a lock, unlocking only after the operator
// confirms, details of a stored lock read-only, the keyword kept over
// rebuilds, selecting and removing locks, and the span limits of a new lock.

#include "panel_test_util.h"

#include "playback/playback_lockdetail.h"
#include "playback/playback_lockfile.h"

#include "tests/message_box_watcher.h"
#include "tests/notices_capture.h"
#include "tests/wall/page/modal_answer.h"
#include "tests/stays_still.h"

#include "trees/treeitem.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"
#include "widgets/inputs/mulitlineedit.h"

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace panel_test;

// Tests drive the list through its slots and buttons, and catch what it emits or pops up with
// spies and answer helpers. Those helpers must exist before the click, since a dialog nobody
// answers would hold up the test.
class tst_PlaybackLockFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void rowsPerChannel();
    void pressesPlayAndPick();
    void unlockAsksFirst();
    void unlockAndDetailNeedLockRow();
    void detailOfStoredLockIsReadOnly();
    void keywordSurvivesRebuild();
    void selectLock();
    void removeLock();

    void newLockSpan_data();
    void newLockSpan();
    void remarkLimit();

private:
    void Fill();

    demo_service::Fixture m_oSvc;
    std::unique_ptr<PlaybackLockFile> m_pList;
    // Belongs with the current m_pList and is fetched again in init().
    TreeModel* m_pModel = nullptr;
};

void tst_PlaybackLockFile::initTestCase()
{
    QCOMPARE(StartDemo(m_oSvc), 0);
}

void tst_PlaybackLockFile::cleanupTestCase()
{
    m_oSvc.Stop();
}

void tst_PlaybackLockFile::init()
{
    m_pList.reset(new PlaybackLockFile);
    m_pList->resize(228, 500);
    m_pModel = m_pList->GetModel();
}

void tst_PlaybackLockFile::cleanup()
{
    m_pList.reset();
    svc_test::StopLogCapture();
}

// Gives the rows that the tests index: (0, 0) is a1, (0, 1) is a2 and (1, 0) is b1. Camera2 is
// inserted first, yet std::map sorts by key, so insertion order has no effect. A second call
// replaces what the list holds.
void tst_PlaybackLockFile::Fill()
{
    std::map<CHN_ID, RECORDLOCK_LIST> map;
    map[Camera2()] = {Lock(Camera2(), "b1", At(Day(), 5), At(Day(), 6))};
    map[Camera1()] = {Lock(Camera1(), "a1", At(Day(), 1), At(Day(), 2)),
                      Lock(Camera1(), "a2", At(Day(), 3), At(Day(), 3, 30))};
    m_pList->SetLocks(map);
}

void tst_PlaybackLockFile::rowsPerChannel()
{
    svc_test::StartLogCapture();
    std::map<CHN_ID, RECORDLOCK_LIST> map;
    // A known channel with no locks still gets a row, while the unknown channel gets none. Unlike
    // the recording list, this one logs nothing about it.
    map[Camera2()] = {};
    map[Camera1()] = {Lock(Camera1(), "a1", At(Day(), 1), At(Day(), 2))};
    map[MakeChnId(9, 999)] = {Lock(MakeChnId(9, 999), "x", At(Day(), 1), At(Day(), 2))};
    m_pList->SetLocks(map);
    QCOMPARE(m_pModel->rowCount(), 2);
    TreeItem* pFirst = TreeModel::ItemOf(IndexOf(m_pModel, 0));
    QCOMPARE(pFirst->GetText(), QString::fromStdString(NameOf(Camera1())));
    QCOMPARE(m_pModel->rowCount(IndexOf(m_pModel, 0)), 1);
    QCOMPARE(m_pModel->rowCount(IndexOf(m_pModel, 1)), 0);
    TreeItem* pLock = TreeModel::ItemOf(IndexOf(m_pModel, 0, 0));
    QCOMPARE(pLock->GetText(), QStringLiteral("2026/03/10  01:00:00~2026/03/10  02:00:00"));
    QCOMPARE(pLock->GetIcon(), QStringLiteral(":/pic/button/center_lock.png"));
    QVERIFY(pLock->GetOverlayIcons().isEmpty());
    QVERIFY(LogTexts("playback_lockfile").isEmpty());

    // Replaces the locks of all channels, not just those of Camera2: afterwards one row is left
    // and GetLocks returns one entry.
    m_pList->SetChannelLocks(Camera2(), {Lock(Camera2(), "b1", At(Day(), 5), At(Day(), 6))});
    QCOMPARE(m_pModel->rowCount(), 1);
    std::map<CHN_ID, RECORDLOCK_LIST> mapOut;
    m_pList->GetLocks(&mapOut);
    QCOMPARE(int(mapOut.size()), 1);
    QCOMPARE(mapOut[Camera2()].front().strLockId, std::string("b1"));
}

void tst_PlaybackLockFile::pressesPlayAndPick()
{
    Fill();
    // Both slots write to one list, which shows the order between the two signals; separate spies
    // would give only their counts.
    QStringList lstOrder;
    CRecordBean oPlayed;
    CPlaybackLockInfo oShown;
    connect(m_pList.get(), &PlaybackLockFile::sigPlayRecordByTime, this, [&](CRecordBean* p) {
        lstOrder << "play";
        oPlayed = *p;
    });
    connect(m_pList.get(), &PlaybackLockFile::show_lock, this, [&](CPlaybackLockInfo* p) {
        lstOrder << "show";
        oShown = *p;
    });
    QModelIndex channel = IndexOf(m_pModel, 0);
    m_pList->on_pushTreeItemButton(0, channel);
    QVERIFY(lstOrder.isEmpty());

    QModelIndex lock = IndexOf(m_pModel, 0, 1);
    // A press with -1 picks the lock without playing it, so only show_lock is emitted.
    m_pList->on_pushTreeItemButton(-1, lock);
    QCOMPARE(lstOrder, QStringList{"show"});
    QCOMPARE(oShown.strLockId, std::string("a2"));

    lstOrder.clear();
    m_pList->on_pushTreeItemButton(0, lock);
    // Play must come before show. A double click is expected to give the same pair in the same
    // order.
    QCOMPARE(lstOrder, (QStringList{"play", "show"}));
    QCOMPARE(oPlayed.lChnId, Camera1());
    QCOMPARE(oPlayed.nStartTime, At(Day(), 3));
    QCOMPARE(oPlayed.nEndTime, At(Day(), 3, 30));
    // The lock is turned into a record with the lock's channel and times, and the centre as its
    // source.
    QCOMPARE(oPlayed.nRecordSrc, int(RECSRC_CENTER));

    lstOrder.clear();
    m_pList->OnTreeDoubleClicked(lock);
    QCOMPARE(lstOrder, (QStringList{"play", "show"}));
}

void tst_PlaybackLockFile::unlockAsksFirst()
{
    Fill();
    // Unlock works on the current row, here b1 of the second channel.
    m_pList->GetTree()->setCurrentIndex(IndexOf(m_pModel, 1, 0));
    QSignalSpy oUnlock(m_pList.get(), &PlaybackLockFile::unlock_record);
    CPlaybackLockInfo oAsked;
    connect(m_pList.get(), &PlaybackLockFile::unlock_record, this, [&](CPlaybackLockInfo* p) { oAsked = *p; });
    {
        // Each watcher lives in its own block, so the refusing one is gone before the accepting
        // one is created.
        MessageBoxWatcher oNo(false);
        m_pList->GetUnlockButton()->click();
        QCOMPARE(oNo.texts.size(), 1);
        // The operator must be told about the consequence, so the wording is checked for this
        // word.
        QVERIFY(oNo.texts.at(0).contains(QStringLiteral("overwritten")));
    }
    QCOMPARE(oUnlock.count(), 0);
    {
        MessageBoxWatcher oYes(true);
        m_pList->GetUnlockButton()->click();
        QCOMPARE(oYes.texts.size(), 1);
    }
    QCOMPARE(oUnlock.count(), 1);
    QCOMPARE(oAsked.strLockId, std::string("b1"));
}

void tst_PlaybackLockFile::unlockAndDetailNeedLockRow()
{
    Fill();
    QSignalSpy oUnlock(m_pList.get(), &PlaybackLockFile::unlock_record);
    // No box or dialog is expected. Both helpers are here so that one appearing by mistake is
    // answered and counted instead of blocking the test.
    MessageBoxWatcher oYes(true);
    ModalAnswer oDetail("PlaybackLockDetail", [](QDialog* p) { p->reject(); });
    // The first round has no current row, the second has a channel row; neither names a lock.
    m_pList->GetUnlockButton()->click();
    m_pList->GetDetailButton()->click();
    m_pList->GetTree()->setCurrentIndex(IndexOf(m_pModel, 0));
    m_pList->GetUnlockButton()->click();
    m_pList->GetDetailButton()->click();
    // Leaves time for something that opens late, as a count of zero right after the click would
    // prove little.
    test_wait::StaysStill(50);
    QCOMPARE(oUnlock.count(), 0);
    QCOMPARE(oYes.texts.size(), 0);
    QCOMPARE(oDetail.Shown(), 0);
}

void tst_PlaybackLockFile::detailOfStoredLockIsReadOnly()
{
    Fill();
    m_pList->GetTree()->setCurrentIndex(IndexOf(m_pModel, 0, 0));
    // The starting values are the failing ones, so a dialog that never ran the lambda cannot pass.
    bool bReadOnly = false;
    QString strChannel;
    QString strCancel;
    bool bOkShown = true;
    // State is copied to locals while the dialog is open and checked after it has closed. Clicking
    // btnCancel ends the dialog, which lets the click on the detail button return.
    ModalAnswer oDetail("PlaybackLockDetail", [&](QDialog* p) {
        auto* pDetail = static_cast<PlaybackLockDetail*>(p);
        bReadOnly = pDetail->ui->oBeginDateTime->isReadOnly() && pDetail->ui->oEndDateTime->isReadOnly()
            && pDetail->ui->oTextDescribe->isReadOnly();
        strChannel = pDetail->ui->lineEditChannel->text();
        strCancel = pDetail->ui->btnCancel->text();
        bOkShown = pDetail->ui->btnOK->isVisible();
        pDetail->ui->btnCancel->click();
    });
    m_pList->GetDetailButton()->click();
    QCOMPARE(oDetail.Shown(), 1);
    QVERIFY(bReadOnly);
    QVERIFY(!bOkShown);
    QCOMPARE(strCancel, QStringLiteral("Close"));
    QCOMPARE(strChannel, QString::fromStdString(NameOf(Camera1())));
}

void tst_PlaybackLockFile::keywordSurvivesRebuild()
{
    Fill();
    const QString strName2 = QString::fromStdString(NameOf(Camera2()));
    // Precondition of the test: with an empty or shared name the filter would keep both channels
    // and prove nothing.
    QVERIFY(!strName2.isEmpty() && strName2 != QString::fromStdString(NameOf(Camera1())));
    m_pList->OnFilter(strName2);
    QCOMPARE(m_pModel->rowCount(), 1);
    // Times of 0 differ from the stored ones; removal goes by channel and lock id.
    CPlaybackLockInfo oGone = Lock(Camera1(), "a1", 0, 0);
    m_pList->RemoveLock(&oGone); // a rebuild
    QCOMPARE(m_pModel->rowCount(), 1);
    QCOMPARE(TreeModel::ItemOf(IndexOf(m_pModel, 0))->GetText(), strName2);
    // Setting all locks again must not drop the keyword either. Only the empty keyword brings back
    // the second row.
    Fill();
    QCOMPARE(m_pModel->rowCount(), 1);
    m_pList->OnFilter(QString());
    QCOMPARE(m_pModel->rowCount(), 2);
}

void tst_PlaybackLockFile::selectLock()
{
    Fill();
    CPlaybackLockInfo oWanted = Lock(Camera1(), "a2", At(Day(), 3), At(Day(), 3, 30));
    m_pList->SelectLock(&oWanted);
    QCOMPARE(m_pList->GetTree()->currentIndex(), IndexOf(m_pModel, 0, 1));
    m_pList->SelectLock(nullptr);
    // The selection is checked, not currentIndex(), since Qt keeps the two apart.
    QVERIFY(m_pList->GetTree()->selectionModel()->selectedIndexes().isEmpty());
    // Selected again so that the next call has something to clear. Channel and times match a2
    // exactly, but the id "zz" does not, so nothing may stay selected.
    m_pList->SelectLock(&oWanted);
    CPlaybackLockInfo oOther = Lock(Camera1(), "zz", At(Day(), 3), At(Day(), 3, 30));
    m_pList->SelectLock(&oOther);
    QVERIFY(m_pList->GetTree()->selectionModel()->selectedIndexes().isEmpty());
}

void tst_PlaybackLockFile::removeLock()
{
    Fill();
    svc_test::StartLogCapture();
    QSignalSpy oResets(m_pModel, &QAbstractItemModel::modelReset);
    CPlaybackLockInfo oAbsent = Lock(MakeChnId(3, 101), "q", 0, 0);
    // A channel that is not in the list is logged and causes no rebuild.
    m_pList->RemoveLock(&oAbsent);
    QCOMPARE(LogTexts("playback_lockfile"),
             QStringList{QStringLiteral("Del chn [%1] lock rec [q] not exist").arg(MakeChnId(3, 101))});
    QCOMPARE(oResets.count(), 0);

    CPlaybackLockInfo oUnknownId = Lock(Camera1(), "nope", 0, 0);
    // With a known channel but an unknown id the list is rebuilt all the same, and both locks
    // stay.
    m_pList->RemoveLock(&oUnknownId);
    QVERIFY(oResets.count() > 0);
    QCOMPARE(m_pModel->rowCount(IndexOf(m_pModel, 0)), 2);

    CPlaybackLockInfo oFirst = Lock(Camera1(), "a1", 0, 0);
    m_pList->RemoveLock(&oFirst);
    QCOMPARE(m_pModel->rowCount(IndexOf(m_pModel, 0)), 1);
    std::map<CHN_ID, RECORDLOCK_LIST> map;
    m_pList->GetLocks(&map);
    QCOMPARE(map[Camera1()].front().strLockId, std::string("a2"));
}

void tst_PlaybackLockFile::newLockSpan_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("notice");
    // Both limits are inclusive: 10 and 86400 seconds pass, 9 and 86401 do not.
    QTest::newRow("10 s") << 10 << true << "";
    QTest::newRow("24 h") << 86400 << true << "";
    QTest::newRow("9 s") << 9 << false << "The minimum recording length is 10 seconds.";
    QTest::newRow("24 h + 1 s") << 86401 << false << "A maximum of 24 hours is allowed.";
    // A span of 0 is also shorter than 10 seconds, but the notice about the order is expected, so
    // that check has to come before the minimum length.
    QTest::newRow("equal") << 0 << false << "The start time should be earlier than the end time.";
    QTest::newRow("reversed") << -60 << false << "The start time should be earlier than the end time.";
}

void tst_PlaybackLockFile::newLockSpan()
{
    QFETCH(int, seconds);
    QFETCH(bool, accepted);
    QFETCH(QString, notice);
    test_notices::Notices oNotices;
    PlaybackLockDetail oDetail;
    // An empty lock id makes this a new lock, which is why the OK button is offered; locks with an
    // id are shown read-only.
    CPlaybackLockInfo oNew = Lock(Camera1(), "", At(Day(), 8), At(Day(), 9));
    oDetail.SetLockInfo(oNew);
    // The dialog has not been shown yet, so isVisible() would be false here whatever the button's
    // own state.
    QVERIFY(oDetail.ui->btnOK->isVisibleTo(&oDetail));
    QCOMPARE(oDetail.ui->lineEditChannel->text(), QString::fromStdString(NameOf(Camera1())));
    const QDateTime dtBegin = QDateTime::fromSecsSinceEpoch(At(Day(), 8));
    oDetail.ui->oBeginDateTime->setDateTime(dtBegin);
    oDetail.ui->oEndDateTime->setDateTime(dtBegin.addSecs(seconds));
    // The umlaut checks that the remark survives the way through std::string as UTF-8.
    oDetail.ui->oTextDescribe->setPlainText(QStringLiteral("Einfahrt Süd"));
    oDetail.show();
    oDetail.ui->btnOK->click();
    QCOMPARE(oDetail.result() == QDialog::Accepted, accepted);
    // A refused span leaves the dialog open for correction, with one notice; an accepted one
    // closes it without any.
    QCOMPARE(oDetail.isVisible(), !accepted);
    const QStringList lstNotices = oNotices.Texts();
    QCOMPARE(lstNotices, notice.isEmpty() ? QStringList() : QStringList{notice});
    if (accepted) {
        QCOMPARE(oDetail.GetLockInfo().nStartTime, At(Day(), 8));
        // The result must come from the edited fields, not from the 8:00-9:00 passed in. With
        // 86400 seconds the end is 8:00 the next day, so a lock may cross midnight.
        QCOMPARE(oDetail.GetLockInfo().nEndTime, At(Day(), 8) + seconds);
        QCOMPARE(QString::fromStdString(oDetail.GetLockInfo().strRemarks), QStringLiteral("Einfahrt Süd"));
    }
}

void tst_PlaybackLockFile::remarkLimit()
{
    PlaybackLockDetail oDetail;
    oDetail.SetLockInfo(Lock(Camera1(), "", At(Day(), 8), At(Day(), 9)));
    // The text is set by code, not typed, so the limit must hold on that path too: of 25
    // characters 20 remain.
    oDetail.ui->oTextDescribe->setPlainText(QString(25, QLatin1Char('x')));
    QCOMPARE(oDetail.ui->oTextDescribe->GetText().size(), 20);
}

QTEST_MAIN(tst_PlaybackLockFile)
#include "tst_playback_lockfile.moc"
