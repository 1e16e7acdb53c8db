// The alarm center in the whole program, in a real X server (xvfb-run):
// after a login page 11 opens from its home tile; an alarm fired in the
// demo installation shows in the status bar, in the latest list and in the
// pop-up view with its linked camera playing, the sound is asked for; the
// alarm is acknowledged with a remark.
//
//   WC_SHOT_DIR=/work/shots/h41 xvfb-run -a tst_alarm_e2e_xvfb

#include "app/frame/customtabwidget.h"
#include "app/frame/frame.h"
#include "app/frame/framestatue.h"
#include "app/login/login_dlg.h"

#include "alarm/alarm_viewwidget.h"
#include "alarm/alarmrecord_confirmdlg.h"
#include "alarm/alarmrecord_form.h"
#include "alarm/alarmrecord_latest.h"
#include "alarm/alarmrecord_model.h"
#include "framework/widget_title.h"
#include "platform/alarm_sound.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/alarm/alarm_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"
#include "video/live_video_manager.h"
#include "video/video_play.h"
#include "widgets/buttons/module_btn.h"
#include "widgets/inputs/mulitlineedit.h"

#include "tests/app/app_test_env.h"
#include "tests/app/dialog_login.h"
#include "tests/wall/page/modal_answer.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const CHN_ID kA1 = MakeChnId(1, 101);

// Counts what the program asks to play instead of playing it.
class FakeSoundPlayer : public ISoundPlayer
{
public:
    using ISoundPlayer::ISoundPlayer;
    void Play(const QString& strFile) override
    {
        s_lstPlayed << strFile;
        QTimer::singleShot(0, this, [this] { emit finished(); });
    }
    void Stop() override {}
    static QStringList s_lstPlayed;
};
QStringList FakeSoundPlayer::s_lstPlayed;

} // namespace

class tst_AlarmE2e : public QObject, private app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void homeOpensAlarmCenter();
    void firedAlarmShowsEverywhere();
    void acknowledgeWithRemark();

private:
    AlarmRecordForm* Page() const;

    qint64 m_lAlarmId = 0;
};

void tst_AlarmE2e::initTestCase()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real X server (xvfb-run)");
    QVERIFY(m_oDir.isValid());
    AlarmSound::SetSoundPlayerFactory([](QObject* parent) { return new FakeSoundPlayer(parent); });
    QVERIFY(StartProgram());
    // No alarms but the test's own.
    svc_test::SetAlarmRate(0);
}

void tst_AlarmE2e::cleanupTestCase()
{
    EndProgram();
    AlarmSound::SetSoundPlayerFactory(nullptr);
    svc_test::SetAlarmRate(-1);
}

AlarmRecordForm* tst_AlarmE2e::Page() const
{
    Frame* pFrame = m_pDlg->GetFrame();
    return pFrame ? qobject_cast<AlarmRecordForm*>(pFrame->GetPage(TAB_PAGE_ALARM_RECORD)) : nullptr;
}

void tst_AlarmE2e::homeOpensAlarmCenter()
{
    QVERIFY(app_test::LoginThroughDialog(m_pDlg, QStringLiteral("admin"), QStringLiteral("123456")));
    Frame* pFrame = m_pDlg->GetFrame();
    auto* pPage = app_test::OpenFromHome<AlarmRecordForm>(pFrame, PAGE_BTN_ALARM_RECORD, TAB_PAGE_ALARM_RECORD);
    QVERIFY(pPage);
    QCOMPARE(pFrame->GetTabWidget()->GetCurrentPage(), int(TAB_PAGE_ALARM_RECORD));
    QVERIFY(pPage->GetLatestForm()->isVisible());
    QVERIFY(pFrame->GetAlarmView()->isHidden());
}

