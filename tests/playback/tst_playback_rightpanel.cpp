// The playback right panel: the section each playback type shows, the
// header accordion, the lead-in and trail fields with their 5..600 s limits,
// a tag played from a time or as a window, rename (after the name dialog)
// and delete of the current tag, the keyword box; and the tag name dialog:
// OK needs a name, at most 12 characters, the name keeps the focus with OK
// the default button, the title bar's close rejects.

#include "panel_test_util.h"

#include "playback/playback_customtag.h"
#include "playback/playback_fileview.h"
#include "playback/playback_lockfile.h"
#include "playback/playback_rightpanel.h"
#include "playback/playback_tagview.h"

#include "tests/notices_capture.h"
#include "tests/wall/page/modal_answer.h"

#include "framework/widget_title.h"
#include "svc/commonutil.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"
#include "widgets/inputs/customedit.h"
#include "widgets/inputs/searchlineedit.h"

#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace panel_test;

// Checks the right panel by setting a playback type, filling its tag, file and lock lists with
// made-up entries, acting on the inner widgets and catching the signals the panel sends on. Each
// test gets a new, visible panel from init(), while the demo service is started once for the
// class. Type 100 is set before the tests that use the play window or rename and delete, and
// LoadTags() follows it. The tag dialog is tested alone, either shown without blocking or run with
// exec() while a ModalAnswer set up beforehand responds to it.
class tst_PlaybackRightPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void newPanelShowsRecordings();
    void sectionPerType_data();
    void sectionPerType();
    void typeZeroHidesTrailAgain();
    void headersAreAnAccordion();
    void playWindowKeepsEntries_data();
    void playWindowKeepsEntries();
    void tagWindowPlaysCentreRecordings();
    void tagTimePlaysWithLeadIn();
    void deleteAtOnceRenameAfterDialog();
    void keywordFiltersAndNewListResets();
    void listsRelayTheirRequests();

    void tagDialogNeedsName();
    void tagDialogLimitsName();
    void tagDialogFocusAndDefault();
    void tagDialogCloseRejects();

private:
    void LoadTags();
    QList<QFrame*> Sections() const;

    demo_service::Fixture m_oSvc;
    std::unique_ptr<PlaybackRightPanel> m_pPanel;
};

void tst_PlaybackRightPanel::initTestCase()
{
    QCOMPARE(StartDemo(m_oSvc), 0);
}

void tst_PlaybackRightPanel::cleanupTestCase()
{
    // The keyword box's clear-button fade (160 ms) outlives the last panel;
    // it deletes itself once it has run.
    QTest::qWait(400); // the fade's own run passes
    // Runs the deletions still queued by deleteLater(), so those objects are gone before the
    // service stops.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_oSvc.Stop();
}

void tst_PlaybackRightPanel::init()
{
    m_pPanel.reset(new PlaybackRightPanel);
    m_pPanel->resize(222, 700);
    // The tests ask isVisible(), which is false for any child of a hidden panel.
    m_pPanel->show();
}

void tst_PlaybackRightPanel::cleanup()
{
    m_pPanel.reset();
}

QList<QFrame*> tst_PlaybackRightPanel::Sections() const
{
    PlaybackRightPanelForm* ui = m_pPanel->ui;
    // The position in this list is the section number used in sectionPerType_data(): 0 recordings,
    // 1 tags, 2 locks, 3 pictures.
    return {ui->frameRecFile, ui->frameRecTag, ui->frameRecLock, ui->frameRecPic};
}

void tst_PlaybackRightPanel::LoadTags()
{
    std::map<CHN_ID, RECORDTAG_LIST> map;
    // Both tags belong to one channel, so the tree has a single channel row at the top with "gate"
    // (10:00) as child 0 and "door" (11:00) as child 1. The tests find their tags by these
    // positions.
    map[Camera1()] = {Tag(Camera1(), "t1", At(Day(), 10), "gate"), Tag(Camera1(), "t2", At(Day(), 11), "door")};
    m_pPanel->m_pTagView->SetTagMap(map);
}

