// The encoder channel dialog on the demo site: whole 64-bit channel ids,
// the stream rules per format and stream, bit-rate defaults that keep their
// base, saving only what was read, the OSD rows of both layouts with their
// text limits, what passes through a content write, re-reads after refused
// writes, and the preview's video handed to the window it has after a
// switch to full screen.

#include "devmgr/encode/customcombobox.h"
#include "devmgr/encode/customlineedit.h"
#include "devmgr/encode/devencodecfg.h"
#include "devmgr/encode/devencodecfg_form.h"
#include "devmgr/encode/encode_rules.h"
#include "devmgr/encode/tablerowdata_osd.h"
#include "devmgr/encode/videowidget.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/video/video_testseam.h"
#include "widgets/inputs/customedit.h"

#include "tests/demo_service.h"
#include "tests/notices_capture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include <memory>

namespace {

const CHN_ID kIpcChn = MakeChnId(1, 202);

CDeviceBean DeviceOf(DEV_ID id)
{
    CDeviceBean dev;
    CServiceManager::GetInstance()->DevGetElement(id, dev);
    return dev;
}

QComboBox* FormatCombo(Ui::CDevEncodeCfg* ui, int n)
{
    return n == 0 ? ui->oEncodeFormCombo_1 : n == 1 ? ui->oEncodeFormCombo_2 : ui->oEncodeFormCombo_3;
}

} // namespace

class tst_DevEncodeCfg : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void cameraAddressedByWholeId();
    void recorderOffersItsCameraChannels();
    void formatRule_data();
    void formatRule();
    void qpackPerStream();
    void bitRateKeepsItsBase();
    void saveAfterFailedRead();
    void countsPastTheArraysClamped();
    void refusedSaveShowsStoredStreams();
    void freeLayoutRows();
    void writeKeepsWhatNoRowShows();
    void customTextLimits_data();
    void customTextLimits();
    void namedLayoutCameraNameCut();
    void osdPositionPastRangeRefused();
    void refusedOsdWriteReadsBack();
    void wallEntryOffersOsdOnly();
    void fullScreenHandsWindowOver();

private:
    // A dialog for the device, on the given tab.
    std::unique_ptr<CDevEncodeCfg> Open(DEV_ID devId, QWidget* (*tab)(Ui::CDevEncodeCfg*) = nullptr);

    demo_service::Fixture m_oSvc;
};

void tst_DevEncodeCfg::init()
{
    QCOMPARE(m_oSvc.Start(), 0);
    QCOMPARE(demo_service::LoginAdmin(), 0);
}

void tst_DevEncodeCfg::cleanup()
{
    m_oSvc.Stop();
}

std::unique_ptr<CDevEncodeCfg> tst_DevEncodeCfg::Open(DEV_ID devId, QWidget* (*tab)(Ui::CDevEncodeCfg*))
{
    std::unique_ptr<CDevEncodeCfg> p(new CDevEncodeCfg);
    p->SetDevice(DeviceOf(devId));
    if (tab)
        p->Form()->tabWidget->setCurrentWidget(tab(p->Form()));
    return p;
}

static QWidget* encodeTab(Ui::CDevEncodeCfg* ui)
{
    return ui->oEncodeTab;
}

static QWidget* osdTab(Ui::CDevEncodeCfg* ui)
{
    return ui->oOsdTab;
}

void tst_DevEncodeCfg::cameraAddressedByWholeId()
{
    auto p = Open(202);
    // The high half carries the channel number: a 32-bit id would name the device.
    QCOMPARE(p->ChnId(), kIpcChn);
    QCOMPARE(p->OsdChnId(), kIpcChn);
    QVERIFY(p->ChnId() > 0xFFFFFFFFLL);
    QCOMPARE(p->Form()->tabWidget->currentWidget(), p->Form()->oImageTab);
    QVERIFY(!p->Form()->oNvrChanlistcombo->isVisibleTo(p.get()));
    // A change of the image goes to that channel at once.
    p->Form()->oSaturationSlider->setValue(90);
    CImageBean image;
    QCOMPARE(CServiceManager::GetInstance()->DevGetImageInfo(kIpcChn, image), 0);
    QCOMPARE(image.nSaturation, 90);
}