void tst_AlarmE2e::firedAlarmShowsEverywhere()
{
    Frame* pFrame = m_pDlg->GetFrame();
    AlarmRecordLatest* pList = Page()->GetLatestForm();
    svc_test::AlarmSpec spec;
    spec.nAlarmType = ALARM_TYPE_INTRUSION;
    spec.nLevel = 1;
    spec.lSourceId = kA1;
    QCOMPARE(svc_test::FireAlarm(spec, &m_lAlarmId), 0);

    // The status bar.
    FrameStatue* pStatus = pFrame->GetStatus();
    QTRY_COMPARE(pStatus->SourceText().trimmed(), QStringLiteral("A Entrance"));
    QCOMPARE(pStatus->TypeText().trimmed(), QStringLiteral("Intrusion Detection"));
    QCOMPARE(pStatus->LevelLabelText().trimmed(), QStringLiteral("Level 2"));
    QVERIFY(pStatus->IsBadgeShown());
    QCOMPARE(pStatus->BadgeText(), QStringLiteral("1"));
    // The latest list, after its one refresh.
    QTRY_COMPARE(pList->Model()->rowCount(), 1);
    QCOMPARE(pList->Model()->index(0, 2).data().toString(), QStringLiteral("A Entrance"));
    QCOMPARE(pList->Model()->index(0, 3).data().toString(), QStringLiteral("Intrusion Detection"));
    // The pop-up with its linked camera playing.
    AlarmViewWidget* pView = pFrame->GetAlarmView();
    QTRY_VERIFY(pView->isVisible());
    QTRY_COMPARE(pView->LinkedChannels().value(0), kA1);
    QTRY_COMPARE(pView->VideoGrid()->GetPane(0)->GetPlayStatus().lChnId, kA1);
    // The sound was asked for.
    QTRY_VERIFY(!FakeSoundPlayer::s_lstPlayed.isEmpty());

    Shot(pFrame, QStringLiteral("alarm_page_latest.png"));
    // let the played picture arrive before the grab
    Shot(pView, QStringLiteral("alarm_popup.png"), 1500);

    // Minimised, it folds to its title bar over the page; a click opens it.
    const QRect rcWhole = pView->geometry();
    QPushButton* pMin = pView->Title()->GetMinBtn();
    QVERIFY(pMin->isVisible());
    QTest::mouseClick(pMin, Qt::LeftButton);
    QVERIFY(pView->IsCollapsed());
    QTRY_COMPARE(pView->height(), pView->Title()->height() + 2);
    Shot(pView, QStringLiteral("alarm_popup_minimised_bar.png"), 300);
    Shot(pFrame, QStringLiteral("alarm_popup_minimised.png"));
    QTest::mouseClick(pView->Title(), Qt::LeftButton, Qt::NoModifier, QPoint(80, 12));
    QTRY_VERIFY(!pView->IsCollapsed());
    QTRY_COMPARE(pView->geometry(), rcWhole);
    pView->hide();
}

void tst_AlarmE2e::acknowledgeWithRemark()
{
    Frame* pFrame = m_pDlg->GetFrame();
    AlarmRecordLatest* pList = Page()->GetLatestForm();
    pList->Model()->setData(pList->Model()->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    ModalAnswer answer("AlarmRecordConfirmDlg", [this](QDialog* pDlg) {
        auto* pConfirm = static_cast<AlarmRecordConfirmDlg*>(pDlg);
        pConfirm->DescriptionEdit()->setPlainText(QStringLiteral("Guard checked the entrance"));
        Shot(pConfirm, QStringLiteral("alarm_acknowledge.png"));
        pConfirm->OkButton()->click();
    });
    pList->ConfirmButton()->click();
    QCOMPARE(answer.Shown(), 1);
    QCOMPARE(pList->Model()->rowCount(), 0);
    QTRY_VERIFY(!pFrame->GetStatus()->IsBadgeShown());
    CAlarmBean oAlarm;
    QCOMPARE(CServiceManager::GetInstance()->AlarmGetElement(m_lAlarmId, oAlarm), 0);
    QVERIFY(oAlarm.bConfirmed);
    QCOMPARE(oAlarm.strConfirmUser, std::string("admin"));
    QCOMPARE(oAlarm.strConfirmDesc, std::string("Guard checked the entrance"));
    Shot(pFrame, QStringLiteral("alarm_acknowledged.png"));
}

QTEST_MAIN(tst_AlarmE2e)
#include "tst_alarm_e2e_xvfb.moc"