void tst_PlaybackRightPanel::newPanelShowsRecordings()
{
    PlaybackRightPanelForm* ui = m_pPanel->ui;
    QCOMPARE(ui->frameRecFile->isVisible(), true);
    QVERIFY(!ui->frameRecTag->isVisible() && !ui->frameRecLock->isVisible() && !ui->frameRecPic->isVisible());
    QVERIFY(ui->btnRecFile->isChecked());
    QVERIFY(m_pPanel->m_pFileView->isVisible());
    // isVisibleTo() asks whether the field would show along with the panel, so the answer does not
    // depend on the window's own state.
    QVERIFY(!ui->lineEditStopAfter->isVisibleTo(m_pPanel.get()));
    QCOMPARE(ui->lineEditStartBefore->text(), QStringLiteral("30"));
    // The hint is held as the box's real text, so text() alone cannot tell it from a typed
    // keyword; IsHintShown() can.
    QCOMPARE(ui->lineEditKeyword->text(), QStringLiteral("Enter Keywords"));
    // Object names differ from the member names. Style sheets and findChild() select by object
    // name, so changing one can break a rule elsewhere without a compile error.
    QCOMPARE(ui->btnRecFile->objectName(), QStringLiteral("RecordFile"));
    QCOMPARE(ui->frameRight->objectName(), QStringLiteral("RightPanel"));
}

void tst_PlaybackRightPanel::sectionPerType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("section"); // -1: unchanged (the Tags section was shown before)
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("100") << 100 << 1;
    QTest::newRow("200") << 200 << 2;
    QTest::newRow("1000") << 1000 << 0;
    QTest::newRow("2000") << 2000 << 0;
    QTest::newRow("3000") << 3000 << 0;
    QTest::newRow("2001") << 2001 << 3;
    // Type 300 changes no section, so the tags section chosen just before has to remain.
    QTest::newRow("300") << 300 << -1;
}

void tst_PlaybackRightPanel::sectionPerType()
{
    QFETCH(int, type);
    QFETCH(int, section);
    PlaybackRightPanelForm* ui = m_pPanel->ui;
    // Starts from the tags section, which makes the "unchanged" row checkable and makes the other
    // rows, except 100 itself, prove a real switch.
    m_pPanel->SetPlaybackType(100);
    // Neither value is the default 30, so finding 30 afterwards shows that the second
    // SetPlaybackType() reset the fields.
    ui->lineEditStartBefore->setText(QStringLiteral("45"));
    ui->lineEditStopAfter->setText(QStringLiteral("20"));
    m_pPanel->SetPlaybackType(type);
    // Turns -1 into 1, the tags section set above; the other values are used as they are.
    const int nShown = section < 0 ? 1 : section;
    const QList<QPushButton*> lstHeaders{ui->btnRecFile, ui->btnRecTag, ui->btnRecLock, ui->btnRecPic};
    for (int i = 0; i < 4; ++i) {
        // Header and section must agree for all four positions, so a second open section would
        // fail as well as a missing one.
        QCOMPARE(Sections().at(i)->isVisible(), i == nShown);
        QCOMPARE(lstHeaders.at(i)->isChecked(), i == nShown);
    }
    // Every type resets the fields and the keyword box.
    QCOMPARE(ui->lineEditStartBefore->text(), QStringLiteral("30"));
    QCOMPARE(ui->lineEditStopAfter->text(), QStringLiteral("30"));
    QVERIFY(ui->lineEditKeyword->IsHintShown());
}

void tst_PlaybackRightPanel::typeZeroHidesTrailAgain()
{
    PlaybackRightPanelForm* ui = m_pPanel->ui;
    // Type 100 has to come first: on a new panel the trail field is hidden already, and type 0
    // would prove nothing.
    m_pPanel->SetPlaybackType(100);
    QVERIFY(ui->lineEditStopAfter->isVisible() && ui->labelStopAfter->isVisible());
    QVERIFY(ui->lineEditStartBefore->isVisible() && m_pPanel->m_pTagView->isVisible());
    m_pPanel->SetPlaybackType(0);
    QVERIFY(!ui->lineEditStopAfter->isVisibleTo(m_pPanel.get()));
    QVERIFY(!ui->labelStopAfter->isVisibleTo(m_pPanel.get()));
    QVERIFY(!ui->labelSpace->isVisibleTo(m_pPanel.get()));
    QVERIFY(!m_pPanel->m_pTagView->isVisibleTo(m_pPanel.get()));
    QVERIFY(!m_pPanel->m_pLockView->isVisibleTo(m_pPanel.get()));
}