void tst_DevEncodeCfg::recorderOffersItsCameraChannels()
{
    auto p = Open(101);
    QComboBox* pChn = p->Form()->oNvrChanlistcombo;
    QCOMPARE(pChn->count(), 8);
    QVERIFY(p->Form()->oReduction3DSlider->isHidden());
    QCOMPARE(p->ChnId(), MakeChnId(1, 101));
    p->Form()->tabWidget->setCurrentWidget(p->Form()->oEncodeTab);
    QVERIFY(p->IsEncodeLoaded());
    pChn->setCurrentIndex(1);
    QCOMPARE(p->ChnId(), MakeChnId(2, 101));
    QVERIFY(!p->IsEncodeLoaded());
    QCOMPARE(p->Form()->tabWidget->currentWidget(), p->Form()->oImageTab);
}

void tst_DevEncodeCfg::formatRule_data()
{
    QTest::addColumn<int>("stream");
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("lastRate");
    QTest::addColumn<QString>("mode");
    // The camera's capability: 30 fps for the main stream, 25 for sub and
    // third, MJPEG 5 (none given) or 10 (third stream).
    QTest::newRow("main MJPEG") << 0 << 0 << false << "5" << "VBR";
    QTest::newRow("main H.264") << 0 << 1 << true << "30" << "VBR";
    QTest::newRow("sub MJPEG") << 1 << 0 << false << "5" << "VBR";
    QTest::newRow("sub H.265") << 1 << 2 << true << "25" << "VBR";
    QTest::newRow("third MJPEG") << 2 << 0 << false << "10" << "VBR";
    QTest::newRow("third H.265") << 2 << 2 << true << "25" << "VBR";
}

void tst_DevEncodeCfg::formatRule()
{
    QFETCH(int, stream);
    QFETCH(int, format);
    QFETCH(bool, enabled);
    QFETCH(QString, lastRate);
    QFETCH(QString, mode);
    auto p = Open(202, encodeTab);
    Ui::CDevEncodeCfg* ui = p->Form();
    QVERIFY(p->IsEncodeLoaded());
    // The third stream starts off: switch it on to reach its controls.
    ui->oThirdGroup->setChecked(true);
    QComboBox* pFormat = FormatCombo(ui, stream);
    // From another format first, so that the choice is a change.
    pFormat->setCurrentIndex(pFormat->findData(format == 1 ? 2 : 1));
    pFormat->setCurrentIndex(pFormat->findData(format));
    QComboBox* pRate = stream == 0 ? ui->oFrameRateCombo_1 : stream == 1 ? ui->oFrameRateCombo_2 : ui->oFrameRateCombo_3;
    QComboBox* pMode = stream == 0 ? ui->oEncodeModeCombo_1 : stream == 1 ? ui->oEncodeModeCombo_2 : ui->oEncodeModeCombo_3;
    CustomEdit* pBitRate = stream == 0 ? ui->oBitRatioEdit_1 : stream == 1 ? ui->oBitRatioEdit_2 : ui->oBitRatioEdit_3;
    QCOMPARE(pRate->itemText(pRate->count() - 1), lastRate);
    QCOMPARE(pRate->currentText(), lastRate);
    QCOMPARE(pMode->currentText(), mode);
    QCOMPARE(pBitRate->isEnabled(), enabled);
    QCOMPARE(pMode->isEnabled(), enabled);
}

void tst_DevEncodeCfg::qpackPerStream()
{
    auto p = Open(202, encodeTab);
    Ui::CDevEncodeCfg* ui = p->Form();
    // Main: all modes; sub: "off" only; third: none.
    QCOMPARE(ui->oQpackCombo->count(), 3);
    QCOMPARE(ui->oQpackCombo2->count(), 1);
    QVERIFY(ui->oQpackCombo3->isHidden());
    QVERIFY(ui->labelQpack3->isHidden());
    ui->oQpackCombo->setCurrentIndex(1);
    QVERIFY(ui->label_109->isHidden());
    QVERIFY(ui->oGopCombo_1->isHidden());
    QVERIFY(ui->oSmoothingSlider_1->isHidden());
    QCOMPARE(ui->oEncodeModeCombo_1->currentText(), QStringLiteral("VBR"));
    QVERIFY(!ui->oEncodeModeCombo_1->isEnabled());
    // 1080P at 30 fps, basic mode, H.265: 4096 x 0.75 x 0.5.
    QCOMPARE(ui->oBitRatioEdit_1->text(), QStringLiteral("1536"));
    ui->oQpackCombo->setCurrentIndex(0);
    QVERIFY(!ui->label_109->isHidden());
    QVERIFY(ui->oEncodeModeCombo_1->isEnabled());
}

