// The program in Chinese, in a real X server (xvfb-run): Chinese picked in
// the login dialog, then the home, live, wall, playback and administration
// pages. Every shown label and button holds its text in full. With
// WC_SHOT_DIR set it saves zh_<page>.png there.
#include "keyboard/keyboard_widget.h"
#include "wall/page/resorder_form.h"
#include "access/accessctrl_attendance.h"
#include "access/accessctrl_form.h"
#include "access/accessctrl_permissiongroup.h"
#include "access/accessctrl_permissiongroup_detail.h"
#include "access/accessctrl_visitorcfg.h"
#include "access/accessctrl_visitorinfo.h"
#include "widgets/tables/customtablewdt.h"
#include "alarm/config/voalarmconfig_form.h"
#include "alarm/plan/alarmconfig_form.h"
#include "alarm/plan/alarmconfig_wall.h"
#include "app/frame/customtabwidget.h"
#include "app/frame/frame.h"
#include "sysconfig/sysconfigdlg.h"
#include "face/live/face_liveform.h"
#include "app/login/login_dlg.h"
#include "app/frame/maintabbutton.h"

#include "app/dialogs/aboutdlg.h"
#include "devmgr/cloud/devcloud.h"
#include "devmgr/cloud/devcloud_list.h"
#include "devmgr/devaddinfo.h"
#include "devmgr/discovery/devsearch_config.h"
#include "devmgr/devmanage_form.h"
#include "emap/customwebview.h"
#include "emap/mapform.h"
#include "emap/mapmanagedlg.h"
#include "framework/pageform.h"
#include "framework/tab_page.h"
#include "live/live_form.h"
#include "playback/page/playback_form.h"
#include "playback/playback_customtag.h"
#include "playback/playback_lockdetail.h"
#include "ptz/live_addpreset.h"
#include "recplan/addholiday_dlg.h"
#include "sequence/patrol_dlg.h"
#include "user/usermanage_info.h"
#include "user/usermanage_form.h"
#include "wall/page/wall_operateform.h"
#include "widgets/buttons/module_btn.h"
#include "svc/servicemanager.h"

#include "app_test_env.h"
#include "dialog_login.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include "face/face_form.h"
#include "vehicle/record/vehicle_recorddetail.h"
#include "vehicle/record/vehicle_recordpage.h"
#include "vehicle/lib/vehicle_libform.h"
#include "vehicle/live/vehicle_liveform.h"
#include "vehicle/task/vehicle_configform.h"
#include "vehicle/vehicle_form.h"
#include "face/record/face_recordform.h"
#include "face/record/face_recordpassing.h"
#include "face/task/face_configform.h"
#include "mixed/mixdetection_form.h"
#include "mixed/record/mixdetection_person.h"
#include "mixed/record/mixdetection_videostructform.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// A text that needs more room than its widget gives it; "" when it fits.
QString ClippedText(QWidget* pWidget)
{
    // Labels are measured by the width of one line. Wrapped, rich or multi-line text and labels
    // with a pixmap give "", since that width says nothing about whether they fit.
    if (auto* pLabel = qobject_cast<QLabel*>(pWidget)) {
        const QString strText = pLabel->text();
        if (strText.isEmpty() || pLabel->wordWrap() || Qt::mightBeRichText(strText) || !pLabel->pixmap(Qt::ReturnByValue).isNull()
            || strText.contains(QLatin1Char('\n')))
            return QString();
        // The margin takes room on both sides, the indent on one. QLabel uses a negative indent
        // for "not set", which qMax turns into 0 so that it does not add room. A plain label 40 px
        // wide with no frame, margin or indent has 40 px for its text.
        const int nRoom = pLabel->contentsRect().width() - 2 * qMax(0, pLabel->margin())
                          - qMax(0, pLabel->indent());
        return pLabel->fontMetrics().horizontalAdvance(strText) > nRoom ? strText : QString();
    }
    // These three classes derive from QAbstractButton, which makes the static_cast below valid.
    // Tool buttons are not in the list and end up at the last return, unmeasured.
    if (qobject_cast<QPushButton*>(pWidget) || qobject_cast<QCheckBox*>(pWidget)
        || qobject_cast<QRadioButton*>(pWidget)) {
        auto* pButton = static_cast<QAbstractButton*>(pWidget);
        // With a size hint of 80 px, a button 74 px wide still passes (80 > 80 is false) and one
        // of 73 px is reported.
        const QString strText = pButton->text();
        if (strText.isEmpty())
            return QString();
        // The style's own padding is in the size hint; a few pixels of it may go.
        return pButton->sizeHint().width() > pButton->width() + 6 ? strText : QString();
    }
    // Combo boxes, line edits, tables and other kinds of widget count as fitting, so an empty
    // result speaks for labels and these buttons alone.
    return QString();
}