void tst_PlaybackRightPanel::headersAreAnAccordion()
{
    // The contents' own visibility (their sections may be hidden by the type).
    PlaybackRightPanelForm* ui = m_pPanel->ui;
    // Checking one header must uncheck the one that was open. The play window and the tag tools
    // open together with the tag list.
    m_pPanel->SetTagBtnChecked(true);
    QVERIFY(!ui->btnRecFile->isChecked());
    QVERIFY(m_pPanel->m_pFileView->isHidden());
    QVERIFY(!m_pPanel->m_pTagView->isHidden() && !ui->framePlaySet->isHidden() && !ui->frameTagTool->isHidden());
    m_pPanel->SetLockBtnChecked(true);
    QVERIFY(!ui->btnRecTag->isChecked());
    // The play window fields belong to the tags, so they close with the tag list when the locks
    // open.
    QVERIFY(m_pPanel->m_pTagView->isHidden() && ui->framePlaySet->isHidden());
    QVERIFY(!m_pPanel->m_pLockView->isHidden());
    ui->btnRecFile->click();
    QVERIFY(!m_pPanel->m_pFileView->isHidden());
    QVERIFY(m_pPanel->m_pLockView->isHidden());
    // Checking the checked header again changes nothing.
    m_pPanel->SetPlaybackType(0);
    QVERIFY(!m_pPanel->m_pFileView->isHidden());
}

void tst_PlaybackRightPanel::playWindowKeepsEntries_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // Out of the range: kept as it is for correction (and told), not moved.
    QTest::newRow("below") << "2" << "2";
    QTest::newRow("above") << "999" << "999";
    QTest::newRow("inside") << "45" << "45";
    QTest::newRow("empty") << "" << "";
}

void tst_PlaybackRightPanel::playWindowKeepsEntries()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    PlaybackRightPanelForm* ui = m_pPanel->ui;
    m_pPanel->SetPlaybackType(100);
    for (CustomEdit* pEdit : {ui->lineEditStartBefore, ui->lineEditStopAfter}) {
        pEdit->setText(typed);
        // Called directly in place of the end of editing, so the range check runs without any
        // change of focus.
        pEdit->OnEditEnd();
        QCOMPARE(pEdit->text(), shown);
    }
    // Only digits, no number above 600.
    ui->lineEditStartBefore->clear();
    ui->lineEditStartBefore->setFocus();
    // Traced key by key: 1 is taken, a is refused, 2 and 3 give 123, and then 4 and 5 are refused
    // because 1234 and 1235 are above 600.
    QTest::keyClicks(ui->lineEditStartBefore, QStringLiteral("1a2345"));
    QCOMPARE(ui->lineEditStartBefore->text(), QStringLiteral("123"));
}

void tst_PlaybackRightPanel::tagWindowPlaysCentreRecordings()
{
    m_pPanel->SetPlaybackType(100);
    LoadTags();
    // Two different values, so that a mix-up of lead-in and trail would show in the times below.
    m_pPanel->ui->lineEditStartBefore->setText(QStringLiteral("45"));
    m_pPanel->ui->lineEditStopAfter->setText(QStringLiteral("20"));
    CRecordBean oPlayed;
    int nPlays = 0;
    connect(m_pPanel.get(), &PlaybackRightPanel::sigPlayRecordByTime, this, [&](CRecordBean* p) {
        // The record is copied inside the slot, so the checks do not depend on how long the
        // pointer stays valid after the signal.
        oPlayed = *p;
        ++nPlays;
    });
    TreeModel* pModel = m_pPanel->m_pTagView->GetModel();
    QModelIndex index = pModel->index(0, 0, pModel->index(0, 0));
    m_pPanel->m_pTagView->OnTreeDoubleClicked(index);
    QCOMPARE(nPlays, 1);
    QCOMPARE(oPlayed.lChnId, Camera1());
    QCOMPARE(oPlayed.nRecordSrc, 1);
    // The tag is at 10:00:00: 45 seconds earlier is 9:59:15 and 20 seconds later is 10:00:20.
    QCOMPARE(oPlayed.nStartTime, At(Day(), 9, 59, 15));
    QCOMPARE(oPlayed.nEndTime, At(Day(), 10, 0, 20));

    // Empty fields count as 0 seconds.
    m_pPanel->ui->lineEditStartBefore->clear();
    m_pPanel->ui->lineEditStopAfter->clear();
    // The index is fetched again because a plain QModelIndex must not be kept across changes to
    // the model.
    index = pModel->index(0, 0, pModel->index(0, 0));
    m_pPanel->m_pTagView->OnTreeDoubleClicked(index);
    // With 0 seconds on both sides, start and end are both the tag's own time. The request is
    // still sent, with a window of no length.
    QCOMPARE(oPlayed.nStartTime, At(Day(), 10));
    QCOMPARE(oPlayed.nEndTime, At(Day(), 10));
}