void tst_DevEncodeCfg::bitRateKeepsItsBase()
{
    auto p = Open(202, encodeTab);
    Ui::CDevEncodeCfg* ui = p->Form();
    // 3MP has no default of its own: the typed rate is the base.
    ui->oResolutionCombo_1->setCurrentIndex(ui->oResolutionCombo_1->findData(QStringLiteral("2048*1560")));
    ui->oBitRatioEdit_1->setText(QStringLiteral("3000"));
    emit ui->oBitRatioEdit_1->sigEditEnd();
    QCOMPARE(p->BaseBitRate(0), 3000u);
    ui->oFrameRateCombo_1->setCurrentIndex(ui->oFrameRateCombo_1->findData(15));
    const QString strFirst = ui->oBitRatioEdit_1->text();
    QCOMPARE(strFirst.toUInt(), EncodeRules::DefaultBitRate(QStringLiteral("2048*1560"), 3000, 15, 0, 2));
    // Each further change starts from the base again, not from the last result.
    ui->oFrameRateCombo_1->setCurrentIndex(ui->oFrameRateCombo_1->findData(10));
    QCOMPARE(ui->oBitRatioEdit_1->text(), strFirst);
    ui->oFrameRateCombo_1->setCurrentIndex(ui->oFrameRateCombo_1->findData(12));
    QCOMPARE(ui->oBitRatioEdit_1->text(), strFirst);
}

void tst_DevEncodeCfg::saveAfterFailedRead()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    tagVideoStreamInfoList before;
    QCOMPARE(pSvc->DevGetEncodeInfo(kIpcChn, before), 0);
    test_notices::Notices oNotices;
    svc_test::FailOperation("DecGetEncodeCapability", 1001, 1);
    auto p = Open(202, encodeTab);
    QVERIFY(!p->IsEncodeLoaded());
    // Nothing was read, so nothing is sent.
    svc_test::FailOperation("DevSetEncodeInfo", 1001);
    p->Form()->oEncodeCfgBtn->click();
    const QStringList lst = oNotices.Texts();
    QCOMPARE(lst.count(QStringLiteral("Failed to obtain configurations.")), 2);
    QVERIFY(!lst.contains(QStringLiteral("Configuration Failed.")));
    QVERIFY(!lst.contains(QStringLiteral("Configuration succeeded")));
    svc_test::ClearFailures();
    tagVideoStreamInfoList after;
    QCOMPARE(pSvc->DevGetEncodeInfo(kIpcChn, after), 0);
    QCOMPARE(after.nNum, before.nNum);
    // Shown again, the tab reads; then Save writes.
    p->Form()->tabWidget->setCurrentWidget(p->Form()->oImageTab);
    p->Form()->tabWidget->setCurrentWidget(p->Form()->oEncodeTab);
    QVERIFY(p->IsEncodeLoaded());
    p->Form()->oEncodeCfgBtn->click();
    QVERIFY(oNotices.Texts().contains(QStringLiteral("Configuration succeeded")));
}

void tst_DevEncodeCfg::countsPastTheArraysClamped()
{
    tagVideoCapabilityInfo cap;
    cap.nEncFormatNum = 99;
    const int formats[] = {1, 2, 0, 1, 2};
    std::copy(std::begin(formats), std::end(formats), cap.nEncFormat);
    // Read past its array, the format list would take this count for a code.
    cap.nGopNum = 1;
    cap.nStreamNum = 99;
    cap.stStream[0].nStreamType = 0;
    cap.stStream[0].nResolutionNum = 99;
    for (tagVideoResolution& r : cap.stStream[0].stResolution) {
        r.nWidth = 1280;
        r.nHeight = 720;
    }
    cap.stStream[0].nQpackCap = 2;
    cap.stStream[1].nStreamType = 7;     // no controls for it
    for (int i = 2; i < tagVideoCapabilityInfo::MAX_STREAMS; ++i)
        cap.stStream[i].nStreamType = 2;
    tagVideoStreamInfoList list;
    list.nNum = 99;
    for (tagVideoStreamInfo& item : list.stStream)
        item = tagVideoStreamInfo{1, 0, 1, 0, 1, 1280, 720, 2048, 1, 25, 0, 50, 4, 5, 0};
    list.stStream[0].nSubType = 0;
    list.stStream[1].nStreamType = 7;
    list.stStream[1].nSubType = 0;
    svc_test::SetEncodeRecords(kIpcChn, &cap, &list);
    auto p = Open(202, encodeTab);
    svc_test::SetEncodeRecords(kIpcChn, nullptr, nullptr);
    Ui::CDevEncodeCfg* ui = p->Form();
    QVERIFY(p->IsEncodeLoaded());
    QCOMPARE(ui->oEncodeFormCombo_1->count(), 5);
    QCOMPARE(ui->oResolutionCombo_1->count(), 32);
    QCOMPARE(ui->oResolutionCombo_1->currentData().toString(), QStringLiteral("1280*720"));
    QCOMPARE(p->StreamList().nNum, 16u);
    QCOMPARE(ui->oBitRatioEdit_1->text(), QStringLiteral("2048"));
}

