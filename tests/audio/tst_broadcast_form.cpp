// The broadcast tab with its service calls replaced: the list's limit, idle
// and running edits, row status and Audio choice, filters, event folding per
// kind and the microphone volume's rate.

#include "audio/broadcast_form.h"
#include "audio/intercom_playctrl.h"

#include "framework/popinfo.h"
#include "framework/txt_errcode.h"
#include "svc/servicemanager.h"
#include "tests/demo_service.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// What the tab sent, and what the fake service answers.
struct FakeService
{
    // One entry per call, so the size tells how often the tab sent something and first() which
    // channels it named.
    QList<std::list<qint64>> starts, modifies;
    int stops = 0;
    int refreshes = 0;
    QList<QPair<qint64, int>> voices;
    QList<int> micVolumes;
    // Counts lookups of unknown channels too. Adding channels also looks them up, so a test that
    // counts has to set this back to 0 first.
    int chnInfoCalls = 0;
    // Result of the faked commands; 0 is success. The two lookups, getVoiceStatus and getChnInfo,
    // do not use it.
    int answer = 0;
    QSet<qint64> gone;          // channels GetChnInfo does not know
    QSet<qint64> noPlayback;    // channels without 0x200

    // The lambdas hold a pointer to this object, so it must stay alive, at the same address, as
    // long as a form uses the calls.
    VoiceCalls Calls()
    {
        VoiceCalls c;
        c.startBroadcast = [this](const std::list<qint64>& ids) { starts << ids; return answer; };
        c.stopBroadcast = [this] { ++stops; return answer; };
        c.modifyBroadcast = [this](const std::list<qint64>& ids) { modifies << ids; return answer; };
        c.ctrlBroadcastVoice = [this](qint64 id, int on) { voices << qMakePair(id, on); return answer; };
        c.refreshBroadcastStatus = [this] { ++refreshes; };
        c.micOpen = c.micClose = c.speakerOpen = c.speakerClose = [this] { return answer; };
        c.setMicVolume = [this](int v) { micVolumes << v; return answer; };
        c.setSpeakerVolume = [this](int) { return answer; };
        // Leaves the state as it was passed in: tests hand states to the tab through
        // SetVoiceStatus() instead.
        c.getVoiceStatus = [](CVoiceStateInfo&) { return 0; };
        c.getChnInfo = [this](qint64 id, CChannelBean& chn) {
            ++chnInfoCalls;
            // Leaves before chn is written, so the caller gets the code 2019 and no channel data.
            if (gone.contains(id))
                return 2019;
            chn = CChannelBean();
            chn.lChnId = id;
            // Undoes idOf(): for idOf(7) the upper half is 0x100007, which gives 7, the name "Gate
            // 7" and an IPC; idOf(20) gives "Hall 20" and no IPC.
            const qint64 n = (id >> 32) - 0x100000;
            chn.strName = (n % 2 ? "Gate " : "Hall ") + std::to_string(n);
            chn.bIpc = int(n % 2);
            // The value is 0x220 with playback and 32 without; the missing 0x200 is what makes the
            // Audio choice unavailable in rowStatus.
            chn.ulAbility = 32 | (noPlayback.contains(id) ? 0u : 0x200u);
            return 0;
        };
        return c;
    }
};

// Ids above 2^31, as audio channel ids are.
qint64 idOf(int n)
{
    // idOf(7) is 0x10000700000065. The cast comes before the shift, since shifting an int by 32 is
    // undefined. The low half is 101 in all these ids, so code that cut them to 32 bits would take
    // different channels for the same one.
    return (qint64(0x100000 + n) << 32) | 101;
}

// Consecutive ids starting at idOf(nFrom); a count of 0 gives the empty list that startAndStop
// needs.
QList<qint64> ids(int nFrom, int nCount)
{
    QList<qint64> lst;
    for (int i = 0; i < nCount; ++i)
        lst << idOf(nFrom + i);
    return lst;
}