void tst_PlaybackRightPanel::tagTimePlaysWithLeadIn()
{
    m_pPanel->SetPlaybackType(0);
    RECORDTAG_LIST lst{Tag(Camera1(), "t1", At(Day(), 10), "gate")};
    m_pPanel->m_pTagView->SetDayTags(Camera1(), Day(), lst, RECORD_SRC_CENTER);
    m_pPanel->ui->lineEditStartBefore->setText(QStringLiteral("12"));
    QSignalSpy oPlay(m_pPanel.get(), &PlaybackRightPanel::play_tagtime);
    TreeModel* pModel = m_pPanel->m_pTagView->GetModel();
    QModelIndex index = pModel->index(0, 0, pModel->index(0, 0));
    // In type 0 the row's button 0 starts playback from a point in time, unlike the window that a
    // double click gives in type 100.
    m_pPanel->m_pTagView->on_pushTreeItemButton(0, index);
    QCOMPARE(oPlay.count(), 1);
    // The tag time goes out unchanged and the 12 seconds travel as a second argument. The receiver
    // has to apply the lead-in; the panel has not subtracted it.
    QCOMPARE(oPlay.at(0).at(0).value<N_TIME_T>(), At(Day(), 10));
    QCOMPARE(oPlay.at(0).at(1).toInt(), 12);
}

void tst_PlaybackRightPanel::deleteAtOnceRenameAfterDialog()
{
    m_pPanel->SetPlaybackType(100);
    LoadTags();
    QList<QPair<QString, bool>> lstAsked;
    connect(m_pPanel.get(), &PlaybackRightPanel::modify_del_tag, this, [&](CPlaybackTagInfo& oTag, bool bDelete) {
        lstAsked << qMakePair(QString::fromStdString(oTag.strTagName), bDelete);
    });
    test_notices::Notices oNotices;
    // Without a current row, delete and rename send no request and show one notice each, which
    // makes the two counted below.
    m_pPanel->ui->btnTagDel->click(); // no current row
    m_pPanel->ui->btnTagModify->click();
    QVERIFY(lstAsked.isEmpty());
    QCOMPARE(oNotices.Texts().size(), 2);

    TreeModel* pModel = m_pPanel->m_pTagView->GetModel();
    // Row 1 under the channel row is "door", the tag at 11:00.
    m_pPanel->m_pTagView->GetTree()->setCurrentIndex(pModel->index(1, 0, pModel->index(0, 0)));
    m_pPanel->ui->btnTagDel->click();
    QCOMPARE(lstAsked.size(), 1);
    QCOMPARE(lstAsked.at(0), qMakePair(QStringLiteral("door"), true));

    QString strShownName;
    QString strShownTime;
    // Must exist before the click, because the dialog runs modally and the click returns only
    // after something has closed it.
    ModalAnswer oCancel("PlaybackCustomTag", [&](QDialog* p) {
        auto* pDlg = static_cast<PlaybackCustomTag*>(p);
        // The dialog has to open with the current name and time, so both are read before it is
        // cancelled.
        strShownTime = pDlg->ui->lineEdit_tagTime->text();
        pDlg->GetTagName(strShownName);
        pDlg->ui->btnCancel->click();
    });
    m_pPanel->ui->btnTagModify->click();
    QCOMPARE(oCancel.Shown(), 1);
    QCOMPARE(strShownName, QStringLiteral("door"));
    QCOMPARE(strShownTime, QString::fromStdString(CCommonUtil::GetLocalTimeString(At(Day(), 11))));
    // Still only the delete request: cancelling the dialog must not send a rename.
    QCOMPARE(lstAsked.size(), 1);

    ModalAnswer oRename("PlaybackCustomTag", [](QDialog* p) {
        auto* pDlg = static_cast<PlaybackCustomTag*>(p);
        pDlg->ui->lineEdit_tagName->setText(QStringLiteral("back door"));
        pDlg->ui->btnOK->click();
    });
    m_pPanel->ui->btnTagModify->click();
    QCOMPARE(oRename.Shown(), 1);
    QCOMPARE(lstAsked.size(), 2);
    // A rename uses the same signal as a delete, with false as the flag and the new name already
    // in the tag.
    QCOMPARE(lstAsked.at(1), qMakePair(QStringLiteral("back door"), false));
    // The list changes only when the page reports the service's answer.
    QCOMPARE(TreeModel::ItemOf(pModel->index(1, 0, pModel->index(0, 0)))->GetText(), QStringLiteral("door"));
}

