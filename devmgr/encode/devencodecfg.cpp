#include "devencodecfg.h"
#include "framework/window_front.h"

#include "framework/user_rights.h"
#include "devencodecfg_form.h"
#include "framework/dialog_geometry.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_rc.h"
#include "framework/widget_title.h"
#include "svc/resultcode.h"
#include "svc/servicemanager.h"
#include "svc/settings/beans_settings.h"
#include "svc/wall/beans_wall.h"
#include "svc/session/optable.h"
#include "tablerowdata_osd.h"
#include "videowidget.h"
#include "widgets/inputs/colorcombox.h"
#include "widgets/inputs/customedit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>

namespace {

constexpr quint32 kConfigFlag = 0x8000;
constexpr int kKindCamera = 2;
constexpr int kKindSingle = 36868;

} // namespace

CDevEncodeCfg::CDevEncodeCfg(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::CDevEncodeCfg)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("DialogBK"));
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    ui->widget->SetTitle(tr("Configuration"));
    ui->widget->HideMaxBtn();

    for (QComboBox* c : {ui->oEncodeFormCombo_1, ui->oResolutionCombo_1, ui->oFrameRateCombo_1,
                         ui->oEncodeModeCombo_1, ui->oGopCombo_1, ui->oQpackCombo, ui->oEncodeFormCombo_2,
                         ui->oResolutionCombo_2, ui->oFrameRateCombo_2, ui->oEncodeModeCombo_2, ui->oGopCombo_2,
                         ui->oQpackCombo2, ui->oEncodeFormCombo_3, ui->oResolutionCombo_3, ui->oFrameRateCombo_3,
                         ui->oEncodeModeCombo_3, ui->oGopCombo_3, ui->oQpackCombo3, ui->oDateFmtCombo,
                         ui->oTimeFmtCombo, ui->oAlignCombo, ui->oFontSizecombo}) {
        c->setView(new QListView(this));
    }
    ui->oColorCombo->SetSwatchGeometry(ui->oColorCombo->x(), ui->oColorCombo->y(), 150, 25);
    ui->oMirrorCombox->setView(new QListView(this));
    ui->oNvrChanlistcombo->setView(new QListView(this));

    CCustomizedInfo oCustom;
    CServiceManager::GetInstance()->GetSysConfig(13, &oCustom);
    const QString strQpack =
        oCustom.strEncodeFeature == "Smart Encoding" ? tr("Smart Encoding") : tr("Q-Pack");
    for (QLabel* l : {ui->labelQpack, ui->labelQpack2, ui->labelQpack3})
        l->setText(strQpack);

    ui->oNvrChanlistcombo->hide();
    ui->oNvrChanelgroup->hide();
    ui->oPeocountCbx->hide();
    for (CustomEdit* e : {ui->oBitRatioEdit_1, ui->oBitRatioEdit_2, ui->oBitRatioEdit_3})
        e->SetNumRange(16384, 128, nullptr);
    for (CustomEdit* e : {ui->oIFrameGapEdit_1, ui->oIFrameGapEdit_2, ui->oIFrameGapEdit_3})
        e->SetNumRange(250, 10, nullptr);
    // A typed bit rate is the stream's new base.
    for (int n = 0; n < 3; ++n) {
        CustomEdit* e = Stream(n).bitRate;
        connect(e, &CustomEdit::sigEditEnd, this, [this, n, e] { m_nBaseBitRate[n] = e->text().toUInt(); });
    }
    ui->tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->tableWidget->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->tableWidget->setSelectionMode(QAbstractItemView::SingleSelection);
    // A position past the range is refused with the range, not cut.
    for (CustomEdit* pAxis : {ui->XAxisEdit, ui->YAxisEdit})
        pAxis->SetNumRange(9999, 0, nullptr);
    InitMirrorCombo();
    ui->label_6->hide();
    ui->oDateFmtCombo->hide();
    ui->label_8->hide();
    ui->oTimeFmtCombo->hide();

    connect(ui->widget, &WidgetTitle::closeWdtSig, this, &CDevEncodeCfg::closeWdtSlot);
    connect(ui->oLivePlayWidget, &CVideoWidget::sigAreaPosChanged, this, &CDevEncodeCfg::OnAreaPosChanged);
    connect(ui->tabWidget, &QTabWidget::currentChanged, this, &CDevEncodeCfg::OnTabIndexChanged);
}

