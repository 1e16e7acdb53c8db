// The encoder channel dialog in the whole program, in a real X server
// (xvfb-run): the administrator logs in through the login dialog, opens
// device management from the home page, checks a demo camera and presses
// "Configuration"; in the dialog the picture is made brighter and mirrored,
// the main stream goes to 720P and is saved, and an OSD text is placed; the
// channel keeps all of it and the OSD preview draws the text. The operator,
// without the device management right, is refused on the wall tree's route.
// With WC_SHOT_DIR set it saves pictures of the steps.
//
//   WC_SHOT_DIR=/work/shots/h47 xvfb-run -a tst_devencodecfg_e2e_xvfb

#include "app/frame/frame.h"
#include "app/login/login_dlg.h"

#include "devmgr/devmanage_form.h"
#include "devmgr/devmanage_tk_form.h"
#include "devmgr/devmanage_tk_model.h"
#include "devmgr/devmanager_tk_view.h"
#include "devmgr/encode/customcombobox.h"
#include "devmgr/encode/customlineedit.h"
#include "devmgr/encode/devencodecfg.h"
#include "devmgr/encode/devencodecfg_form.h"
#include "devmgr/encode/devencodecfg_hook.h"
#include "devmgr/encode/tablerowdata_osd.h"
#include "devmgr/encode/videowidget.h"
#include "svc/servicemanager.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/face/beans_face.h"
#include "svc/mixed/beans_mixed.h"
#include "svc/vehicle/beans_vehicle.h"
#include "svc/video/video_testseam.h"
#include "widgets/inputs/customedit.h"
#include "widgets/buttons/module_btn.h"

#include "tests/app/app_test_env.h"
#include "tests/app/dialog_login.h"
#include "tests/devmgr/devlist_steps.h"
#include "tests/notices_capture.h"
#include "tests/wall/page/modal_answer.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr qint64 kCamera = 202;     // "IPC Parking Barrier"

void* hwndOf(QWidget* w)
{
    return reinterpret_cast<void*>(w->winId());
}

// Pixels that differ between two pictures of one size inside rect.
int Differing(const QImage& a, const QImage& b, const QRect& rect)
{
    if (a.size() != b.size())
        return -1;
    int n = 0;
    const QRect r = rect.intersected(a.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    }
    return n;
}

} // namespace

class tst_DevEncodeCfgE2e : public QObject, private app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void adminConfiguresCamera();
    void operatorRefusedOnWallRoute();

private:
    DevManageForm* Page() const;
    void ConfigureInDialog(CDevEncodeCfg* pDlg);
};

void tst_DevEncodeCfgE2e::initTestCase()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real X server (xvfb-run)");
    QVERIFY(m_oDir.isValid());
    QVERIFY(StartProgram());
    DevEncodeCfgHook::Install();
}

void tst_DevEncodeCfgE2e::cleanupTestCase()
{
    EndProgram();
}

DevManageForm* tst_DevEncodeCfgE2e::Page() const
{
    Frame* pFrame = m_pDlg->GetFrame();
    return pFrame ? qobject_cast<DevManageForm*>(pFrame->GetPage(TAB_PAGE_DEV_MANAGE)) : nullptr;
}

void tst_DevEncodeCfgE2e::ConfigureInDialog(CDevEncodeCfg* pDlg)
{
    Ui::CDevEncodeCfg* ui = pDlg->Form();
    const CHN_ID lChn = MakeChnId(1, kCamera);
    QCOMPARE(pDlg->ChnId(), lChn);
    QCOMPARE(ui->tabWidget->currentWidget(), ui->oImageTab);
    QTRY_VERIFY(svc_test::HasSurface(hwndOf(ui->frame_image)));

    // Image: brighter and mirrored, written at once.
    ui->oBrightnessSlider->setValue(200);
    ui->oMirrorCombox->setCurrentIndex(2);
    CImageBean oImage;
    QCOMPARE(CServiceManager::GetInstance()->DevGetImageInfo(lChn, oImage), 0);
    QCOMPARE(oImage.nBrightness, 200);
    QCOMPARE(oImage.nMirror, 2);
    Shot(pDlg, QStringLiteral("h47_2_image_tab.png"), 300);

    // Encoding: the main stream to 720P, then "Save".
    ui->tabWidget->setCurrentWidget(ui->oEncodeTab);
    QTRY_VERIFY(pDlg->IsEncodeLoaded());
    QCOMPARE(ui->oResolutionCombo_1->currentText(), QStringLiteral("1080P"));
    ui->oResolutionCombo_1->setCurrentIndex(ui->oResolutionCombo_1->findData(QStringLiteral("1280*720")));
    // 2048 for 720P at 30 fps, halved for H.265.
    QCOMPARE(ui->oBitRatioEdit_1->text(), QStringLiteral("1024"));
    test_notices::Notices oNotices;
    ui->oEncodeCfgBtn->click();
    QVERIFY(oNotices.Texts().contains(QStringLiteral("Configuration succeeded")));
    tagVideoStreamInfoList oList;
    QCOMPARE(CServiceManager::GetInstance()->DevGetEncodeInfo(lChn, oList), 0);
    QCOMPARE(oList.stStream[0].nWidth, 1280u);
    QCOMPARE(oList.stStream[0].nHeight, 720u);
    QCOMPARE(oList.stStream[0].nBitRate, 1024u);
    Shot(pDlg, QStringLiteral("h47_3_encoding_saved.png"));

    // OSD: a custom text into the third area.
    ui->tabWidget->setCurrentWidget(ui->oOsdTab);
    QTRY_VERIFY(pDlg->IsOsdLoaded());
    QTRY_VERIFY(svc_test::HasSurface(hwndOf(ui->oLivePlayWidget)));
    QCOMPARE(pDlg->OsdRow(0)->m_pContentCombo->currentText(), QStringLiteral("<Name>"));
    QCOMPARE(pDlg->OsdRow(1)->m_pContentCombo->currentText(), QStringLiteral("<Date & Time>"));
    QTest::qWait(200); // the preview draws a frame of the current text
    const QImage before = svc_test::LastFrame(hwndOf(ui->oLivePlayWidget));
    QVERIFY(!before.isNull());
    TableRowDataOsd* pRow = pDlg->OsdRow(2);
    QVERIFY(pRow);
    ui->tableWidget->setCurrentCell(2, 0);
    pRow->m_pAreaCombo->setCurrentIndex(pRow->m_pAreaCombo->findData(2));
    pRow->m_pContentEdit->setText(QStringLiteral("Gate North"));
    emit pRow->m_pContentEdit->editingFinished();
    tagOsdContent oContent;
    QCOMPARE(CServiceManager::GetInstance()->DevGetOsdContentInfo(lChn, oContent), 0);
    QCOMPARE(oContent.arrItem[2].nOsdEnable, 1);
    QCOMPARE(oContent.arrItem[2].SlotType(0), 1);
    QCOMPARE(oContent.arrItem[2].SlotText(0), QByteArray("Gate North"));
    // The name and the time kept their slots.
    QCOMPARE(oContent.arrItem[0].SlotType(0), 12);
    QCOMPARE(oContent.arrItem[1].SlotType(0), 2);
    // The preview draws the text where the area lies (lower left).
    QTRY_VERIFY_WITH_TIMEOUT(Differing(before, svc_test::LastFrame(hwndOf(ui->oLivePlayWidget)),
                       QRect(0, before.height() * 72 / 100, before.width() / 2, before.height() / 10)) > 50, 5000);
    const QImage after = svc_test::LastFrame(hwndOf(ui->oLivePlayWidget));
    const int w = after.width(), h = after.height();
    QVERIFY(Differing(before, after, QRect(0, h * 72 / 100, w / 2, h / 10)) > 50);
    QVERIFY(ui->oLivePlayWidget->Area(2).nShow != 0);
    Shot(pDlg, QStringLiteral("h47_4_osd_text.png"));
    pDlg->close();
}