// A running broadcast as the service would report it: one result per channel, 0 for taking part or
// an error code, and lVoice as the channel whose audio is heard, 0 for none.
CVoiceStateInfo running(const QList<QPair<qint64, int>>& lstResult, qint64 lVoice = 0)
{
    CVoiceStateInfo s;
    s.oBroadcast.bBroadcast = 1;
    s.oBroadcast.nVoiceChnId = lVoice;
    s.oBroadcast.bMicOn = 1;
    s.oBroadcast.bSpeakerOn = 1;
    for (const auto& r : lstResult) {
        CBatchTaskResult item;
        item.lId = r.first;
        item.nResult = r.second;
        s.oBroadcast.lstChn.push_back(item);
    }
    return s;
}

QCheckBox* checkOf(QTableWidget* pTable, int nRow)
{
    // The cell holds a container with the check box inside, hence the search among its children.
    // The row must exist.
    return pTable->cellWidget(nRow, BroadcastForm::ColCheck)->findChild<QCheckBox*>();
}

} // namespace

// The demo service is started once for the class, while form and fake are made anew for each test
// and data row. Tests drive the form through its widgets, SetVoiceStatus() and Update(), then read
// what the fake recorded. The fake never sends a notice, so a change that waits for one stays
// visible as not yet done.
class tst_BroadcastForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void addsUpTo128();
    void edits_data();
    void edits();
    void rowStatus_data();
    void rowStatus();
    void filterAndVisibleRows();
    void startAndStop_data();
    void startAndStop();
    void eventsFoldPerKind_data();
    void eventsFoldPerKind();
    void micVolumeRate();
    void idleNoticeKeepsList();

private:
    // The demo service works in this folder, which is deleted together with the test object;
    // cleanupTestCase() has dropped the service by then.
    QTemporaryDir m_oDir;
    FakeService* m_pFake = nullptr;
    BroadcastForm* m_pForm = nullptr;
    QStringList m_lstNotices;
};

void tst_BroadcastForm::initTestCase()
{
    QVERIFY(m_oDir.isValid());
    QCOMPARE(demo_service::StartOnDemoSite(m_oDir.path()), 0);
    // The login needs the started service. If either fails, Qt Test runs none of the test
    // functions.
    QCOMPARE(demo_service::LoginAdmin(), 0);
}

void tst_BroadcastForm::cleanupTestCase()
{
    demo_service::Drop();
}

void tst_BroadcastForm::init()
{
    m_pFake = new FakeService;
    m_pForm = new BroadcastForm;
    // Installed before a test adds channels, so that lookups and commands already go to the fake.
    m_pForm->SetVoiceCalls(m_pFake->Calls());
    m_lstNotices.clear();
    // Made again for each test, because cleanup() releases the PopInfo instance and the connection
    // goes with it.
    connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this,
            [this](PopMsg& msg) { m_lstNotices.append(msg.strMsg); });
}

void tst_BroadcastForm::cleanup()
{
    // The connection is cut while the instance it was made on still exists; after the release
    // GetInstance() could not lead back to it.
    disconnect(PopInfo::GetInstance(), nullptr, this, nullptr);
    PopInfo::ReleaseInstance();
    // The form goes before the fake, because the calls it holds point into the fake.
    delete m_pForm;
    delete m_pFake;
}

void tst_BroadcastForm::addsUpTo128()
{
    // Of the ids 0 to 129 the first 128 are kept, so the last one listed is idOf(127); the two
    // left over cause one message together, not one each.
    m_pForm->AddChannels(ids(0, 130));
    QCOMPARE(m_pForm->ChannelList().size(), 128);
    QCOMPARE(m_pForm->Table()->rowCount(), 128);
    QCOMPARE(m_pForm->ChannelList().last(), idOf(127));
    QCOMPARE(m_lstNotices, QStringList{QStringLiteral("Up to 128 channels are allowed.")});
    QCOMPARE(PopInfo::GetInstance()->GetQueueSize(), 0);
    // Channels already listed add nothing and say nothing.
    m_pForm->AddChannels(ids(0, 5));
    QCOMPARE(m_pForm->ChannelList().size(), 128);
    QCOMPARE(m_lstNotices.size(), 1);
    // No broadcast runs, so the changes of the list stay local.
    QVERIFY(m_pFake->modifies.isEmpty());
}