// Where visible texts under pRoot are cut off, as "objectName: text" lines.
QStringList ClippedTexts(QWidget* pRoot)
{
    // Searches the children at every depth, but does not measure pRoot itself.
    QStringList lst;
    const QList<QWidget*> lstWidgets = pRoot->findChildren<QWidget*>();
    for (QWidget* pWidget : lstWidgets) {
        // Widgets on a tab that is not current are not visible and are skipped. A test must
        // therefore switch to a tab and wait until it shows before it measures, or the result is
        // empty without having looked at anything.
        if (!pWidget->isVisible() || pWidget->width() <= 0)
            continue;
        const QString strText = ClippedText(pWidget);
        // Gives a line such as "narrow (QLabel, 40 px): " followed by the text. The text is put in
        // last, so a percent sign with a digit in it is not taken for a place marker.
        if (!strText.isEmpty())
            lst << QStringLiteral("%1 (%2, %3 px): %4")
                       .arg(pWidget->objectName(), QLatin1String(pWidget->metaObject()->className()))
                       .arg(pWidget->width())
                       .arg(strText);
    }
    return lst;
}

} // namespace

// The slots run in the order declared here, and that order matters: loginDialogInChinese switches
// the program to Chinese, and the page and dialog tests after it expect that language. ProgramTest
// supplies the running program, with its login dialog and the folder for pictures, which
// initTestCase starts once for all tests.
class tst_ChineseE2e : public QObject, public app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void clippedTextIsFound();
    void loginDialogInChinese();
    void pageInChinese_data();
    void pageInChinese();
    void dialogInChinese_data();
    void dialogInChinese();

private:
    // Both data-driven tests get the main window here and stop the row if it is null.
    Frame* MainWindow();
};

void tst_ChineseE2e::initTestCase()
{
    QVERIFY(m_oDir.isValid());
    QVERIFY(StartProgram());
    // Set before any map page is opened, so that the emap rows load the page from the build's own
    // folder.
    CustomWebView::SetDefaultPagePath(QStringLiteral(WC_BIN_DIR "/html/gis/GISMap.htm"));
    // The login dialog is measured for cut-off text later, so it gets the size its own layout asks
    // for first.
    m_pDlg->resize(m_pDlg->sizeHint());
}

void tst_ChineseE2e::cleanupTestCase()
{
    EndProgram();
}

// The measure used below: a label or button too narrow for its text is found.
void tst_ChineseE2e::clippedTextIsFound()
{
    QWidget oPage;
    // Nine characters in 40 px cannot fit, and neither can the button's six in 30 px. The wide
    // label is the counter-example: it must not be reported, which is why exactly two lines are
    // expected below.
    auto* pNarrow = new QLabel(QStringLiteral("设备管理和用户管理"), &oPage);
    pNarrow->setObjectName(QStringLiteral("narrow"));
    pNarrow->setGeometry(0, 0, 40, 20);
    auto* pWide = new QLabel(QStringLiteral("设备"), &oPage);
    pWide->setGeometry(0, 30, 200, 20);
    auto* pButton = new QPushButton(QStringLiteral("全部开始解码"), &oPage);
    pButton->setObjectName(QStringLiteral("button"));
    pButton->setGeometry(0, 60, 30, 24);
    // The page has to be on screen first, because ClippedTexts skips invisible widgets and would
    // return an empty list.
    oPage.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oPage));
    const QStringList lst = ClippedTexts(&oPage);
    QCOMPARE(lst.size(), 2);
    QVERIFY(lst.at(0).startsWith(QStringLiteral("narrow")) || lst.at(1).startsWith(QStringLiteral("narrow")));
    // At the width of its size hint each widget must pass. This guards against a measure that
    // reports everything: for the button, hint > hint + 6 is false.
    pNarrow->setFixedWidth(pNarrow->sizeHint().width());
    pButton->setFixedWidth(pButton->sizeHint().width());
    QVERIFY2(ClippedTexts(&oPage).isEmpty(), qPrintable(ClippedTexts(&oPage).join(QLatin1Char('\n'))));
}