CDevEncodeCfg::~CDevEncodeCfg()
{
    CServiceManager::GetInstance()->AvStopPlay(CVideoWidget::HwndOf(ui->frame_image));
    ui->oLivePlayWidget->StopPlay(CVideoWidget::HwndOf(ui->oLivePlayWidget));
    // The table owns the rows' items and widgets.
    for (TableRowDataOsd*& p : m_pOsdRows) {
        delete p;
        p = nullptr;
    }
    delete ui;
}

int CDevEncodeCfg::CheckOperate(const CChannelBean& channel)
{
    if (!UserRights::Holds(SvcOps::kDevManage))
        return SVC_ERR_NO_DEVICE_RIGHT;
    return (channel.nFeature & kConfigFlag) != 0 ? 0 : SVC_ERR_NO_DEVICE_RIGHT;
}

void CDevEncodeCfg::Notice(PopMsg::Kind nKind, const QString& strText)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(nKind, strText));
}

CDevEncodeCfg::StreamCtrls CDevEncodeCfg::Stream(int n) const
{
    switch (n) {
    case 1:
        return {ui->oSubGroup, ui->oEncodeFormCombo_2, ui->oResolutionCombo_2, ui->oFrameRateCombo_2,
                ui->oBitRatioEdit_2, ui->oEncodeModeCombo_2, ui->oPicQualitySlider_2, ui->oIFrameGapEdit_2,
                ui->oGopCombo_2, ui->oSmoothingSlider_2, ui->labelQpack2, ui->oQpackCombo2,
                {ui->label_120, ui->oIFrameGapEdit_2, ui->label_121, ui->label, ui->oGopCombo_2, ui->label_3,
                 ui->oSmoothingSlider_2, ui->label_10, ui->label_11}};
    case 2:
        return {ui->oThirdGroup, ui->oEncodeFormCombo_3, ui->oResolutionCombo_3, ui->oFrameRateCombo_3,
                ui->oBitRatioEdit_3, ui->oEncodeModeCombo_3, ui->oPicQualitySlider_3, ui->oIFrameGapEdit_3,
                ui->oGopCombo_3, ui->oSmoothingSlider_3, ui->labelQpack3, ui->oQpackCombo3,
                {ui->label_131, ui->oIFrameGapEdit_3, ui->label_132, ui->label_4, ui->oGopCombo_3, ui->label_5,
                 ui->oSmoothingSlider_3, ui->label_12, ui->label_13}};
    default:
        return {ui->oMainGroup, ui->oEncodeFormCombo_1, ui->oResolutionCombo_1, ui->oFrameRateCombo_1,
                ui->oBitRatioEdit_1, ui->oEncodeModeCombo_1, ui->oPicQualitySlider_1, ui->oIFrameGapEdit_1,
                ui->oGopCombo_1, ui->oSmoothingSlider_1, ui->labelQpack, ui->oQpackCombo,
                {ui->label_109, ui->oIFrameGapEdit_1, ui->label_110, ui->labelGop, ui->oGopCombo_1,
                 ui->labelSmoothing, ui->oSmoothingSlider_1, ui->label_7, ui->label_9}};
    }
}

// ---- entries ------------------------------------------------------------------------

void CDevEncodeCfg::TakeChannel(const CChannelBean& channel)
{
    // One whole id for every record of the channel, read and write alike.
    m_nChnId = channel.lChnId;
    m_nOsdChnId = channel.lChnId;
}

void CDevEncodeCfg::SetDevice(const CDeviceBean& device)
{
    m_stDevice = device;
    std::list<CChannelBean> lstChn;
    CServiceManager::GetInstance()->DevGetChannelList(device.lDevId, CHANNEL_TYPE_VIDEO, 0, lstChn);
    m_lstAllChn = QList<CChannelBean>(lstChn.begin(), lstChn.end());
    const bool bSingle = device.nDevType == kKindCamera || device.nDevType == kKindSingle;
    CChannelBean oChn;
    if (bSingle) {
        if (m_lstAllChn.isEmpty()) {
            ui->tabWidget->setEnabled(false);
            Notice(PopMsg::Kind::Failure, tr("Failed to obtain channel info."));
            return;
        }
        oChn = m_lstAllChn.first();
    } else {
        ui->oNvrChanlistcombo->show();
        ui->oNvrChanelgroup->show();
        ui->oReduction3Dlabel->hide();
        ui->oReduction3DSlider->hide();
        ui->oSubGroup->setTitle(tr("Sub Stream"));
        ui->oThirdGroup->setTitle(tr("Third Stream"));
        InitChannelCombo();
        if (m_lstChn.isEmpty()) {
            ui->tabWidget->setEnabled(false);
            Notice(PopMsg::Kind::Failure, tr("Failed to obtain channel info."));
            return;
        }
        oChn = m_lstChn.first();
    }
    TakeChannel(oChn);
    if (LoadImageInfo() != 0)
        Notice(PopMsg::Kind::Failure, tr("Failed to obtain configurations."));
}