void tst_PlaybackRightPanel::keywordFiltersAndNewListResets()
{
    m_pPanel->SetPlaybackType(100);
    LoadTags();
    SearchLineEdit* pBox = m_pPanel->ui->lineEditKeyword;
    // Sent straight to the box, so the hint gives way to typing even if the test window never
    // becomes active.
    QFocusEvent oFocus(QEvent::FocusIn);
    QApplication::sendEvent(pBox, &oFocus);
    pBox->setText(QStringLiteral("gat"));
    TreeModel* pModel = m_pPanel->m_pTagView->GetModel();
    // "gat" is part of "gate" but not of "door", so one of the two tags remains under the channel.
    QCOMPARE(pModel->rowCount(pModel->index(0, 0)), 1);
    // Loading a new list must also clear the filter. Otherwise the hint would show while a
    // forgotten keyword still hid rows.
    LoadTags();
    QVERIFY(pBox->IsHintShown());
    QCOMPARE(pBox->text(), QStringLiteral("Enter Keywords"));
    QCOMPARE(pModel->rowCount(pModel->index(0, 0)), 2);
}

void tst_PlaybackRightPanel::listsRelayTheirRequests()
{
    QSignalSpy oFile(m_pPanel.get(), &PlaybackRightPanel::sigPlayRecordByFile);
    QSignalSpy oTime(m_pPanel.get(), &PlaybackRightPanel::sigPlayRecordByTime);
    QSignalSpy oShow(m_pPanel.get(), &PlaybackRightPanel::show_lock);
    QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>> mapRecords;
    mapRecords[Camera1()][RECORD_SRC_CENTER] = {Record(Camera1(), At(Day(), 1), At(Day(), 2), 1)};
    m_pPanel->m_pFileView->SetRecords(mapRecords);
    TreeModel* pFiles = m_pPanel->m_pFileView->GetModel();
    QModelIndex file = pFiles->index(0, 0, pFiles->index(0, 0));
    // A file is sent on through sigPlayRecordByFile, while tags and locks are played by time.
    m_pPanel->m_pFileView->OnTreeDoubleClicked(file);
    QCOMPARE(oFile.count(), 1);

    m_pPanel->m_pLockView->SetChannelLocks(Camera1(), {Lock(Camera1(), "l1", At(Day(), 1), At(Day(), 2))});
    TreeModel* pLocks = m_pPanel->m_pLockView->GetModel();
    QModelIndex lock = pLocks->index(0, 0, pLocks->index(0, 0));
    // Button 0 of a lock has two effects: it plays the locked time span and also asks for the lock
    // to be shown.
    m_pPanel->m_pLockView->on_pushTreeItemButton(0, lock);
    QCOMPARE(oTime.count(), 1);
    QCOMPARE(oShow.count(), 1);

    m_pPanel->SetPlaySrc(RECORD_SRC_CENTER);
    // 1:30 lies within the recording from 1:00 to 2:00, and the play source matches its centre
    // source, so this row gets the one overlay icon that marks it.
    m_pPanel->m_pFileView->SetPlayTime(At(Day(), 1, 30));
    QVERIFY(TreeModel::ItemOf(pFiles->index(0, 0, pFiles->index(0, 0)))->GetOverlayIcons().size() == 1);
}