// The operator picks 简体中文 in the login dialog: the dialog turns Chinese at once.
void tst_ChineseE2e::loginDialogInChinese()
{
    m_pDlg->SetDlgMode(LoginDlg::ModeLogin);
    m_pDlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pDlg, 10000));
    QComboBox* pLang = m_pDlg->Form()->cbxLanguage;
    // Looked up by the data stored with the entry, not by position or shown text, so the order of
    // the languages may change.
    const int nChs = pLang->findData(QStringLiteral("Chs"));
    QVERIFY(nChs >= 0);
    QCOMPARE(pLang->itemText(nChs), QStringLiteral("简体中文"));
    pLang->setCurrentIndex(nChs);
    // QComboBox emits textActivated when a user picks an entry, not when setCurrentIndex is
    // called. The signal is sent by hand here, otherwise a handler connected to it would not run.
    emit pLang->textActivated(pLang->currentText());
    // Two separate things are checked: that the translation is loaded for the whole program, and
    // that a button which already existed has had its text set again.
    QCOMPARE(QCoreApplication::translate("LoginDlg", "Login"), QStringLiteral("登录"));
    QCOMPARE(m_pDlg->Form()->btnLogin->text(), QStringLiteral("登录"));
    // The region list filled in English before follows the language too.
    QComboBox* pRegion = m_pDlg->Form()->cbxSerArea;
    // The entry is found by its data, 1, because its text is what changes with the language.
    QVERIFY(pRegion->findData(1) >= 0);
    QCOMPARE(pRegion->itemText(pRegion->findData(1)), QStringLiteral("国际"));
    QVERIFY2(ClippedTexts(m_pDlg).isEmpty(), qPrintable(ClippedTexts(m_pDlg).join(QLatin1Char('\n'))));
    Shot(m_pDlg, QStringLiteral("zh_login.png"));
}

Frame* tst_ChineseE2e::MainWindow()
{
    // Goes through the login dialog with the test account and gives back the main window that is
    // then shown.
    return app_test::ShownMainWindow(m_pDlg, QStringLiteral("admin"), QStringLiteral("123456"));
}