void CDevEncodeCfg::InitChannelCombo()
{
    for (const CChannelBean& c : m_lstAllChn) {
        if (c.nChnType != CHANNEL_TYPE_VIDEO)
            continue;
        m_lstChn.append(c);
        ui->oNvrChanlistcombo->addItem(QString::fromStdString(c.strName), m_lstChn.size() - 1);
    }
    connect(ui->oNvrChanlistcombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CDevEncodeCfg::OnChannelChanged);
}

void CDevEncodeCfg::SetWallChannel(CChannelBean channel)
{
    m_stDevice = CDeviceBean();
    m_stDevice.nDevType = kKindCamera;
    CVideoWallInfo oWall;
    CRXCCapability oCap;
    CServiceManager::GetInstance()->VideoWallGetCap(oWall, oCap);
    TakeChannel(channel);
    if (oCap.nInputCfg == 0 || channel.nInputCfgOff == 1)
        ui->tabWidget->removeTab(2);
    ui->tabWidget->removeTab(1);
    ui->tabWidget->removeTab(0);
}

void CDevEncodeCfg::OnChannelChanged(int)
{
    const int nPos = ui->oNvrChanlistcombo->currentData().toInt();
    if (nPos < 0 || nPos >= m_lstChn.size())
        return;
    TakeChannel(m_lstChn.at(nPos));
    DisconnectSlots();
    m_bImageLoaded = 0;
    m_bEncodeLoaded = 0;
    m_bOsdLoaded = 0;
    if (LoadImageInfo() != 0)
        Notice(PopMsg::Kind::Failure, tr("Failed to obtain configurations."));
}

void CDevEncodeCfg::DisconnectSlots()
{
    struct Img
    {
        QSlider* s;
        void (CDevEncodeCfg::*changed)();
        void (CDevEncodeCfg::*press)();
        void (CDevEncodeCfg::*release)();
    };
    for (const Img& i : {Img{ui->oBrightnessSlider, &CDevEncodeCfg::brightChangedSlot, &CDevEncodeCfg::brightPressSlot,
                             &CDevEncodeCfg::brightReleaseSlot},
                         Img{ui->oContrastSlider, &CDevEncodeCfg::contrastChangedSlot,
                             &CDevEncodeCfg::contrastPressSlot, &CDevEncodeCfg::contrastReleaseSlot},
                         Img{ui->oSaturationSlider, &CDevEncodeCfg::saturationChangedSlot,
                             &CDevEncodeCfg::saturationPressSlot, &CDevEncodeCfg::saturationReleaseSlot},
                         Img{ui->oSharpnessSlider, &CDevEncodeCfg::sharpChangedSlot, &CDevEncodeCfg::sharpPressSlot,
                             &CDevEncodeCfg::sharpReleaseSlot},
                         Img{ui->oReduction2DSlider, &CDevEncodeCfg::denoise2DChangedSlot,
                             &CDevEncodeCfg::denoise2DPressSlot, &CDevEncodeCfg::denoise2DReleaseSlot},
                         Img{ui->oReduction3DSlider, &CDevEncodeCfg::denoise3DChangedSlot,
                             &CDevEncodeCfg::denoise3DPressSlot, &CDevEncodeCfg::denoise3DReleaseSlot}}) {
        disconnect(i.s, &QSlider::valueChanged, this, i.changed);
        disconnect(i.s, &QSlider::sliderPressed, this, i.press);
        disconnect(i.s, &QSlider::sliderReleased, this, i.release);
    }
    disconnect(ui->oMirrorCombox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &CDevEncodeCfg::mirrorChangedSlot);
    disconnect(ui->oAlignCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &CDevEncodeCfg::OnAreaAlignChanged);
    for (QComboBox* c : {ui->oDateFmtCombo, ui->oTimeFmtCombo, ui->oFontSizecombo})
        disconnect(c, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CDevEncodeCfg::onStyleChanged);
    DisconnectStreamSlots();
}