void tst_BroadcastForm::edits_data()
{
    QTest::addColumn<bool>("broadcasting");
    QTest::addColumn<QString>("edit");          // add, delete-row, delete-checked
    QTest::addColumn<int>("modifies");
    // Rows counted straight after the edit, starting from three and before any further notice.
    QTest::addColumn<int>("rowsAfter");
    QTest::newRow("idle add") << false << "add" << 0 << 4;
    // The request names four channels, but the table stays at three rows until the service
    // confirms.
    QTest::newRow("running add waits for the notice") << true << "add" << 1 << 3;
    QTest::newRow("idle delete row") << false << "delete-row" << 0 << 2;
    // A removal does not wait: the request is sent and the table is down to two rows at once.
    QTest::newRow("running delete row rebuilds at once") << true << "delete-row" << 1 << 2;
    QTest::newRow("idle delete checked") << false << "delete-checked" << 0 << 1;
    QTest::newRow("running delete checked") << true << "delete-checked" << 1 << 1;
}

void tst_BroadcastForm::edits()
{
    QFETCH(bool, broadcasting);
    QFETCH(QString, edit);
    QFETCH(int, modifies);
    QFETCH(int, rowsAfter);
    m_pForm->AddChannels(ids(0, 3));
    if (broadcasting) {
        const CVoiceStateInfo s = running({{idOf(0), 0}, {idOf(1), 0}, {idOf(2), 0}});
        m_pForm->SetVoiceStatus(&s);
    }
    QTableWidget* pTable = m_pForm->Table();
    if (edit == QLatin1String("add")) {
        m_pForm->AddChannels(ids(3, 1));
    } else if (edit == QLatin1String("delete-row")) {
        pTable->cellWidget(1, BroadcastForm::ColDelete)->findChild<QPushButton*>()->click();
        QVERIFY(!m_pForm->ChannelList().contains(idOf(1)));
    } else {
        // Rows 0 and 2 are not neighbours, so a removal that ignored how rows move up after the
        // first deletion would hit the wrong one and leave something other than idOf(1).
        checkOf(pTable, 0)->setChecked(true);
        checkOf(pTable, 2)->setChecked(true);
        m_pForm->findChild<QPushButton*>(QStringLiteral("btnDel"))->click();
        QCOMPARE(m_pForm->ChannelList(), QList<qint64>{idOf(1)});
    }
    QCOMPARE(m_pFake->modifies.size(), modifies);
    // A modify call carries the whole new list and not the difference: 4 ids for the addition,
    // even though 3 rows are shown, and 2 or 1 after the deletions.
    if (modifies)
        QCOMPARE(int(m_pFake->modifies.first().size()), edit == QLatin1String("add") ? 4 : rowsAfter);
    QCOMPARE(pTable->rowCount(), rowsAfter);
}

void tst_BroadcastForm::rowStatus_data()
{
    QTest::addColumn<bool>("broadcasting");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("playsBack");
    QTest::addColumn<bool>("voiceOn");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("comboEnabled");
    QTest::addColumn<int>("comboData");     // -1: no current entry
    // The result 0 is still in the state here; with no broadcast running it must not show.
    QTest::newRow("idle") << false << 0 << true << false << "" << false << -1;
    QTest::newRow("taking part, audio off") << true << 0 << true << false << "Broadcast in use" << true << 0;
    // The id of the channel being heard has to be compared in full for the choice to show 1.
    QTest::newRow("taking part, audio on, id above 2^31") << true << 0 << true << true << "Broadcast in use" << true << 1;
    QTest::newRow("offline") << true << 2020 << true << false << TxtErrCode::GetInstance()->GetErrTextInSentence(2020)
                             << false << -1;
    QTest::newRow("unknown") << true << 2019 << true << false << TxtErrCode::GetInstance()->GetErrTextInSentence(2019)
                             << false << -1;
    // The channel takes part like the others, only its Audio choice is off.
    QTest::newRow("no playback") << true << 0 << false << false << "Broadcast in use" << false << -1;
}