void tst_ChineseE2e::pageInChinese_data()
{
    // The page enumerators are stored as int, so that QFETCH can read them as a plain type.
    // Several rows share the same tile and page: pageInChinese then uses the row's name to choose
    // the inner tab, and the name is also part of the picture's file name. Renaming a row
    // therefore changes what it tests.
    QTest::addColumn<int>("tile");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("tabText");
    // The tile is not used for this row: the home page is selected directly, since the tiles are
    // on it.
    QTest::newRow("home") << int(PAGE_BTN_CONTROL_PANEL) << int(TAB_PAGE_HOME) << QStringLiteral("控制面板");
    QTest::newRow("live") << int(PAGE_BTN_LIVE) << int(TAB_PAGE_LIVE1) << QStringLiteral("实时预览");
    QTest::newRow("wall") << int(PAGE_BTN_WALL) << int(TAB_PAGE_WALL_OPERATE) << QStringLiteral("电视墙");
    QTest::newRow("playback") << int(PAGE_BTN_PLAYBACK) << int(TAB_PAGE_PLAYBACK) << QStringLiteral("回放");
    QTest::newRow("devices") << int(PAGE_BTN_DEV_MANAGE) << int(TAB_PAGE_DEV_MANAGE) << QStringLiteral("设备管理");
    QTest::newRow("users") << int(PAGE_BTN_USER_MANAGE) << int(TAB_PAGE_USER_MANAGE) << QStringLiteral("用户管理");
    QTest::newRow("alarms") << int(PAGE_BTN_ALARM_RECORD) << int(TAB_PAGE_ALARM_RECORD) << QStringLiteral("报警记录");
    QTest::newRow("schedule") << int(PAGE_BTN_REC_PLAN) << int(TAB_PAGE_REC_PLAN) << QStringLiteral("录像计划");
    QTest::newRow("log") << int(PAGE_BTN_LOG) << int(TAB_PAGE_LOG) << QStringLiteral("操作日志");
    QTest::newRow("screens") << int(PAGE_BTN_SCREEN_CTRL) << int(TAB_PAGE_WALL_CONFIG) << QStringLiteral("屏幕控制");
    QTest::newRow("behaviour") << int(PAGE_BTN_BEHAVIOR) << int(TAB_PAGE_BEHAVIOR) << QStringLiteral("行为搜索");
    QTest::newRow("audio") << int(PAGE_BTN_AUDIO) << int(TAB_PAGE_AUDIO) << QStringLiteral("音频");
    QTest::newRow("people_counting") << int(PAGE_BTN_PASSENGER) << int(TAB_PAGE_PASSENGER) << QStringLiteral("人数统计");
    QTest::newRow("resource_numbers") << int(PAGE_BTN_RES_ORDER) << int(TAB_PAGE_RES_ORDER) << QStringLiteral("资源 ID");
    QTest::newRow("alarm_plans") << int(PAGE_BTN_ALARM_CONFIG) << int(TAB_PAGE_ALARM_CONFIG) << QStringLiteral("报警配置");
    QTest::newRow("emap") << int(PAGE_BTN_EMAP) << int(TAB_PAGE_EMAP) << QStringLiteral("电子地图");
    // Opens the same page as the row above, but also waits for the map's web view to show its
    // markers before measuring.
    QTest::newRow("emap_world") << int(PAGE_BTN_EMAP) << int(TAB_PAGE_EMAP) << QStringLiteral("电子地图");
    QTest::newRow("face") << int(PAGE_BTN_FACE) << int(TAB_PAGE_FACE) << QStringLiteral("人脸识别");
    QTest::newRow("face_tasks") << int(PAGE_BTN_FACE) << int(TAB_PAGE_FACE) << QStringLiteral("人脸识别");
    QTest::newRow("face_live") << int(PAGE_BTN_FACE) << int(TAB_PAGE_FACE) << QStringLiteral("人脸识别");
    // With no branch of its own name, this row is the one that gets as far as the pass-through
    // records.
    QTest::newRow("vehicle") << int(PAGE_BTN_VEHICLE) << int(TAB_PAGE_VEHICLE) << QStringLiteral("车牌识别");
    QTest::newRow("vehicle_library") << int(PAGE_BTN_VEHICLE) << int(TAB_PAGE_VEHICLE) << QStringLiteral("车牌识别");
    // No branch matches this row, so it measures the tab the page shows when it is opened.
    QTest::newRow("mixed_live") << int(PAGE_BTN_MIX_DETECTION) << int(TAB_PAGE_MIX_DETECTION)
                                << QStringLiteral("混行检测");
    QTest::newRow("vehicle_tasks") << int(PAGE_BTN_VEHICLE) << int(TAB_PAGE_VEHICLE) << QStringLiteral("车牌识别");
    QTest::newRow("vehicle_live") << int(PAGE_BTN_VEHICLE) << int(TAB_PAGE_VEHICLE) << QStringLiteral("车牌识别");
    QTest::newRow("face_alarm_records") << int(PAGE_BTN_FACE) << int(TAB_PAGE_FACE) << QStringLiteral("人脸识别");
    QTest::newRow("face_pass_records") << int(PAGE_BTN_FACE) << int(TAB_PAGE_FACE) << QStringLiteral("人脸识别");
    QTest::newRow("alarm_wall_tasks") << int(PAGE_BTN_ALARM_CONFIG) << int(TAB_PAGE_ALARM_CONFIG) << QStringLiteral("报警配置");
    QTest::newRow("access") << int(PAGE_BTN_ACCESS_CTRL) << int(TAB_PAGE_ACCESS_CTRL) << QStringLiteral("门禁");
    QTest::newRow("access_attendance") << int(PAGE_BTN_ACCESS_CTRL) << int(TAB_PAGE_ACCESS_CTRL) << QStringLiteral("门禁");
    QTest::newRow("access_permission_group") << int(PAGE_BTN_ACCESS_CTRL) << int(TAB_PAGE_ACCESS_CTRL)
                                             << QStringLiteral("门禁");
    QTest::newRow("access_visitors") << int(PAGE_BTN_ACCESS_CTRL) << int(TAB_PAGE_ACCESS_CTRL) << QStringLiteral("门禁");
    QTest::newRow("central") << int(PAGE_BTN_CENTRAL_CONTROL) << int(TAB_PAGE_CENTRAL_CONTROL)
                             << QStringLiteral("环境控制");
    QTest::newRow("mixed_records") << int(PAGE_BTN_MIX_DETECTION) << int(TAB_PAGE_MIX_DETECTION)
                                   << QStringLiteral("混行检测");
    QTest::newRow("cloud_devices") << int(PAGE_BTN_DEV_MANAGE) << int(TAB_PAGE_DEV_MANAGE) << QStringLiteral("设备管理");
}