void CDevEncodeCfg::OnTabIndexChanged(int)
{
    QWidget* pPage = ui->tabWidget->currentWidget();
    if (pPage == ui->oEncodeTab && !m_bEncodeLoaded) {
        if (LoadEncodeInfo() != 0)
            Notice(PopMsg::Kind::Failure, tr("Failed to obtain configurations."));
    } else if (pPage == ui->oOsdTab && !m_bOsdLoaded) {
        if (LoadOsdInfo() != 0)
            Notice(PopMsg::Kind::Failure, tr("Failed to obtain configurations."));
    }
}

void CDevEncodeCfg::on_oEncodeCfgBtn_clicked()
{
    SaveEncodeInfo();
}

void CDevEncodeCfg::showEvent(QShowEvent* /*event*/)
{
    WindowFront::Activate(this);
    TxtRc::SetDefaultButton(ui->oEncodeCfgBtn);
    DialogGeometry::PlaceOnOpen(this);
}

void CDevEncodeCfg::closeWdtSlot()
{
    close();
}

// ---- image --------------------------------------------------------------------------

void CDevEncodeCfg::InitMirrorCombo()
{
    const QString deg = QStringLiteral("\u00B0");
    ui->oMirrorCombox->addItem(tr("Normal"), 0);
    ui->oMirrorCombox->addItem(tr("Flip Vertical"), 1);
    ui->oMirrorCombox->addItem(tr("Flip Horizontal"), 2);
    ui->oMirrorCombox->addItem(tr("180%1").arg(deg), 3);
    ui->oMirrorCombox->addItem(tr("90%1 Clockwise").arg(deg), 4);
    ui->oMirrorCombox->addItem(tr("90%1 Anti-clockwise").arg(deg), 5);
}

void CDevEncodeCfg::ShowImage()
{
    ui->oBrightnessSlider->setValue(m_stImage.nBrightness);
    ui->oSaturationSlider->setValue(m_stImage.nSaturation);
    ui->oContrastSlider->setValue(m_stImage.nContrast);
    ui->oSharpnessSlider->setValue(m_stImage.nSharpness);
    ui->oReduction2DSlider->setValue(m_stImage.nDenoise2D);
    ui->oReduction3DSlider->setValue(m_stImage.nDenoise3D);
    ui->oMirrorCombox->setCurrentIndex(m_stImage.nMirror >= 0 && m_stImage.nMirror < ui->oMirrorCombox->count()
                                           ? m_stImage.nMirror
                                           : -1);
}

void CDevEncodeCfg::ConnectImageSlots()
{
    connect(ui->oBrightnessSlider, &QSlider::valueChanged, this, &CDevEncodeCfg::brightChangedSlot);
    connect(ui->oBrightnessSlider, &QSlider::sliderPressed, this, &CDevEncodeCfg::brightPressSlot);
    connect(ui->oBrightnessSlider, &QSlider::sliderReleased, this, &CDevEncodeCfg::brightReleaseSlot);
    connect(ui->oSaturationSlider, &QSlider::valueChanged, this, &CDevEncodeCfg::saturationChangedSlot);
    connect(ui->oSaturationSlider, &QSlider::sliderPressed, this, &CDevEncodeCfg::saturationPressSlot);
    connect(ui->oSaturationSlider, &QSlider::sliderReleased, this, &CDevEncodeCfg::saturationReleaseSlot);
    connect(ui->oContrastSlider, &QSlider::valueChanged, this, &CDevEncodeCfg::contrastChangedSlot);
    connect(ui->oContrastSlider, &QSlider::sliderPressed, this, &CDevEncodeCfg::contrastPressSlot);
    connect(ui->oContrastSlider, &QSlider::sliderReleased, this, &CDevEncodeCfg::contrastReleaseSlot);
    connect(ui->oSharpnessSlider, &QSlider::valueChanged, this, &CDevEncodeCfg::sharpChangedSlot);
    connect(ui->oSharpnessSlider, &QSlider::sliderPressed, this, &CDevEncodeCfg::sharpPressSlot);
    connect(ui->oSharpnessSlider, &QSlider::sliderReleased, this, &CDevEncodeCfg::sharpReleaseSlot);
    connect(ui->oReduction2DSlider, &QSlider::valueChanged, this, &CDevEncodeCfg::denoise2DChangedSlot);
    connect(ui->oReduction2DSlider, &QSlider::sliderPressed, this, &CDevEncodeCfg::denoise2DPressSlot);
    connect(ui->oReduction2DSlider, &QSlider::sliderReleased, this, &CDevEncodeCfg::denoise2DReleaseSlot);
    connect(ui->oReduction3DSlider, &QSlider::valueChanged, this, &CDevEncodeCfg::denoise3DChangedSlot);
    connect(ui->oReduction3DSlider, &QSlider::sliderPressed, this, &CDevEncodeCfg::denoise3DPressSlot);
    connect(ui->oReduction3DSlider, &QSlider::sliderReleased, this, &CDevEncodeCfg::denoise3DReleaseSlot);
    connect(ui->oMirrorCombox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CDevEncodeCfg::mirrorChangedSlot);
}