void tst_PlaybackRightPanel::tagDialogNeedsName()
{
    test_notices::Notices oNotices;
    PlaybackCustomTag oDlg;
    oDlg.SetTagInfo(QString(), At(Day(), 10));
    QCOMPARE(oDlg.ui->lineEdit_tagTime->text(),
             QString::fromStdString(CCommonUtil::GetLocalTimeString(At(Day(), 10))));
    QVERIFY(!oDlg.ui->lineEdit_tagTime->isEnabled());
    // Uses show() instead of exec(), so the test keeps control and can see that the dialog stays
    // open after a refused OK.
    oDlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oDlg));
    oDlg.ui->btnOK->click();
    QVERIFY(oDlg.isVisible());
    // Return must go through the same check as the OK button: the dialog stays open and a second
    // notice appears.
    QTest::keyClick(oDlg.ui->lineEdit_tagName, Qt::Key_Return);
    QVERIFY(oDlg.isVisible());
    const QList<PopMsg> lstShown = oNotices.All();
    QCOMPARE(lstShown.size(), 2);
    for (const PopMsg& oMsg : lstShown) {
        QCOMPARE(oMsg.strMsg, QStringLiteral("Please enter the tag name."));
        QCOMPARE(oMsg.lType, 0);
    }
    QTest::keyClicks(oDlg.ui->lineEdit_tagName, QStringLiteral("gate"));
    QTest::keyClick(oDlg.ui->lineEdit_tagName, Qt::Key_Return);
    // The same key now closes the dialog, as the name is no longer empty. result() can still be
    // read once it is hidden.
    QCOMPARE(oDlg.result(), int(QDialog::Accepted));
    QString strName;
    oDlg.GetTagName(strName);
    QCOMPARE(strName, QStringLiteral("gate"));
}

void tst_PlaybackRightPanel::tagDialogLimitsName()
{
    PlaybackCustomTag oDlg;
    oDlg.SetTagInfo(QString(), At(Day(), 10));
    // Sixteen letters are typed and the first twelve, a to l, are kept. The key events go directly
    // to the field, so the dialog need not be shown.
    QTest::keyClicks(oDlg.ui->lineEdit_tagName, QStringLiteral("abcdefghijklmnop"));
    QCOMPARE(oDlg.ui->lineEdit_tagName->text(), QStringLiteral("abcdefghijkl"));
}

void tst_PlaybackRightPanel::tagDialogFocusAndDefault()
{
    PlaybackCustomTag oDlg;
    oDlg.SetTagInfo(QStringLiteral("gate"), At(Day(), 10));
    oDlg.show();
    // focusWidget() is null while no window of the program is active, so waiting for exposure
    // alone would not be enough here.
    QVERIFY(QTest::qWaitForWindowActive(&oDlg));
    QVERIFY(oDlg.ui->btnOK->isDefault());
    // Focus can arrive a little after activation, so the comparison is repeated until it holds or
    // times out.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(oDlg.ui->lineEdit_tagName));
    // Typing goes into the name.
    QTest::keyClick(oDlg.ui->lineEdit_tagName, Qt::Key_End);
    // Typed into whatever has the focus instead of into the named field, which proves that the
    // user's keys end up in the name.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("s"));
    QCOMPARE(oDlg.ui->lineEdit_tagName->text(), QStringLiteral("gates"));
}

void tst_PlaybackRightPanel::tagDialogCloseRejects()
{
    PlaybackCustomTag oDlg;
    QSignalSpy oRejected(&oDlg, &QDialog::rejected);
    ModalAnswer oClose("PlaybackCustomTag", [](QDialog* p) {
        // Emits the title bar's signal from outside, which Qt allows because signals are public.
        // It stands in for a click on the close button while exec() is running.
        emit static_cast<PlaybackCustomTag*>(p)->ui->widgetTitle->closeWdtSig();
    });
    QCOMPARE(oDlg.exec(), int(QDialog::Rejected));
    // One rejected() signal shows that the dialog closed through reject() and did so only once.
    QCOMPARE(oRejected.count(), 1);
}

// Provides a main() of its own, so these tests form a separate program with its own demo service.
QTEST_MAIN(tst_PlaybackRightPanel)
#include "tst_playback_rightpanel.moc"