void tst_DevEncodeCfg::refusedSaveShowsStoredStreams()
{
    auto p = Open(202, encodeTab);
    Ui::CDevEncodeCfg* ui = p->Form();
    test_notices::Notices oNotices;
    ui->oResolutionCombo_1->setCurrentIndex(ui->oResolutionCombo_1->findData(QStringLiteral("1280*720")));
    svc_test::FailOperation("DevSetEncodeInfo", 2, 1);
    ui->oEncodeCfgBtn->click();
    QVERIFY(oNotices.Texts().contains(QStringLiteral("Configuration Failed.")));
    QCOMPARE(ui->oResolutionCombo_1->currentData().toString(), QStringLiteral("1920*1080"));
    QCOMPARE(p->StreamList().stStream[0].nWidth, 1920u);
    // Connected once again after the re-read: one choice, one new default.
    ui->oResolutionCombo_1->setCurrentIndex(ui->oResolutionCombo_1->findData(QStringLiteral("1280*720")));
    QCOMPARE(ui->oBitRatioEdit_1->text(), QStringLiteral("1024"));
}

void tst_DevEncodeCfg::freeLayoutRows()
{
    auto p = Open(202, osdTab);
    QVERIFY(p->IsOsdLoaded());
    QTableWidget* t = p->Form()->tableWidget;
    QCOMPARE(t->rowCount(), 8);
    QCOMPARE(t->columnCount(), 3);
    QCOMPARE(t->horizontalHeaderItem(2)->text(), QStringLiteral("Overlay OSD Content"));
    TableRowDataOsd* r0 = p->OsdRow(0);
    QCOMPARE(r0->m_pAreaCombo->count(), 5);     // none and 4 areas
    QCOMPARE(r0->m_pAreaCombo->currentText(), QStringLiteral("Area1"));
    QCOMPARE(r0->m_pContentCombo->currentText(), QStringLiteral("<Name>"));
    QVERIFY(r0->m_pContentCombo->isEnabled());
    QCOMPARE(p->OsdRow(1)->m_pContentCombo->currentText(), QStringLiteral("<Date & Time>"));
    QCOMPARE(p->OsdRow(2)->Area(), -1);
    // The preview shows the two shown areas.
    QCOMPARE(p->Form()->oLivePlayWidget->Area(0).nShow, 1);
    QCOMPARE(p->Form()->oLivePlayWidget->Area(2).nShow, 0);
    // A second row on a used area is refused and loses area and content.
    test_notices::Notices oNotices;
    TableRowDataOsd* r2 = p->OsdRow(2);
    t->setCurrentCell(2, 0);
    r2->m_pContentEdit->setText(QStringLiteral("Gate"));
    r2->m_pAreaCombo->setCurrentIndex(r2->m_pAreaCombo->findData(0));
    QVERIFY(oNotices.Texts().contains(
        QStringLiteral("Each display area can display a maximum of one data,Select a new one.")));
    QCOMPARE(r2->Area(), -1);
}