void tst_DevEncodeCfgE2e::adminConfiguresCamera()
{
    QVERIFY(app_test::LoginThroughDialog(m_pDlg, QStringLiteral("admin"), QStringLiteral("123456")));
    Frame* pFrame = m_pDlg->GetFrame();
    auto* pPage = app_test::OpenFromHome<DevManageForm>(pFrame, PAGE_BTN_DEV_MANAGE, TAB_PAGE_DEV_MANAGE);
    QVERIFY(pPage);
    DevManageTKForm* pList = pPage->TKPage();
    QVERIFY(devlist_steps::CheckOnly(pList, kCamera));
    Shot(pFrame, QStringLiteral("h47_1_device_list.png"));

    ModalAnswer oAnswer("CDevEncodeCfg", [this](QDialog* pDlg) { ConfigureInDialog(static_cast<CDevEncodeCfg*>(pDlg)); });
    auto* pBtn = pList->findChild<QAbstractButton*>(QStringLiteral("oEncConfigBtn"));
    QVERIFY(pBtn);
    QCOMPARE(pBtn->text(), QStringLiteral("Configuration"));
    pBtn->click();
    QCOMPARE(oAnswer.Shown(), 1);
    QVERIFY(!QTest::currentTestFailed());

    // Opened again, the dialog shows what the channel holds.
    ModalAnswer oAgain("CDevEncodeCfg", [this](QDialog* pDlg) {
        auto* pCfg = static_cast<CDevEncodeCfg*>(pDlg);
        QCOMPARE(pCfg->Form()->oBrightnessSlider->value(), 200);
        QCOMPARE(pCfg->Form()->oMirrorCombox->currentIndex(), 2);
        pCfg->Form()->tabWidget->setCurrentWidget(pCfg->Form()->oOsdTab);
        QTRY_VERIFY(pCfg->IsOsdLoaded());
        QCOMPARE(pCfg->OsdRow(2)->m_pContentCombo->currentText(), QStringLiteral("Gate North"));
        Shot(pDlg, QStringLiteral("h47_5_reopened_osd.png"), 300);
        pDlg->close();
    });
    pBtn->click();
    QCOMPARE(oAgain.Shown(), 1);
}

void tst_DevEncodeCfgE2e::operatorRefusedOnWallRoute()
{
    QVERIFY(app_test::LogoutWhenIdle(m_pDlg));
    QVERIFY(app_test::LoginThroughDialog(m_pDlg, QStringLiteral("operator"), QStringLiteral("Operator@123")));
    CChannelBean oChn;
    QCOMPARE(CServiceManager::GetInstance()->GetChnInfo(MakeChnId(1, kCamera), oChn), 0);
    test_notices::Notices oNotices;
    ModalAnswer oNever("CDevEncodeCfg", [](QDialog* pDlg) { pDlg->close(); });
    DevEncodeCfgHook::OpenForWallChannel(oChn);
    QCOMPARE(oNever.Shown(), 0);
    QVERIFY(oNotices.Texts().contains(QStringLiteral("You do not have device or operate permission.")));
}

QTEST_MAIN(tst_DevEncodeCfgE2e)
#include "tst_devencodecfg_e2e_xvfb.moc"
