// The alarm linkage editor on the demo installation: its alarm type menus,
// its states, the trigger-action table, saving and the question before
// edits are lost (on a switch of source, type or alarm input and before a
// notice reloads), the alarm input settings and copying.

#include "alarm/alarmrecord_form.h"
#include "alarm/config/alarm_input.h"
#include "alarm/config/alarm_presetcombobox.h"
#include "alarm/config/alarm_switchcombobox.h"
#include "alarm/config/alarmconfig_linkcfg.h"
#include "framework/txt_errcode.h"
#include "sysconfig/sysconfigdlg.h"
#include "svc/resultcode.h"
#include "svc/session/beans_session.h"
#include "widgets/inputs/customedit.h"
#include "widgets/buttons/customiconbtn.h"

#include "tests/alarm/alarm_test_util.h"
#include "tests/alarm/config/alarmcfg_test_util.h"
#include "tests/notices_capture.h"
#include "tests/stays_still.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include <memory>

namespace {

const DEV_ID kNvrB = 102;
const DEV_ID kNvrBj = 104;        // a recorder without alarm inputs
const CHN_ID kB3 = MakeChnId(3, kNvrB);
const CHN_ID kBjGate = MakeChnId(1, kNvrBj);   // PTZ with presets 1 and 5
const char kDoor[] = "B Door Contact";
const char kWindow[] = "B Window Contact";
const QString kQuestion =
    QStringLiteral("Settings of the current alarm-triggered action have changed. Save the settings?");

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// Reads a linkage straight from the service and not through the editor, so a test sees what was
// really saved. strInput stays empty except for type 601, which is stored once per alarm input
// name.
CAlarmLinkActCfg stored(qint64 lSource, int nType, const std::string& strInput = std::string())
{
    CAlarmLinkActCfg cfg;
    svc()->AlarmGetLink(lSource, nType, strInput, cfg);
    return cfg;
}

// Stores a linkage of one row, keyed by the bean's own lChnId, because the tests look rows up by
// that id. Used to give the editor something to load that it did not write itself.
int setStored(qint64 lSource, int nType, const std::string& strInput, const CAlarmLinkActBean& b)
{
    CAlarmLinkActCfg cfg;
    cfg.mapLinkAct[b.lChnId] = b;
    return svc()->AlarmSetLink(lSource, nType, strInput, cfg);
}

// Clears by storing a configuration without rows, so it relies on a set replacing the whole
// linkage of that source, type and input.
void clearStored(qint64 lSource, int nType, const std::string& strInput = std::string())
{
    CAlarmLinkActCfg cfg;
    svc()->AlarmSetLink(lSource, nType, strInput, cfg);
}

// Lists the codes behind the type button's menu in menu order, which lets a test compare content
// and order at once. An action matching no code in ALARM_CAPABILITY_SET adds nothing, and a button
// without a menu gives an empty list.
QList<int> menuCodes(AlarmConfigLinkCfg& oEditor)
{
    QList<int> lst;
    QMenu* pMenu = oEditor.TypeButton()->menu();
    if (!pMenu)
        return lst;
    // An entry with a submenu is replaced by the submenu's actions and a plain entry stands for
    // itself, so grouped and ungrouped menus both end up as one flat list. One level of submenus
    // is opened, no more.
    QList<QAction*> actions;
    for (QAction* pAction : pMenu->actions())
        actions << (pAction->menu() ? pAction->menu()->actions() : QList<QAction*>{pAction});
    for (QAction* pAction : actions) {
        for (int i = 0; i < ALARM_CAPABILITY_COUNT; ++i) {
            // The code is found backwards: the editor is asked for the action of each known code,
            // and the pointers are compared.
            if (oEditor.FindAction(ALARM_CAPABILITY_SET[i]) == pAction)
                lst << ALARM_CAPABILITY_SET[i];
        }
    }
    return lst;
}

} // namespace