void tst_BroadcastForm::rowStatus()
{
    QFETCH(bool, broadcasting);
    QFETCH(int, result);
    QFETCH(bool, playsBack);
    QFETCH(bool, voiceOn);
    QFETCH(QString, status);
    QFETCH(bool, comboEnabled);
    QFETCH(int, comboData);
    // An odd number, so the fake reports an IPC, which the type column is checked for below.
    const qint64 lId = idOf(7);
    // Set before the channel is added, since the form may read its abilities at that moment.
    if (!playsBack)
        m_pFake->noPlayback.insert(lId);
    m_pForm->AddChannels({lId});
    CVoiceStateInfo s = running({{lId, result}}, voiceOn ? lId : 0);
    // Overrides the flag set by running() but keeps the result list, so the idle row shows that
    // the flag decides and not the result.
    s.oBroadcast.bBroadcast = broadcasting ? 1 : 0;
    m_pForm->SetVoiceStatus(&s);
    QTableWidget* pTable = m_pForm->Table();
    QCOMPARE(pTable->rowCount(), 1);
    QCOMPARE(pTable->item(0, BroadcastForm::ColStatus)->text(), status);
    auto* pCombo = qobject_cast<QComboBox*>(pTable->cellWidget(0, BroadcastForm::ColAudio));
    QCOMPARE(pCombo->isEnabled(), comboEnabled);
    // An empty choice has no current data, and toInt() would turn that into 0, the value for audio
    // off; the index is tested first to keep the two apart.
    QCOMPARE(pCombo->currentIndex() < 0 ? -1 : pCombo->currentData().toInt(), comboData);
    QCOMPARE(pTable->item(0, BroadcastForm::ColType)->text(), QStringLiteral("IPC"));
    if (comboEnabled) {
        // The operator's choice goes to the service with the whole id.
        pCombo->setCurrentIndex(pCombo->findData(1));
        emit pCombo->activated(pCombo->currentIndex());
        QCOMPARE(m_pFake->voices, (QList<QPair<qint64, int>>{{lId, 1}}));
    }
}

void tst_BroadcastForm::filterAndVisibleRows()
{
    m_pForm->AddChannels(ids(0, 4));  // Hall 0, Gate 1, Hall 2, Gate 3
    QTableWidget* pTable = m_pForm->Table();
    // Found by object name and driven by method name, so the test needs no header of the edit's
    // class.
    auto* pEdit = m_pForm->findChild<QObject*>(QStringLiteral("oSearchEdit"));
    QVERIFY(pEdit);
    // The odd case shows that the filter ignores it: Gate 1 and Gate 3 stay, both Hall rows are
    // hidden.
    QMetaObject::invokeMethod(pEdit, "input_changed", Q_ARG(QString, QStringLiteral("gATe")));
    QVERIFY(pTable->isRowHidden(0) && !pTable->isRowHidden(1) && pTable->isRowHidden(2) && !pTable->isRowHidden(3));
    // A row added while the filter is set is tested the same way.
    m_pForm->AddChannels(ids(4, 2));
    // Hall 4 is hidden and Gate 5 shown, although the filter text was not entered again.
    QVERIFY(pTable->isRowHidden(4) && !pTable->isRowHidden(5));
    // Check-all acts on the rows shown.
    emit pTable->horizontalHeader()->sectionClicked(0);
    QVERIFY(!checkOf(pTable, 0)->isChecked() && checkOf(pTable, 1)->isChecked() && !checkOf(pTable, 2)->isChecked());
    checkOf(pTable, 0)->setChecked(true);   // checked, then hidden by the filter
    m_pForm->findChild<QPushButton*>(QStringLiteral("btnDel"))->click();
    // Rows 1, 3 and 5 were checked and shown, so they go. Row 0 was checked too but hidden, and a
    // hidden row is not deleted.
    QCOMPARE(m_pForm->ChannelList(), (QList<qint64>{idOf(0), idOf(2), idOf(4)}));
    // Nothing checked among the shown rows.
    QMetaObject::invokeMethod(pEdit, "input_changed", Q_ARG(QString, QString()));
    for (int nRow = 0; nRow < pTable->rowCount(); ++nRow)
        QVERIFY(!pTable->isRowHidden(nRow));
    // Row 0 is visible again, so the message below also proves that its check mark did not survive
    // the deletion.
    m_pForm->findChild<QPushButton*>(QStringLiteral("btnDel"))->click();
    QCOMPARE(m_lstNotices, QStringList{QStringLiteral("Please select at least one record.")});
}