int CDevEncodeCfg::LoadImageInfo()
{
    ui->tabWidget->setCurrentIndex(0);
    CServiceManager* pSvc = CServiceManager::GetInstance();
    if (pSvc->AvPlayLive(m_nChnId, CVideoWidget::HwndOf(ui->frame_image), STREAM_TYPE_MAIN) != 0)
        Notice(PopMsg::Kind::Failure, tr("Media stream not ready."));
    if (pSvc->DevGetImageInfo(m_nChnId, m_stImage) != 0)
        return 1;
    m_bImageLoaded = 1;
    ShowImage();
    ConnectImageSlots();
    return 0;
}

int CDevEncodeCfg::SaveImageInfo()
{
    m_stImage.nBrightness = ui->oBrightnessSlider->value();
    m_stImage.nSaturation = ui->oSaturationSlider->value();
    m_stImage.nContrast = ui->oContrastSlider->value();
    m_stImage.nSharpness = ui->oSharpnessSlider->value();
    m_stImage.nDenoise2D = ui->oReduction2DSlider->value();
    m_stImage.nDenoise3D = ui->oReduction3DSlider->value();
    m_stImage.nMirror = ui->oMirrorCombox->currentIndex();
    CServiceManager* pSvc = CServiceManager::GetInstance();
    const int nRet = pSvc->DevSetImageInfo(m_nChnId, m_stImage);
    if (nRet == 0)
        return 0;
    Notice(PopMsg::Kind::Failure, tr("Configuration Failed."));
    // The controls show what the device holds, not the refused values.
    CImageBean oStored;
    if (pSvc->DevGetImageInfo(m_nChnId, oStored) == 0) {
        m_stImage = oStored;
        const QList<QObject*> lstCtrls{ui->oBrightnessSlider, ui->oSaturationSlider, ui->oContrastSlider,
                                       ui->oSharpnessSlider, ui->oReduction2DSlider, ui->oReduction3DSlider,
                                       ui->oMirrorCombox};
        QList<bool> lstBlocked;
        for (QObject* o : lstCtrls)
            lstBlocked.append(o->blockSignals(true));
        ShowImage();
        for (int i = 0; i < lstCtrls.size(); ++i)
            lstCtrls.at(i)->blockSignals(lstBlocked.at(i));
    }
    return nRet;
}

#define WC_IMAGE_SLOTS(name, slider)                                                                   \
    void CDevEncodeCfg::name##PressSlot()                                                              \
    {                                                                                                  \
        disconnect(ui->slider, &QSlider::valueChanged, this, &CDevEncodeCfg::name##ChangedSlot);       \
    }                                                                                                  \
    void CDevEncodeCfg::name##ReleaseSlot()                                                            \
    {                                                                                                  \
        connect(ui->slider, &QSlider::valueChanged, this, &CDevEncodeCfg::name##ChangedSlot);          \
        SaveImageInfo();                                                                               \
    }                                                                                                  \
    void CDevEncodeCfg::name##ChangedSlot()                                                            \
    {                                                                                                  \
        SaveImageInfo();                                                                               \
    }

WC_IMAGE_SLOTS(bright, oBrightnessSlider)
WC_IMAGE_SLOTS(saturation, oSaturationSlider)
WC_IMAGE_SLOTS(contrast, oContrastSlider)
WC_IMAGE_SLOTS(sharp, oSharpnessSlider)
WC_IMAGE_SLOTS(denoise2D, oReduction2DSlider)
WC_IMAGE_SLOTS(denoise3D, oReduction3DSlider)
#undef WC_IMAGE_SLOTS

void CDevEncodeCfg::mirrorChangedSlot()
{
    SaveImageInfo();
}