void tst_ChineseE2e::pageInChinese()
{
    QFETCH(int, tile);
    QFETCH(int, page);
    QFETCH(QString, tabText);
    // Ends the row early if the Chinese translation is not loaded, as when loginDialogInChinese
    // has not run before it. Without this, English texts could pass the width check.
    QCOMPARE(QCoreApplication::translate("ModuleBtn", "Playback"), QStringLiteral("回放"));
    Frame* pFrame = MainWindow();
    QVERIFY(pFrame);
    PageForm* pPage = nullptr;
    if (page == TAB_PAGE_HOME) {
        pFrame->GetTabWidget()->SelectPage(TAB_PAGE_HOME);
        pPage = pFrame->GetPage(TAB_PAGE_HOME);
    } else {
        // Opened by its tile on the home page, as an operator would do it, and returned as the
        // base class. The branches below cast it to the kind of page they need, and the cast gives
        // null for other pages.
        pPage = app_test::OpenFromHome<PageForm>(pFrame, tile, page);
    }
    QVERIFY(pPage);
    QTRY_VERIFY_WITH_TIMEOUT(pPage->isVisible(), 5000);
    // The alarm plans: the third tab of page 10.
    if (auto* pAlarmCfg = qobject_cast<VoAlarmConfigForm*>(pPage)) {
        if (QLatin1String(QTest::currentDataTag()) == QLatin1String("alarm_plans")) {
            // Tab indexes count from 0, so 2 is the third tab. The title compared next ties the
            // number to the tab meant: if tabs are moved, the row fails instead of measuring the
            // wrong one.
            pAlarmCfg->TabWidget()->setCurrentIndex(2);
            QCOMPARE(pAlarmCfg->TabWidget()->tabText(2), QStringLiteral("报警预案"));
            QTRY_VERIFY(pAlarmCfg->PlanForm()->isVisible());
        }
        // The alarm-to-wall tasks: the second tab of the alarm plans.
        if (QLatin1String(QTest::currentDataTag()) == QLatin1String("alarm_wall_tasks")) {
            pAlarmCfg->TabWidget()->setCurrentIndex(2);
            // The inner tabs are found by object name, so renaming that widget makes the search
            // return null and ends the row at the check below.
            auto* pPlanTabs = pAlarmCfg->PlanForm()->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
            QVERIFY(pPlanTabs);
            pPlanTabs->setCurrentIndex(1);
            QCOMPARE(pPlanTabs->tabText(1), QStringLiteral("报警联动上墙任务"));
            QTRY_VERIFY(pAlarmCfg->PlanForm()->TaskList()->isVisible());
        }
    }
    // The geographic map: the world outline with the demo's markers.
    if (QLatin1String(QTest::currentDataTag()) == QLatin1String("emap_world")) {
        auto* pMap = qobject_cast<MapForm*>(pPage);
        QVERIFY(pMap);
        QVERIFY(pMap->IsGisShown());
        // The view has to be visible and hold at least one marker. Loading the map can be slow,
        // hence the limit of 30 s instead of 5.
        QTRY_VERIFY_WITH_TIMEOUT(pMap->WebView()->isVisible() && pMap->WebView()->HeldCount() > 0, 30000);
        QTest::qWait(3000); // the map's scripts set their texts; no signal says so
    }
    // The attendance statistics: the second tab of the records search.
    if (QLatin1String(QTest::currentDataTag()) == QLatin1String("access_attendance")) {
        auto* pAccess = qobject_cast<AccessCtrlForm*>(pPage);
        QVERIFY(pAccess);
        // Two levels of tabs: the outer one must be current first, otherwise the inner tab stays
        // invisible and the wait below runs out.
        pAccess->Tabs()->setCurrentIndex(1);
        pAccess->RecordForm()->Tabs()->setCurrentIndex(1);
        QTRY_VERIFY(pAccess->RecordForm()->Attendance()->isVisible());
        QCOMPARE(pAccess->RecordForm()->Tabs()->tabText(1), QStringLiteral("考勤统计"));
        // The range of days is set before the query, which uses it. The records are checked right
        // after the call without waiting, so the query has to finish before it returns.
        pAccess->RecordForm()->Attendance()->slotbtnLastSevenClicked();
        pAccess->RecordForm()->Attendance()->OnQueryClicked();
        QVERIFY(!pAccess->RecordForm()->Attendance()->Records().isEmpty());
    }
    // The permission groups: the first inner tab of the visitor configuration.
    if (QLatin1String(QTest::currentDataTag()) == QLatin1String("access_permission_group")) {
        auto* pAccess = qobject_cast<AccessCtrlForm*>(pPage);
        QVERIFY(pAccess);
        // The tab's position is looked up instead of written as a number. indexOf gives -1 when
        // the widget is not among the tabs, which the next check catches.
        const int nCfg = pAccess->Tabs()->indexOf(pAccess->VisitorCfg());
        QVERIFY(nCfg >= 0);
        pAccess->Tabs()->setCurrentIndex(nCfg);
        pAccess->VisitorCfg()->Tabs()->setCurrentIndex(0);
        QCOMPARE(pAccess->VisitorCfg()->Tabs()->tabText(0), QStringLiteral("权限组"));
        QTRY_VERIFY(pAccess->VisitorCfg()->Groups()->isVisible());
    }
    // The visitor management tab with the demo site's visitors.
    if (QLatin1String(QTest::currentDataTag()) == QLatin1String("access_visitors")) {
        auto* pAccess = qobject_cast<AccessCtrlForm*>(pPage);
        QVERIFY(pAccess);
        pAccess->Tabs()->setCurrentWidget(pAccess->VisitorInfo());
        QTRY_VERIFY(pAccess->VisitorInfo()->isVisible());
        QCOMPARE(pAccess->Tabs()->tabText(pAccess->Tabs()->currentIndex()), QStringLiteral("访客管理"));
        // The table is read straight after the search, so the rows must be in place when the call
        // returns. An empty table would leave little text to measure.
        pAccess->VisitorInfo()->OnBtnSearch();
        QVERIFY(pAccess->VisitorInfo()->Table()->rowCount() > 0);
    }
    // The monitoring tasks and the realtime monitoring: the second and third
    // tabs of the face page.
    if (auto* pFace = qobject_cast<FaceForm*>(pPage)) {
        if (QLatin1String(QTest::currentDataTag()) == QLatin1String("face_tasks")) {
            pFace->TabWidget()->setCurrentIndex(1);
            QCOMPARE(pFace->TabWidget()->tabText(1), QStringLiteral("布控任务"));
            QTRY_VERIFY(pFace->ConfigForm()->isVisible());
        } else if (QLatin1String(QTest::currentDataTag()) == QLatin1String("face_live")) {
            pFace->TabWidget()->setCurrentIndex(2);
            QCOMPARE(pFace->TabWidget()->tabText(2), QStringLiteral("实时监控"));
            QTRY_VERIFY(pFace->LiveForm()->isVisible());
        } else if (QLatin1String(QTest::currentDataTag()) == QLatin1String("face_alarm_records")) {
            pFace->TabWidget()->setCurrentIndex(3);
            QCOMPARE(pFace->TabWidget()->tabText(3), QStringLiteral("报警记录"));
            QTRY_VERIFY(pFace->RecordForm()->isVisible());
        } else if (QLatin1String(QTest::currentDataTag()) == QLatin1String("face_pass_records")) {
            pFace->TabWidget()->setCurrentIndex(4);
            QCOMPARE(pFace->TabWidget()->tabText(4), QStringLiteral("通行记录"));
            QTRY_VERIFY(pFace->RecordPassing()->isVisible());
        } else {
            // The plain face row selects the first tab itself and does not depend on which tab
            // happens to be current.
            pFace->TabWidget()->setCurrentIndex(0);
        }
    }
    // The vehicle libraries, the members of the root library shown.
    auto* pVehicle = qobject_cast<VehicleForm*>(pPage);
    // pVehicle is null for other pages. Each named vehicle row sets it to null once its tab is
    // ready, which keeps the row out of the blocks that follow, so that only the row named
    // "vehicle" reaches the record search.
    if (pVehicle && QLatin1String(QTest::currentDataTag()) == QLatin1String("vehicle_library")) {
        pVehicle->TabWidget()->setCurrentIndex(0);
        QCOMPARE(pVehicle->TabWidget()->tabText(0), QStringLiteral("车辆库管理"));
        QTRY_VERIFY(pVehicle->LibPage()->isVisible());
        // Loads the members of library 1, so that the page is measured with rows in it.
        pVehicle->LibPage()->OnQueryLib(1);
        QVERIFY(!pVehicle->LibPage()->Members().isEmpty());
        pVehicle = nullptr;
    }
    // The monitoring tasks and the realtime monitoring of page 18.
    if (pVehicle && QLatin1String(QTest::currentDataTag()) == QLatin1String("vehicle_tasks")) {
        pVehicle->TabWidget()->setCurrentWidget(pVehicle->TaskPage());
        QCOMPARE(pVehicle->TabWidget()->tabText(pVehicle->TabWidget()->currentIndex()), QStringLiteral("布控任务"));
        QTRY_VERIFY(pVehicle->TaskPage()->isVisible());
        pVehicle = nullptr;
    } else if (pVehicle && QLatin1String(QTest::currentDataTag()) == QLatin1String("vehicle_live")) {
        pVehicle->TabWidget()->setCurrentWidget(pVehicle->LivePage());
        QCOMPARE(pVehicle->TabWidget()->tabText(pVehicle->TabWidget()->currentIndex()), QStringLiteral("实时监控"));
        QTRY_VERIFY(pVehicle->LivePage()->isVisible());
        pVehicle = nullptr;
    }
    // The pass-through records of today, searched.
    if (pVehicle) {
        pVehicle->TabWidget()->setCurrentWidget(pVehicle->PassingPage());
        QCOMPARE(pVehicle->TabWidget()->tabText(pVehicle->TabWidget()->currentIndex()), QStringLiteral("过车记录"));
        QTRY_VERIFY(pVehicle->PassingPage()->isVisible());
        QSignalSpy spy(pVehicle->PassingPage(), &VehicleRecordPage::sigQueried);
        // The spy exists before the click. QSignalSpy::wait counts signals that arrive while it
        // waits, so this relies on the query reporting its end after click() has returned.
        pVehicle->PassingPage()->Button("queryBtn")->click();
        QVERIFY(spy.wait(20000));
        // Opens the details of the first record. The page is measured once fetching has ended,
        // when the detail texts have their final values.
        pVehicle->PassingPage()->OnCellClicked(0, 1);
        QTRY_VERIFY(!pVehicle->PassingPage()->Detail()->IsFetching());
    }
    // The detection records of page 24: the person search of the last three
    // days (today alone may hold nothing yet just after midnight).
    if (QLatin1String(QTest::currentDataTag()) == QLatin1String("mixed_records")) {
        auto* pMixed = qobject_cast<MixDetectionForm*>(pPage);
        QVERIFY(pMixed);
        pMixed->TabWidget()->setCurrentWidget(pMixed->RecordForm());
        QCOMPARE(pMixed->TabWidget()->tabText(pMixed->TabWidget()->currentIndex()), QStringLiteral("检测记录"));
        QTRY_VERIFY(pMixed->RecordForm()->isVisible());
        // The quick button sets the range and the query button then uses it, so the order matters.
        // The count is read at once, with no wait for a signal.
        pMixed->RecordForm()->PersonPage()->QuickButton(3)->click();
        pMixed->RecordForm()->PersonPage()->QueryButton()->click();
        QVERIFY(pMixed->RecordForm()->PersonPage()->RecordCount() > 0);
    }
    // The cloud devices of the device management page, logged in.
    if (QLatin1String(QTest::currentDataTag()) == QLatin1String("cloud_devices")) {
        auto* pDevForm = qobject_cast<DevManageForm*>(pPage);
        QVERIFY(pDevForm);
        // The login goes straight to the service, before the cloud list is chosen, so that the
        // page comes up registered and with devices. 0 means success.
        QCOMPARE(CServiceManager::GetInstance()->MyCloudLogin("demo@cloud.example", "Cloud@123"), 0);
        pDevForm->KindList()->setCurrentRow(3);
        // The pointer is tested inside the retried condition, so a cloud page that does not exist
        // yet counts as "not ready" and is not used.
        QTRY_VERIFY(pDevForm->CloudPage() && pDevForm->CloudPage()->isVisible());
        QTRY_VERIFY(pDevForm->CloudPage()->IsRegistered());
        QTRY_VERIFY(pDevForm->CloudPage()->MineList()->GetDevCount() > 0);
        // Only the first five characters are compared, because the number of devices may follow
        // the name.
        QCOMPARE(pDevForm->CloudPage()->MineList()->CountLabel()->text().left(5), QStringLiteral("我的云设备"));
    }
    QTest::qWait(300); // the layout settles; no signal says so
    // The page's tab carries its Chinese name.
    QVERIFY2(MainTabButton::TitleOf(TAB_PAGE_E(page)).startsWith(tabText),
             qPrintable(MainTabButton::TitleOf(TAB_PAGE_E(page))));
    // Measured when the row's tab is current and the layout has settled. On failure the message
    // lists each cut-off text on a line of its own.
    const QStringList lstClipped = ClippedTexts(pPage);
    QVERIFY2(lstClipped.isEmpty(), qPrintable(lstClipped.join(QLatin1Char('\n'))));
    // Reached only when nothing is cut off: a failed check above returns from the function, so
    // such a page leaves no picture.
    Shot(QStringLiteral("zh_%1.png").arg(QLatin1String(QTest::currentDataTag())));
    // The resource-number page's last tab, the network keyboard.
    if (auto* pResOrder = qobject_cast<ResOrderForm*>(pPage)) {
        // The keyboard tab was hidden during the first measurement and so was skipped. It is now
        // made current and measured on its own.
        pResOrder->TabWidget()->setCurrentIndex(pResOrder->TabWidget()->count() - 1);
        QTRY_VERIFY_WITH_TIMEOUT(pResOrder->KeyboardPage()->isVisible(), 5000);
        QTest::qWait(300); // the layout settles; no signal says so
        const QStringList lstTabClipped = ClippedTexts(pPage);
        QVERIFY2(lstTabClipped.isEmpty(), qPrintable(lstTabClipped.join(QLatin1Char('\n'))));
        Shot(QStringLiteral("zh_%1_keyboard.png").arg(QLatin1String(QTest::currentDataTag())));
        // Puts the first tab back, so the page is not left on the keyboard tab.
        pResOrder->TabWidget()->setCurrentIndex(0);
    }
}