void tst_BroadcastForm::startAndStop_data()
{
    QTest::addColumn<int>("listed");
    QTest::addColumn<bool>("intercom");
    // Has an effect only in the rows where a question comes up.
    QTest::addColumn<int>("answer");     // to the question: 1 Yes, 0 No
    QTest::addColumn<int>("starts");
    QTest::addColumn<int>("questions");
    QTest::newRow("empty list sends nothing") << 0 << false << 1 << 0 << 0;
    QTest::newRow("list") << 2 << false << 1 << 1 << 0;
    QTest::newRow("two-way audio, yes") << 2 << true << 1 << 1 << 1;
    QTest::newRow("two-way audio, no") << 2 << true << 0 << 0 << 1;
    // The question comes before the list is looked at: it is asked once, and even after a Yes
    // nothing is started.
    QTest::newRow("two-way audio, empty list asks first") << 0 << true << 1 << 0 << 1;
}

void tst_BroadcastForm::startAndStop()
{
    QFETCH(int, listed);
    QFETCH(bool, intercom);
    QFETCH(int, answer);
    QFETCH(int, starts);
    QFETCH(int, questions);
    CVoiceStateInfo s;
    // A channel id alone makes two-way audio count as running; the broadcast part of the state
    // stays idle.
    if (intercom)
        s.oIntercom.lChnId = idOf(20);
    m_pForm->SetVoiceStatus(&s);
    m_pForm->AddChannels(ids(0, listed));
    int nAsked = 0;
    QString strAsked;
    // click() below does not return while the question is open. The timer fires inside the
    // dialog's own event loop and presses the button there, so it must be started before the
    // click.
    QTimer oAnswer;
    oAnswer.setInterval(10);
    connect(&oAnswer, &QTimer::timeout, this, [&] {
        auto* pDlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // Ticks before the dialog is up, or after it has closed, do nothing, so one question is
        // counted once.
        if (!pDlg || !pDlg->isVisible())
            return;
        ++nAsked;
        strAsked = pDlg->findChild<QLabel*>(QStringLiteral("Poplabel"))->text();
        pDlg->findChild<QPushButton*>(answer ? QStringLiteral("btnOk") : QStringLiteral("btnCancel"))->click();
    });
    oAnswer.start();
    auto* pStart = m_pForm->PlayCtrl()->findChild<QPushButton*>(QStringLiteral("SpeakerOn"));
    pStart->click();
    QCOMPARE(nAsked, questions);
    // The name comes from the fake: idOf(20) is even and therefore "Hall 20".
    if (questions)
        QCOMPARE(strAsked, QStringLiteral("Two-way audio is in use with channel Hall 20. Stop now?"));
    QCOMPARE(m_pFake->starts.size(), starts);
    if (starts)
        QCOMPARE(QList<qint64>(m_pFake->starts.first().begin(), m_pFake->starts.first().end()), ids(0, listed));
    // Without a start the bar shows the stored state again.
    if (!starts)
        QVERIFY(!pStart->isChecked());
    // Closing the page sends one stop in each row, also where nothing was started.
    m_pForm->OnPageClose();
    QCOMPARE(m_pFake->stops, 1);
}

void tst_BroadcastForm::eventsFoldPerKind_data()
{
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<int>("refreshes");
    QTest::addColumn<int>("channelReads");   // GetChnInfo calls of the channel-list refresh
    QTest::newRow("two 39") << QList<int>{39, 39} << 1 << 0;
    // Two codes, but the two listed channels are read once each: 2 reads and not 4.
    QTest::newRow("two 34") << QList<int>{34, 34} << 0 << 2;
    // Both kinds take effect in either order, so a pending one is not swallowed by the other.
    QTest::newRow("39 then 34") << QList<int>{39, 34} << 1 << 2;
    QTest::newRow("34 then 39") << QList<int>{34, 39} << 1 << 2;
    QTest::newRow("other codes") << QList<int>{0, 33} << 0 << 0;
}