void tst_DevEncodeCfg::writeKeepsWhatNoRowShows()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    tagOsdContent c;
    QCOMPARE(pSvc->DevGetOsdContentInfo(kIpcChn, c), 0);
    // A slot whose code the table does not offer ("<Patrol>"), and areas
    // past the 8 the tab places.
    c.arrItem[0].SetSlotType(1, 5);
    c.nOsdCount = 10;
    c.arrItem[9].nOsdEnable = 1;
    c.arrItem[9].nItemFlag = 1;
    c.arrItem[9].nPosX = 9000;
    c.arrItem[9].SetSlotType(0, 1);
    c.arrItem[9].SetSlotText(0, QByteArray("far"));
    QCOMPARE(pSvc->DevSetOsdContentInfo(kIpcChn, c), 0);

    auto p = Open(202, osdTab);
    QCOMPARE(p->OsdRow(1)->m_pContentCombo->currentText(), QString());     // the unknown code shows nothing
    QCOMPARE(p->OsdRow(2)->m_pContentCombo->currentText(), QStringLiteral("<Date & Time>"));
    TableRowDataOsd* r = p->OsdRow(3);
    p->Form()->tableWidget->setCurrentCell(3, 0);
    r->m_pAreaCombo->setCurrentIndex(r->m_pAreaCombo->findData(3));
    r->m_pContentEdit->setText(QStringLiteral("Dock"));
    emit r->m_pContentEdit->editingFinished();

    tagOsdContent back;
    QCOMPARE(pSvc->DevGetOsdContentInfo(kIpcChn, back), 0);
    QCOMPARE(back.arrItem[3].SlotText(0), QByteArray("Dock"));
    QCOMPARE(back.arrItem[0].SlotType(0), 12);
    QCOMPARE(back.arrItem[0].SlotType(1), 5);
    QCOMPARE(back.nOsdCount, 10);
    QCOMPARE(back.arrItem[9].SlotText(0), QByteArray("far"));
    QCOMPARE(back.arrItem[9].nPosX, 9000);
    // The preview refreshed after the write took.
    QCOMPARE(p->Form()->oLivePlayWidget->Area(3).nShow, 1);
}

void tst_DevEncodeCfg::customTextLimits_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("stored");
    const QString strCjk(32, QChar(0x4E2D));
    QTest::newRow("ASCII") << QStringLiteral("North Gate") << QByteArray("North Gate");
    QTest::newRow("32 three-byte characters whole") << strCjk << strCjk.toUtf8();
    QTest::newRow("more than 32 characters: the editor keeps 32")
        << QString(40, QLatin1Char('x')) << QByteArray(32, 'x');
    QTest::newRow("an offered label is its code") << QStringLiteral("<Time>") << QByteArray();
}

void tst_DevEncodeCfg::customTextLimits()
{
    QFETCH(QString, typed);
    QFETCH(QByteArray, stored);
    auto p = Open(202, osdTab);
    TableRowDataOsd* r = p->OsdRow(2);
    p->Form()->tableWidget->setCurrentCell(2, 0);
    r->m_pAreaCombo->setCurrentIndex(r->m_pAreaCombo->findData(2));
    r->m_pContentEdit->setText(typed);
    emit r->m_pContentEdit->editingFinished();
    tagOsdContent back;
    QCOMPARE(CServiceManager::GetInstance()->DevGetOsdContentInfo(kIpcChn, back), 0);
    QCOMPARE(back.arrItem[2].nOsdEnable, 1);
    QCOMPARE(back.arrItem[2].SlotType(0), stored.isEmpty() ? 16 : 1);
    QCOMPARE(back.arrItem[2].SlotText(0), stored);
}

// An OSD position typed past the range is refused with the range, not cut.
void tst_DevEncodeCfg::osdPositionPastRangeRefused()
{
    auto p = Open(202, osdTab);
    auto* pX = qobject_cast<CustomEdit*>(p->Form()->XAxisEdit);
    QVERIFY(pX);
    QSignalSpy spy(pX, &CustomEdit::sigInputRefused);
    pX->clear();
    QTest::keyClicks(pX, QStringLiteral("123456"));
    QCOMPARE(pX->text(), QStringLiteral("1234"));
    QVERIFY(!spy.isEmpty());
    QCOMPARE(spy.first().first().toString(), QStringLiteral("Enter a number from 0 to 9999."));
}