void tst_ChineseE2e::dialogInChinese_data()
{
    QTest::addColumn<int>("dialog");
    QTest::addColumn<QString>("text");
    // The two arrays run in parallel, and the position is also the case number in dialogInChinese:
    // "lock" is entry 7, expects 取消 and opens PlaybackLockDetail. A new dialog needs an entry at
    // the same place in both arrays and a matching case, because the loop takes its length from
    // the names alone.
    const char* const names[] = {"about", "add_user", "add_device", "device_discovery", "add_preset",
                                 "sequence",  "tag", "lock", "holiday", "map_manage", "all_settings",
                                 "cloud_panel", "permission_group"};
    const char* const texts[] = {"确定", "用户信息", "添加设备", "设备发现配置", "添加预置点",
                                 "轮巡资源信息", "添加标签", "取消", "假日", "设为默认", "全部设置", "云账号",
                                 "添加权限组"};
    for (int i = 0; i < int(sizeof(names) / sizeof(names[0])); ++i)
        QTest::newRow(names[i]) << i << QString::fromUtf8(texts[i]);
}

// A dialog of the main window in Chinese: a text of its own shows, and every
// label and button holds its text in full.
void tst_ChineseE2e::dialogInChinese()
{
    QFETCH(int, dialog);
    QFETCH(QString, text);
    Frame* pFrame = MainWindow();
    QVERIFY(pFrame);
    // Owns the dialog, so it is deleted at the end of the row, also when a failed check returns
    // early. Deleting it takes it off its parent's list of children, so the frame does not delete
    // it again.
    std::unique_ptr<QWidget> pDlg;
    // Entry 11, the cloud panel, has no case and is handled by default. Any other number without a
    // case would open that panel too.
    switch (dialog) {
    case 0: pDlg.reset(new AboutDlg(pFrame)); break;
    case 1: pDlg.reset(new CUserManageInfo(nullptr, CUserManageInfo::ModeAdd, pFrame)); break;
    case 2: pDlg.reset(new DevAddInFo(0, 0, CDeviceBean(), pFrame)); break;
    case 3: pDlg.reset(new DevSearchConfig(pFrame)); break;
    case 4: pDlg.reset(new LiveAddPreset(pFrame)); break;
    case 5: pDlg.reset(new PatrolDlg(nullptr, pFrame)); break;
    case 6: pDlg.reset(new PlaybackCustomTag(pFrame)); break;
    case 7: pDlg.reset(new PlaybackLockDetail(pFrame)); break;
    case 8: pDlg.reset(new AddHolidayDlg(pFrame)); break;
    case 9: pDlg.reset(new MapManageDlg(pFrame)); break;
    case 10: pDlg.reset(new SysConfigDlg(SysConfigDlg::PageVideo, pFrame)); break;
    case 12: pDlg.reset(new AccessctrlPermissionGroupDetail(pFrame)); break;
    default:
        // The cloud panel with the demo account logged in.
        QCOMPARE(CServiceManager::GetInstance()->MyCloudLogin("demo@cloud.example", "Cloud@123"), 0);
        // Created without a parent, so it shows as a window of its own, and given a size fit for a
        // whole page.
        pDlg.reset(new DevCloud(nullptr));
        pDlg->resize(1000, 560);
        break;
    }
    // show() returns at once, where exec() would block the test until the dialog was closed.
    pDlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(pDlg.get(), 5000));
    QTest::qWait(200); // the layout settles; no signal says so
    // The expected text may be in the window title, a label or any kind of button. Hidden widgets
    // count too, so this shows that the dialog was translated, not that the text can be seen.
    bool bFound = pDlg->windowTitle().contains(text);
    for (QWidget* pWidget : pDlg->findChildren<QWidget*>()) {
        if (auto* pLabel = qobject_cast<QLabel*>(pWidget))
            bFound = bFound || pLabel->text().contains(text);
        if (auto* pButton = qobject_cast<QAbstractButton*>(pWidget))
            bFound = bFound || pButton->text().contains(text);
    }
    QVERIFY2(bFound, qPrintable(text));
    const QStringList lstClipped = ClippedTexts(pDlg.get());
    // Unlike in pageInChinese, the picture is saved before the result is checked, so a dialog with
    // cut-off text can still be looked at. Without a folder for pictures this step is skipped.
    if (!m_strShots.isEmpty())
        QVERIFY(app_test::SaveWindowShot(pDlg.get(), m_strShots,
                                         QStringLiteral("zh_dlg_%1.png").arg(QLatin1String(QTest::currentDataTag()))));
    QVERIFY2(lstClipped.isEmpty(), qPrintable(lstClipped.join(QLatin1Char('\n'))));
}

QTEST_MAIN(tst_ChineseE2e)
#include "tst_chinese_e2e.moc"