void tst_BroadcastForm::eventsFoldPerKind()
{
    QFETCH(QList<int>, codes);
    QFETCH(int, refreshes);
    QFETCH(int, channelReads);
    m_pForm->AddChannels(ids(0, 2));
    // Drops the lookups made while the two channels were added.
    m_pFake->chnInfoCalls = 0;
    for (int nCode : codes) {
        CEventBean oEvent(nCode, 0, 0, 0);
        m_pForm->Update(&oEvent);
        QTest::qWait(100); // the codes come apart in time: the fold per kind is what is tested
    }
    // Two codes with their pauses take at least 200 ms, and up to here nothing may have been sent.
    QCOMPARE(m_pFake->refreshes, 0);
    QTest::qWait(700); // the fold's own delay passes; what it sends within it is counted
    QCOMPARE(m_pFake->refreshes, refreshes);
    QCOMPARE(m_pFake->chnInfoCalls, channelReads);
}

void tst_BroadcastForm::micVolumeRate()
{
    const CVoiceStateInfo s = running({{idOf(0), 0}});
    m_pForm->AddChannels(ids(0, 1));
    m_pForm->SetVoiceStatus(&s);
    // The second slider is the microphone's; value(1) gives null when there is none, which the
    // next line checks for.
    QSlider* pMic = m_pForm->PlayCtrl()->findChildren<QSlider*>(QStringLiteral("hsliderPublic")).value(1);
    QVERIFY(pMic && pMic->isEnabled());
    QElapsedTimer oTimer;
    oTimer.start();
    for (int v = 1; v <= 50; ++v) {
        // Each new value makes the slider report a change, as a drag would: 50 changes over at
        // least a second.
        pMic->setValue(v);
        QTest::qWait(20); // the slider moves over time: the limit per 200 ms is what is tested
    }
    // Taken before the wait below, so that waiting for the last value does not raise the permitted
    // number of requests.
    const qint64 ms = oTimer.elapsed();
    // The last value may still be held back when the loop ends; it has to be sent later and not
    // dropped.
    QTRY_VERIFY_WITH_TIMEOUT(!m_pFake->micVolumes.isEmpty() && m_pFake->micVolumes.last() == 50, 5000);
    QVERIFY(!m_pFake->micVolumes.isEmpty());
    QCOMPARE(m_pFake->micVolumes.last(), 50);
    // One request per 200 ms at most, with the last value.
    QVERIFY2(m_pFake->micVolumes.size() <= int(ms / 200) + 2, qPrintable(QString::number(m_pFake->micVolumes.size())));
    // At 1000 ms the limit above is 1000 / 200 + 2 = 7 requests. At least two means that values
    // also go out while the slider moves, not just when it has stopped.
    QVERIFY(m_pFake->micVolumes.size() >= 2);
}

void tst_BroadcastForm::idleNoticeKeepsList()
{
    m_pForm->AddChannels(ids(0, 3));
    // A notice about something else (two-way audio, an empty service list)
    // keeps the operator's list.
    CVoiceStateInfo s;
    s.oIntercom.lChnId = idOf(9);
    m_pForm->SetVoiceStatus(&s);
    QCOMPARE(m_pForm->Table()->rowCount(), 3);
    // Gone channels drop out without a message.
    m_pFake->gone.insert(idOf(1));
    const CVoiceStateInfo idle;
    // A status notice makes the tab look its channels up again; idOf(1), now answered with 2019,
    // leaves the list.
    m_pForm->SetVoiceStatus(&idle);
    QCOMPARE(m_pForm->ChannelList(), (QList<qint64>{idOf(0), idOf(2)}));
    QVERIFY(m_lstNotices.isEmpty());
    // A broadcast that ended leaves its rows without status.
    CVoiceStateInfo ended = running({{idOf(0), 0}, {idOf(2), 2020}});
    m_pForm->SetVoiceStatus(&ended);
    // Row 1 is idOf(2) by now, since idOf(1) has dropped out.
    QCOMPARE(m_pForm->Table()->item(1, BroadcastForm::ColStatus)->text(),
             TxtErrCode::GetInstance()->GetErrTextInSentence(2020));
    // Only the flag changes and the old results stay in the state, so the error text has to vanish
    // because the broadcast is over.
    ended.oBroadcast.bBroadcast = 0;
    m_pForm->SetVoiceStatus(&ended);
    QCOMPARE(m_pForm->Table()->rowCount(), 2);
    QVERIFY(m_pForm->Table()->item(1, BroadcastForm::ColStatus)->text().isEmpty());
}

QTEST_MAIN(tst_BroadcastForm)
#include "tst_broadcast_form.moc"