void tst_DevEncodeCfg::namedLayoutCameraNameCut()
{
    auto p = Open(101, osdTab);
    Ui::CDevEncodeCfg* ui = p->Form();
    QVERIFY(p->IsOsdLoaded());
    QVERIFY(!ui->oNvrChanelgroup->isHidden());
    // The fixed rows of name and time cannot be edited.
    QVERIFY(!p->OsdRow(0)->m_pContentCombo->isEnabled());
    QVERIFY(!p->OsdRow(0)->m_pAreaCombo->isEnabled());
    QVERIFY(ui->oShowNameCbx->isChecked());
    QVERIFY(!ui->oPeocountCbx->isHidden());     // recorders count people
    // 45 characters of three bytes: 43 fit the field's 131 bytes.
    ui->oNvrCamnameEdit->setText(QString(45, QChar(0x4E2D)));
    emit ui->oNvrCamnameEdit->editingFinished();
    tagOsdContent back;
    QCOMPARE(CServiceManager::GetInstance()->DevGetOsdContentInfo(MakeChnId(1, 101), back), 0);
    QCOMPARE(back.arrItem[0].SlotText(0), QString(43, QChar(0x4E2D)).toUtf8());
    QCOMPARE(back.arrItem[0].SlotType(0), 12);
    // "Show Name" off writes area 0 switched off.
    ui->oShowNameCbx->click();
    QCOMPARE(CServiceManager::GetInstance()->DevGetOsdContentInfo(MakeChnId(1, 101), back), 0);
    QCOMPARE(back.arrItem[0].nOsdEnable, 0);
    QCOMPARE(back.arrItem[1].nOsdEnable, 1);
}

void tst_DevEncodeCfg::refusedOsdWriteReadsBack()
{
    auto p = Open(202, osdTab);
    test_notices::Notices oNotices;
    TableRowDataOsd* r = p->OsdRow(2);
    p->Form()->tableWidget->setCurrentCell(2, 0);
    r->m_pAreaCombo->setCurrentIndex(r->m_pAreaCombo->findData(2));
    r->m_pContentEdit->setText(QStringLiteral("Lost"));
    svc_test::FailOperation("DevSetOsdContentInfo", 2, 1);
    emit r->m_pContentEdit->editingFinished();
    QVERIFY(oNotices.Texts().contains(QStringLiteral("Configuration Failed.")));
    // The table and the preview show the channel's record, not the refused text.
    QTRY_COMPARE(p->OsdRow(2)->Area(), -1);
    QCOMPARE(p->OsdRow(2)->m_pContentCombo->currentText(), QString());
    QCOMPARE(p->OsdContent().arrItem[2].nOsdEnable, 0);
    QCOMPARE(p->Form()->oLivePlayWidget->Area(2).nShow, 0);
}

void tst_DevEncodeCfg::wallEntryOffersOsdOnly()
{
    CChannelBean chn;
    QCOMPARE(CServiceManager::GetInstance()->GetChnInfo(MakeChnId(201, 301), chn), 0);
    CDevEncodeCfg dlg;
    dlg.SetWallChannel(chn);
    QTabWidget* t = dlg.Form()->tabWidget;
    QCOMPARE(t->widget(t->count() - 1), dlg.Form()->oOsdTab);
    QVERIFY(t->indexOf(dlg.Form()->oImageTab) < 0);
    QVERIFY(t->indexOf(dlg.Form()->oEncodeTab) < 0);
    QVERIFY(dlg.IsOsdLoaded());
    QCOMPARE(dlg.OsdChnId(), MakeChnId(201, 301));
    QCOMPARE(dlg.OsdRow(0)->m_pAreaCombo->count(), 3);     // inputs offer two areas
}

void tst_DevEncodeCfg::fullScreenHandsWindowOver()
{
    QWidget host;
    host.resize(400, 300);
    auto* w = new CVideoWidget(&host);
    w->setFixedSize(366, 206);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // The video plays in a window the widget no longer has, as after a
    // platform made its native window anew.
    QWidget oOther;
    void* pOld = reinterpret_cast<void*>(oOther.winId());
    QCOMPARE(w->PlayLive(kIpcChn, pOld), 0);
    CPlayStatusBean st;
    QVERIFY(svc_test::SessionState(pOld, st));
    w->m_FullScreen_slot();
    QVERIFY(!w->IsNormal());
    void* pNew = reinterpret_cast<void*>(w->winId());
    QVERIFY(pNew != pOld);
    QCOMPARE(w->PlayingWindow(), pNew);
    QVERIFY(svc_test::SessionState(pNew, st));
    QCOMPARE(st.lChnId, kIpcChn);
    QVERIFY(!svc_test::SessionState(pOld, st));
    w->m_RestoreScreen_slot();
    QVERIFY(w->IsNormal());
    QCOMPARE(w->size(), QSize(366, 206));
    QCOMPARE(w->PlayingWindow(), reinterpret_cast<void*>(w->winId()));
    QVERIFY(svc_test::SessionState(w->PlayingWindow(), st));
    w->StopPlay(w->PlayingWindow());
}

QTEST_MAIN(tst_DevEncodeCfg)
#include "tst_devencodecfg.moc"