// Edits go in through the editor's widgets and slots, and results are read back past it with
// stored(), so a fault in loading cannot hide one in saving. Questions end up in m_oAsker, which
// records them in lstAsked and replies with nAnswer. The service runs for the whole class while
// the editor is new for each test, so whatever a test stores has to be removed afterwards, in
// cleanup() or by the test itself.
class tst_AlarmConfigLinkCfg : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(m_oService.Start()); }
    void cleanupTestCase() { m_oService.Stop(); }
    void init()
    {
        m_pEditor.reset(new AlarmConfigLinkCfg);
        // A fresh asker drops the questions and the answer of the previous test. Its default
        // answer has to be the saving one: rowWithoutActionStopsTheSave and
        // inputSwitchSavesUnderTheOldInput set none and expect the edits to be stored.
        m_oAsker = alarmcfg_test::Asker();
        // The lambda reaches m_oAsker through this at the time of the question, so a test can
        // change nAnswer halfway, as noticeAsksBeforeItReloads does.
        m_pEditor->SetAskHandler([this](const QString& s) { return m_oAsker(s); });
    }
    void cleanup()
    {
        // The editor goes before the stored data changes, so that edits a test left open cannot
        // react to the clearing below.
        m_pEditor.reset();
        for (int nType : {501, 18, 22})
            clearStored(kNvrB, nType);
        // Type 601 is kept per alarm input, so it takes one call for each input name. What a test
        // stores under another device it clears itself, as copyShowsTheBatchSummary does for
        // kNvrBj.
        clearStored(kNvrB, 601, kDoor);
        clearStored(kNvrB, 601, kWindow);
        // Some tests leave the operator logged in; the next one expects the administrator's
        // rights.
        QCOMPARE(demo_service::LoginAdmin(), 0);
    }

    void startsEmptyAndDisabled()
    {
        QCOMPARE(m_pEditor->AlarmType(), int(AlarmConfigLinkCfg::kNoAlarmType));
        QVERIFY(!m_pEditor->SaveButton()->isEnabled());
        QVERIFY(!m_pEditor->TabWidget()->isEnabled());
        // Page 1 is open for types with and without alarm inputs; page 0 is disabled for a type
        // such as 18, see alarmParametersTabForInputTypes.
        QCOMPARE(m_pEditor->TabWidget()->currentIndex(), 1);
    }

    // Codes are compared in menu order, and the expected default is the first code of each list.
    // The two recorder lists differ only in 601 and 602 at the end, which go with having alarm
    // inputs.
    void deviceMenusFollowTheKind_data()
    {
        QTest::addColumn<qint64>("lDev");
        QTest::addColumn<QList<int>>("lstCodes");
        QTest::addColumn<int>("nDefault");
        QTest::newRow("recorder with inputs") << qint64(kNvrB)
                                              << QList<int>{18, 19, 16, 1, 5, 7, 9, 12, 14, 601, 602} << 18;
        QTest::newRow("recorder without inputs") << qint64(kNvrBj) << QList<int>{18, 19, 16, 1, 5, 7, 9, 12, 14}
                                                 << 18;
        QTest::newRow("camera device") << qint64(201) << QList<int>{22, 23, 24, 18, 19} << 22;
    }
    void deviceMenusFollowTheKind()
    {
        QFETCH(qint64, lDev);
        QFETCH(QList<int>, lstCodes);
        QFETCH(int, nDefault);
        m_pEditor->OnSelDevice(lDev);
        QCOMPARE(menuCodes(*m_pEditor), lstCodes);
        QCOMPARE(m_pEditor->AlarmType(), nDefault);
        QCOMPARE(m_pEditor->TypeButton()->text(), AlarmRecordForm::GetAlarmTypeText(true, nDefault, 0));
    }

    void decoderHasNoLinkage()
    {
        // A recorder is chosen first so that there is a device to lose: the -1 below then shows
        // that the decoder reset the editor, and not that nothing was ever chosen.
        m_pEditor->OnSelDevice(kNvrB);
        m_pEditor->OnSelDevice(301);
        QCOMPARE(m_pEditor->DevId(), qint64(-1));
        QVERIFY(!m_pEditor->SaveButton()->isEnabled());
        // The next device builds its menu again.
        m_pEditor->OnSelDevice(301);
        m_pEditor->OnSelDevice(201);
        QCOMPARE(m_pEditor->AlarmType(), 22);
    }

    void lastDeviceKindIsPerEditor()
    {
        // This editor stays alive while m_pEditor makes its choice. If the last device kind were
        // shared, m_pEditor would take 204 for a repeat of the kind of 201 and skip building its
        // menu.
        AlarmConfigLinkCfg oOther;
        oOther.OnSelDevice(201);
        QCOMPARE(oOther.AlarmType(), 22);
        // Another editor choosing a device of the same kind builds its own menu.
        m_pEditor->OnSelDevice(204);
        QCOMPARE(m_pEditor->AlarmType(), 22);
        QCOMPARE(menuCodes(*m_pEditor), (QList<int>{22, 23, 24, 18, 19}));
    }

    void cameraMenuHasThreeGroups()
    {
        m_pEditor->OnSelCamera(kB3);
        // Choosing a camera makes its recorder the editor's device: kB3 is channel 3 of kNvrB.
        QCOMPARE(m_pEditor->DevId(), qint64(kNvrB));
        // A recorder's camera: no "Device Online", audio under VCA, starts at "Device Offline".
        QCOMPARE(menuCodes(*m_pEditor), (QList<int>{19, 904, 905, 903, 906, 908, 915, 916, 901, 902, 501, 502, 503,
                                                    504, 601, 602, 1200}));
        QCOMPARE(m_pEditor->AlarmType(), 19);
        QVERIFY(m_pEditor->SaveButton()->isEnabled());
    }

    void savedRowsComeBackByElementId()
    {
        test_notices::Notices oNotices;
        selectType(kNvrB, 501);
        // Rows keep the order in which they are added: the camera is row 0 and the recorder row 1,
        // until a reload sorts them by id.
        m_pEditor->AddLinkRows({kB3, kNvrB});
        QCOMPARE(m_pEditor->Table()->rowCount(), 2);
        // The recorder's own row: no live view, no preset, no wall; its outputs.
        QVERIFY(!m_pEditor->LiveCombo(1)->isEnabled());
        QVERIFY(!m_pEditor->PresetCombo(1));
        QVERIFY(!m_pEditor->WallCheck(1)->isEnabled());
        QVERIFY(m_pEditor->OutputCombo(1)->isEnabled());
        m_pEditor->LiveCombo(0)->setCurrentIndex(m_pEditor->LiveCombo(0)->findData(30));
        // Number and name are both part of the choice, and both are checked in the stored row
        // below.
        m_pEditor->OutputCombo(1)->ShowChoice(10, QStringLiteral("B Siren"));
        m_pEditor->SendMailCheck()->setChecked(true);
        m_pEditor->on_oSaveBtn_clicked();
        QCOMPARE(oNotices.Texts(), QStringList{QStringLiteral("Configuration succeeded")});

        const CAlarmLinkActCfg back = stored(kNvrB, 501);
        QCOMPARE(back.nSendMail, 1);
        QCOMPARE(int(back.mapLinkAct.size()), 2);
        QCOMPARE(back.mapLinkAct.at(kB3).nLiveTime, 30);
        QCOMPARE(back.mapLinkAct.at(kNvrB).nAlarmOut, 10);
        QCOMPARE(QString::fromStdString(back.mapLinkAct.at(kNvrB).strAlarmOutName), QStringLiteral("B Siren"));
        // After a save the editor's own copy has to equal the service's. A difference would count
        // as an edit and bring up the question at the next switch.
        QVERIFY(back == m_pEditor->StoredCfg());
        // Reloaded: the device (smaller id) comes first.
        m_pEditor->ClearSelection();
        selectType(kNvrB, 501);
        QCOMPARE(m_pEditor->Table()->rowCount(), 2);
        QCOMPARE(m_pEditor->Table()->item(0, AlarmConfigLinkCfg::ColName)->data(Qt::UserRole).toLongLong(),
                 qint64(kNvrB));
        // The camera was row 0 when 30 was chosen and is row 1 now, so the value followed the
        // element id and not the row number.
        QCOMPARE(m_pEditor->LiveCombo(1)->currentData().toInt(), 30);
        // Neither clearing the selection nor choosing the type again asked anything, since the
        // save left no open edits.
        QVERIFY(m_oAsker.lstAsked.isEmpty());
    }

    void rowWithoutActionStopsTheSave()
    {
        test_notices::Notices oNotices;
        selectType(kNvrB, 501);
        // Both rows start without an action. Only row 0 gets one, so the second row, index 1, is
        // the one named as "row 2" in the notice.
        m_pEditor->AddLinkRows({kB3, MakeChnId(4, kNvrB)});
        m_pEditor->WallCheck(0)->setChecked(true);   // the wall alone is an action
        m_pEditor->on_oSaveBtn_clicked();
        QCOMPARE(oNotices.Texts(), QStringList{QStringLiteral("Please select the alarm-triggered action in row 2.")});
        // One incomplete row refuses the whole save: the complete row for kB3 is not stored
        // either.
        QVERIFY(stored(kNvrB, 501).mapLinkAct.empty());
        // The change check leaves the empty row out and asks about the rest.
        m_pEditor->OnSelDevice(kNvrBj);
        QCOMPARE(m_oAsker.lstAsked, QStringList{kQuestion});
        // The asker's default answer saves, and the store then holds kB3 alone, without the empty
        // row for channel 4.
        const CAlarmLinkActCfg back = stored(kNvrB, 501);
        QCOMPARE(int(back.mapLinkAct.size()), 1);
        QCOMPARE(back.mapLinkAct.at(kB3).nToWall, 1);
    }

    void switchAsksBeforeEditsAreLost_data()
    {
        QTest::addColumn<int>("nAnswer");
        QTest::addColumn<bool>("bSaved");
        QTest::newRow("yes saves") << 1 << true;
        QTest::newRow("no drops") << 0 << false;
    }
    void switchAsksBeforeEditsAreLost()
    {
        QFETCH(int, nAnswer);
        QFETCH(bool, bSaved);
        m_oAsker.nAnswer = nAnswer;
        selectType(kNvrB, 501);
        m_pEditor->AddLinkRows({kB3});
        m_pEditor->WallCheck(0)->setChecked(true);
        // Only the type changes here and the device stays, so the check for open edits has to run
        // on this path too.
        m_pEditor->OnActionTriggered(m_pEditor->FindAction(503));
        QCOMPARE(m_oAsker.lstAsked, QStringList{kQuestion});
        // With yes the row is found under 501, the type that was left; with no, nothing is stored
        // there. Either way the new type 503 opens without rows.
        QCOMPARE(stored(kNvrB, 501).mapLinkAct.size() == 1, bSaved);
        QCOMPARE(m_pEditor->AlarmType(), 503);
        QCOMPARE(m_pEditor->Table()->rowCount(), 0);
        // Nothing changed: no question.
        m_pEditor->OnSelDevice(kNvrBj);
        // The count is still 1 from the switch above, so this one added no question.
        QCOMPARE(m_oAsker.lstAsked.size(), 1);
    }

    void inputSwitchSavesUnderTheOldInput()
    {
        selectType(kNvrB, 601);
        QCOMPARE(m_pEditor->SwitchInCombo()->count(), 2);
        QCOMPARE(m_pEditor->SwitchIn(), QString::fromLatin1(kDoor));
        m_pEditor->AddLinkRows({kB3});
        m_pEditor->LiveCombo(0)->setCurrentIndex(m_pEditor->LiveCombo(0)->findData(60));
        // The combo box already shows the new input when its change signal arrives, so the editor
        // has to save under the input it remembers. Here 60 must land under kDoor, while kWindow
        // stays empty.
        m_pEditor->SwitchInCombo()->setCurrentIndex(1);
        QCOMPARE(m_oAsker.lstAsked, QStringList{kQuestion});
        QCOMPARE(stored(kNvrB, 601, kDoor).mapLinkAct.at(kB3).nLiveTime, 60);
        QVERIFY(stored(kNvrB, 601, kWindow).mapLinkAct.empty());
        QCOMPARE(m_pEditor->SwitchIn(), QString::fromLatin1(kWindow));
        QCOMPARE(m_pEditor->Table()->rowCount(), 0);
    }

    void noticeAsksBeforeItReloads()
    {
        selectType(kNvrB, 501);
        m_pEditor->AddLinkRows({kB3});
        m_pEditor->WallCheck(0)->setChecked(true);
        // A notice about another device leaves the edits alone.
        svc_test::InjectEvent(CEventBean(EVENT_DEVICE_LINKAGE_CHANGED, kNvrBj, 501, 0), EVENT_GROUP_DEVICE);
        // Checking that nothing happens needs the notice to have been delivered first, and then a
        // little time for a late reaction. Without both waits the two checks below could pass
        // before the editor had seen the event.
        QVERIFY(svc_test::WaitForEvents());
        test_wait::StaysStill(50);
        QCOMPARE(m_pEditor->Table()->rowCount(), 1);
        QVERIFY(m_oAsker.lstAsked.isEmpty());
        // One about this device asks first; no keeps the stored copy, which the reload shows.
        m_oAsker.nAnswer = 0;
        // A status event for the device leads to a reload just as a linkage event does, so it has
        // to ask as well.
        svc_test::InjectEvent(CEventBean(EVENT_DEVICE_STATUS, kNvrB, 1, 0), EVENT_GROUP_DEVICE);
        // The event is handled later from the event loop, so the check polls instead of comparing
        // once.
        QTRY_COMPARE(m_oAsker.lstAsked.size(), 1);
        // Nothing was stored for 501 so far, so the reload after "no" leaves an empty table.
        QCOMPARE(m_pEditor->Table()->rowCount(), 0);
        // With yes the edits are stored before the reload.
        m_pEditor->AddLinkRows({kB3});
        m_pEditor->WallCheck(0)->setChecked(true);
        m_oAsker.nAnswer = 1;
        svc_test::InjectEvent(CEventBean(EVENT_DEVICE_LINKAGE_CHANGED, kNvrB, 501, 0), EVENT_GROUP_DEVICE);
        QTRY_COMPARE(m_oAsker.lstAsked.size(), 2);
        QTRY_COMPARE(m_pEditor->Table()->rowCount(), 1);
        QCOMPARE(stored(kNvrB, 501).mapLinkAct.at(kB3).nToWall, 1);
    }

    void popupKeepsTheStoredChoice()
    {
        CAlarmLinkActBean b;
        // The linked camera belongs to another recorder than the linkage itself, which is stored
        // under kNvrB.
        b.lChnId = kBjGate;
        b.nPresetNo = 5;
        b.strPresetName = "停车场";
        b.nLiveTime = 45;   // not one of the listed durations
        QCOMPARE(setStored(kNvrB, 501, "", b), 0);
        selectType(kNvrB, 501);
        AlarmPresetComboBox* pPreset = m_pEditor->PresetCombo(0);
        QVERIFY(pPreset);
        QCOMPARE(pPreset->currentText(), QStringLiteral("5[停车场]"));
        // A duration missing from the list still has to be shown, otherwise the next save would
        // replace 45 with a listed value.
        QCOMPARE(m_pEditor->LiveCombo(0)->currentData().toInt(), 45);
        // Opening the popup brings in the presets the camera offers. The choice has to be back on
        // 5 afterwards, as a lost choice would count as an edit.
        pPreset->showPopup();
        pPreset->hidePopup();
        QCOMPARE(pPreset->count(), 3);   // " ", 1 and 5
        QCOMPARE(pPreset->ChosenNumber(), 5);
        CAlarmLinkActCfg cfg;
        QVERIFY(m_pEditor->GetLinkCfg(cfg, true));
        // What the widgets give back equals what was loaded, including the preset's name and the
        // unlisted 45. That is why leaving for kNvrBj below asks nothing.
        QVERIFY(cfg == m_pEditor->StoredCfg());
        m_pEditor->OnSelDevice(kNvrBj);
        QVERIFY(m_oAsker.lstAsked.isEmpty());
    }

    void choiceNoLongerOfferedStays()
    {
        CAlarmLinkActBean b;
        b.lChnId = kBjGate;
        // The camera offers presets 1 and 5, so 9 stands for one that was stored earlier and is
        // not offered.
        b.nPresetNo = 9;
        b.strPresetName = "Old";
        QCOMPARE(setStored(kNvrB, 501, "", b), 0);
        selectType(kNvrB, 501);
        AlarmPresetComboBox* pPreset = m_pEditor->PresetCombo(0);
        pPreset->showPopup();
        pPreset->hidePopup();
        QCOMPARE(pPreset->ChosenNumber(), 9);
        QCOMPARE(pPreset->ChosenName(), QStringLiteral("Old"));
        // The blank entry, presets 1 and 5, and the kept 9.
        QCOMPARE(pPreset->count(), 4);
    }

    void inputFailureKeepsTheStoredLinkage()
    {
        test_notices::Notices oNotices;
        selectType(kNvrB, 601);
        // The editor is not shown as a window in these tests, so isVisible() would be false for
        // all its children. isVisibleTo() tells whether the child would appear if the editor did.
        QVERIFY(m_pEditor->AlarmInputEditor()->isVisibleTo(m_pEditor.get()));
        m_pEditor->AddLinkRows({kB3});
        m_pEditor->WallCheck(0)->setChecked(true);
        // The name is changed so that the save has input settings to send besides the linkage.
        m_pEditor->AlarmInputEditor()->NameEdit()->setText(QStringLiteral("Front door"));
        // Only the input settings call is made to fail; the linkage goes through another operation
        // and succeeds.
        svc_test::FailOperation("DevSetAlarmInputConfig", SVC_ERR_DB_OPERATE, 1);
        m_pEditor->on_oSaveBtn_clicked();
        svc_test::ClearFailures();
        const QStringList texts = oNotices.Texts();
        // One save gives one notice: the partial failure is reported without "Configuration
        // succeeded" beside it.
        QCOMPARE(texts.size(), 1);
        QVERIFY(texts.front().contains(QStringLiteral("alarm input settings were not")));
        // The linkage is stored and adopted: no question on leaving.
        QCOMPARE(stored(kNvrB, 601, kDoor).mapLinkAct.at(kB3).nToWall, 1);
        QVERIFY(m_pEditor->StoredCfg() == stored(kNvrB, 601, kDoor));
        m_pEditor->OnSelDevice(kNvrBj);
        QVERIFY(m_oAsker.lstAsked.isEmpty());
    }

    void saveNeedsTheRight()
    {
        test_notices::Notices oNotices;
        selectType(kNvrB, 501);
        m_pEditor->AddLinkRows({kB3});
        m_pEditor->WallCheck(0)->setChecked(true);
        // The session changes under an open editor that already holds edits, so the right has to
        // be judged at the moment of saving and not when the editor was set up.
        QCOMPARE(svc()->SessionLogin("127.0.0.1", 9000, "operator", "Operator@123", LOGIN_FORM_SERVER, std::string()),
                 0);
        m_pEditor->on_oSaveBtn_clicked();
        QCOMPARE(oNotices.Texts(), QStringList{TxtErrCode::GetInstance()->GetErrText(SVC_ERR_NO_PERMISSION)});
        QVERIFY(stored(kNvrB, 501).mapLinkAct.empty());
        // A refused save must not be adopted as the stored state, or the edits would no longer
        // count as unsaved.
        QVERIFY(m_pEditor->StoredCfg().mapLinkAct.empty());
    }

    void copyShowsTheBatchSummary()
    {
        test_notices::Notices oNotices;
        selectType(kNvrB, 501);
        m_pEditor->AddLinkRows({kB3});
        m_pEditor->WallCheck(0)->setChecked(true);
        // The row was not saved before, so the copy takes what the table shows. kNvrBj accepts it
        // and 999 does not, which gives one success and one failure.
        m_pEditor->CopyTo({kNvrBj, 999});
        QCOMPARE(oNotices.Texts(), QStringList{QStringLiteral("Result: 1 succeeded, 1 failed.")});
        QCOMPARE(stored(kNvrBj, 501).mapLinkAct.at(kB3).nToWall, 1);
        // cleanup() clears kNvrB only, so this linkage would otherwise stay for later tests.
        clearStored(kNvrBj, 501);
    }

    void wallGoesToOneRowAtMost()
    {
        selectType(kNvrB, 501);
        m_pEditor->AddLinkRows({kB3, MakeChnId(4, kNvrB), MakeChnId(5, kNvrB)});
        // click() emits clicked() as a user's press does, which setChecked() would not.
        m_pEditor->WallCheck(0)->click();
        m_pEditor->WallCheck(2)->click();
        QVERIFY(!m_pEditor->WallCheck(0)->isChecked());
        QVERIFY(m_pEditor->WallCheck(2)->isChecked());
        // Unlike a radio button, the chosen row can be cleared again, which leaves no row with the
        // wall.
        m_pEditor->WallCheck(2)->click();
        for (int i = 0; i < 3; ++i)
            QVERIFY(!m_pEditor->WallCheck(i)->isChecked());
    }

    void checkAllAndDelete()
    {
        selectType(kNvrB, 501);
        m_pEditor->checkAll(0);   // empty table: nothing
        m_pEditor->AddLinkRows({kB3, MakeChnId(4, kNvrB), MakeChnId(5, kNvrB)});
        // With one of three rows checked, the next checkAll(0) has to check the rest and not
        // invert them; once all are checked, a further call clears them all.
        m_pEditor->RowCheck(1)->setChecked(true);
        m_pEditor->checkAll(2);   // another column: nothing
        QVERIFY(!m_pEditor->RowCheck(0)->isChecked());
        m_pEditor->checkAll(0);
        QVERIFY(m_pEditor->IsAllChecked());
        m_pEditor->checkAll(0);
        QVERIFY(!m_pEditor->RowCheck(1)->isChecked());
        m_pEditor->RowCheck(0)->setChecked(true);
        m_pEditor->RowCheck(2)->setChecked(true);
        // Rows 0 and 2 go in one step. Removing row 0 moves row 2 up to 1, so a deletion must
        // allow for the shift; the row that has to remain is the one for channel 4.
        m_pEditor->on_oDeleteBtn_clicked();
        QCOMPARE(m_pEditor->Table()->rowCount(), 1);
        QCOMPARE(m_pEditor->Table()->item(0, 1)->data(Qt::UserRole).toLongLong(), qint64(MakeChnId(4, kNvrB)));
    }

    // "x" and "y" are the values the outputs hold before the call. Where they are expected
    // afterwards, the text does not split and the outputs must stay untouched.
    void itemTextSplits_data()
    {
        QTest::addColumn<QString>("strText");
        QTest::addColumn<QString>("strNo");
        QTest::addColumn<QString>("strName");
        QTest::newRow("number and name") << "3[Gate]" << "3" << "Gate";
        QTest::newRow("empty name") << "7[]" << "7" << "";
        QTest::newRow("no bracket") << " " << "x" << "y";
        QTest::newRow("bracket in the name") << "4[A[B]" << "x" << "y";
    }
    void itemTextSplits()
    {
        QFETCH(QString, strText);
        QFETCH(QString, strNo);
        QFETCH(QString, strName);
        QString no = QStringLiteral("x"), name = QStringLiteral("y");
        AlarmConfigLinkCfg::SplitItemText(strText, no, name);
        QCOMPARE(no, strNo);
        QCOMPARE(name, strName);
        // Only a text that did split can be joined again: "3[Gate]" gives "3" and "Gate" and back,
        // while " " leaves the markers, which would join to another text.
        if (strNo != QLatin1String("x"))
            QCOMPARE(AlarmConfigLinkCfg::MakeItemText(no, name), strText);
    }

    void alarmInputsMatchedByIdWithEditsKept()
    {
        AlarmInput oInput;
        QCOMPARE(oInput.LoadConfig(kNvrB), 0);
        // Numbered 8 and 9 by the device: shown as 9 and 10.
        QCOMPARE(oInput.SwitchInCombo()->itemText(0), QStringLiteral("Alarm Input 9"));
        QCOMPARE(oInput.NameEdit()->text(), QString::fromLatin1(kDoor));
        oInput.NameEdit()->setText(QStringLiteral("Door"));
        // The edited name belongs to the first input and has to survive the switch, as the way
        // back below shows.
        oInput.SwitchInCombo()->setCurrentIndex(1);
        QCOMPARE(oInput.NameEdit()->text(), QString::fromLatin1(kWindow));
        oInput.StatusCombo()->setCurrentIndex(oInput.StatusCombo()->findData(2));
        oInput.SwitchInCombo()->setCurrentIndex(0);
        QCOMPARE(oInput.NameEdit()->text(), QStringLiteral("Door"));
        // No contact mode shown: the stored one is kept, not 0.
        oInput.StatusCombo()->setCurrentIndex(-1);
        QVERIFY(oInput.IsModified());
        QCOMPARE(oInput.SaveConfig(kNvrB), 0);
        std::list<tagAlarmInputParam> params;
        QCOMPARE(svc()->DevGetAlarmInputConfig(kNvrB, params), 0);
        QCOMPARE(QString::fromStdString(params.front().strName), QStringLiteral("Door"));
        QCOMPARE(params.front().nContactMode, 1);
        QCOMPARE(params.back().nContactMode, 2);
        QVERIFY(!oInput.IsModified());
        // Back to the defaults for the other tests.
        for (tagAlarmInputParam& p : params) {
            p.strName = p.lInputId == 8 ? kDoor : kWindow;
            p.nContactMode = 1;
            QCOMPARE(svc()->DevSetAlarmInputConfig(kNvrB, p), 0);
        }
    }

    void alarmParametersTabForInputTypes()
    {
        selectType(kNvrB, 601);
        QVERIFY(m_pEditor->AlarmInputEditor()->isVisibleTo(m_pEditor.get()));
        QVERIFY(m_pEditor->ConfigurationWidget()->isHidden());
        QCOMPARE(m_pEditor->TabWidget()->currentIndex(), 0);
        selectType(kNvrB, 18);
        QVERIFY(!m_pEditor->TabWidget()->isTabEnabled(0));
        QCOMPARE(m_pEditor->TabWidget()->currentIndex(), 1);
        QVERIFY(m_pEditor->SwitchInCombo()->isHidden());
    }

    // "Email Parameters" opens the client configuration on its e-mail page
    // for a user who may change it, and does nothing for the others.
    void emailParametersOpenTheMailPage_data()
    {
        QTest::addColumn<bool>("bAdmin");
        QTest::newRow("administrator") << true;
        QTest::newRow("operator") << false;
    }
    void emailParametersOpenTheMailPage()
    {
        QFETCH(bool, bAdmin);
        if (!bAdmin)
            QCOMPARE(svc()->SessionLogin("127.0.0.1", 9000, "operator", "Operator@123", LOGIN_FORM_SERVER,
                                         std::string()),
                     0);
        // -1 means that no dialog was seen, which is the expected result for the operator.
        int nPage = -1;
        // A modal dialog runs its own event loop inside the slot, so the test cannot inspect it
        // after the call. The timer fires within that loop, notes the page and rejects the dialog,
        // which lets the slot return; it therefore has to be started first.
        QTimer oPoll;
        oPoll.setInterval(20);
        connect(&oPoll, &QTimer::timeout, this, [&nPage] {
            auto* pDlg = qobject_cast<SysConfigDlg*>(QApplication::activeModalWidget());
            if (!pDlg)
                return;
            nPage = pDlg->Stack()->currentIndex();
            pDlg->reject();
        });
        oPoll.start();
        // The button's own slot (the button is enabled once an alarm type is chosen).
        QCOMPARE(m_pEditor->MailButton()->text(), QStringLiteral("Email Parameters"));
        m_pEditor->on_btnMail_clicked();
        // Leaves time for several polls, so that a dialog opening late would still be noticed in
        // the operator's case.
        test_wait::StaysStill(100);
        QCOMPARE(nPage, bAdmin ? int(SysConfigDlg::PageMail) : -1);
    }

private:
    // The device comes first because FindAction() looks in the menu built for it. A device already
    // chosen is not chosen again. A failed QCOMPARE here returns from this helper only, and the
    // test goes on after the call.
    void selectType(qint64 lDev, int nType)
    {
        if (m_pEditor->DevId() != lDev)
            m_pEditor->OnSelDevice(lDev);
        m_pEditor->OnActionTriggered(m_pEditor->FindAction(nType));
        QCOMPARE(m_pEditor->AlarmType(), nType);
    }

    alarm_test::DemoService m_oService;
    std::unique_ptr<AlarmConfigLinkCfg> m_pEditor;
    alarmcfg_test::Asker m_oAsker;
};

QTEST_MAIN(tst_AlarmConfigLinkCfg)
#include "tst_alarmconfig_linkcfg.moc"
