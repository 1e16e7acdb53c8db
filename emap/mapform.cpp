#include "mapform.h"

#include "maprelation.h"
#include "maptreewdt.h"
#include "mapwidget.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/user_rights.h"
#include "svc/servicemanager.h"
#include "video/widget_form.h"
#include "widgets/customcheck.h"
#include "widgets/customiconbtn.h"

#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

const int kPermEdit = 3;
const int kPermView = 4;

bool holds(int nPermission)
{
    return CServiceManager::GetInstance()->SessionQueryUserPermission(nPermission) != 0;
}

CustomIconBtn* iconButton(const QString& strName, const QString& strText, const QString& strIcon, QWidget* pParent)
{
    auto* pBtn = new CustomIconBtn(pParent);
    pBtn->setObjectName(strName);
    pBtn->setText(strText);
    pBtn->setIconSize(QSize(24, 24));
    pBtn->SetIconFiles(QStringLiteral(":/pic/button/%1_normal.png").arg(strIcon),
                       QStringLiteral(":/pic/button/%1_active.png").arg(strIcon), QString());
    return pBtn;
}

} // namespace

MapForm::MapForm(QWidget* parent)
    : PageForm(parent)
{
    qRegisterMetaType<CEventBean>("CEventBean");
    qRegisterMetaType<COMMON_ID>("COMMON_ID");
    SetupForm();
    m_bShown = false;
    m_pModeGroup = new QButtonGroup();
    m_pModeGroup->setExclusive(true);
    m_pModeGroup->addButton(reviewMapBtn);
    m_pModeGroup->addButton(editMapBtn);
    m_bNoRootMap = true;

    connect(editMapBtn, &QPushButton::clicked, this, &MapForm::editClicked);
    connect(reviewMapBtn, &QPushButton::clicked, this, &MapForm::reviewClicked);
    connect(mapRelation, &MapRelation::sel_map, widget, &MapWidget::goToSelfMap);
    connect(mapRelation, &MapRelation::find_point, widget, &MapWidget::FindItem);
    connect(mapRelation, &MapRelation::sig_livetowall, widget, &MapWidget::slot_playLiveToTVWall);
    connect(this, &MapForm::find_point, widget, &MapWidget::FindItem);
    connect(this, &MapForm::sel_map, widget, &MapWidget::goToSelfMap);
    connect(mapTreeWdt, &MapTreeWdt::filter_map, widget,
            static_cast<void (MapWidget::*)(QList<CHN_TYPE_E>&)>(&MapWidget::OnFilterMap));
    connect(widget, &MapWidget::root_map_exist, this, &MapForm::setBtnState);
    connect(widget, &MapWidget::openVideo, this, &MapForm::openVideoSlot);
    connect(widget, &MapWidget::current_map, mapRelation, &MapRelation::OnSetCurrentMap);
    connect(this, &MapForm::closeAllLiveWdt, widget, &MapWidget::closeAllLiveWdtSlot);
    connect(this, &MapForm::close_playback, widget, &MapWidget::ClosePlaybackSlot);
    connect(widget, &MapWidget::updateCloseAll, this, &MapForm::OnUpdateCloseAllStatus);
    connect(btnDel, &QPushButton::clicked, widget, &MapWidget::onDel);
    connect(btnSel, QOverload<bool>::of(&QPushButton::clicked), widget, &MapWidget::OnSelect);
    connect(btnClearSel, &QPushButton::clicked, widget, &MapWidget::OnClearSel);
    connect(btnClearAlarm, &QPushButton::clicked, widget, &MapWidget::OnClearAlarm);
    connect(cbAlarm, QOverload<bool>::of(&CustomCheck::clicked), widget, &MapWidget::OnAlarmFilter);
    connect(cbVideo, QOverload<bool>::of(&CustomCheck::clicked), widget, &MapWidget::OnVideoFilter);
    connect(cbDoor, QOverload<bool>::of(&CustomCheck::clicked), widget, &MapWidget::OnDoorFilter);
    connect(widget, &MapWidget::setBtnVisible, this, &MapForm::OnSetBtnVisible);
    connect(widget, &MapWidget::setSelChecked, this, &MapForm::OnSelChecked);
    connect(widget, &MapWidget::setAlarmCheck, this, &MapForm::OnAlarmCheck);
    connect(widget, &MapWidget::setDoorCheck, this, &MapForm::OnDoorCheck);
    connect(widget, &MapWidget::setVideoCheck, this, &MapForm::OnVideoCheck);
    connect(this, &MapForm::report_event, this, &MapForm::OnReportEvent, Qt::QueuedConnection);
    connect(mapRelation, &MapRelation::sel_map, this, &MapForm::slotSelectMap);
    // The last view position is written when the page closes.
    connect(this, &MapForm::sigSaveMapZoomCenter, widget, &MapWidget::FlushMapPos);

    // Until the channel tree gives its kinds, every kind of spot is shown.
    widget->OnFilterMap();
    LoadPage();
    m_lstEventGroup = {EVENT_GROUP_EMAP, EVENT_GROUP_DEVICE};
    CServiceManager::GetInstance()->AttachServiceEvent(this, m_lstEventGroup);
}

MapForm::~MapForm()
{
    CServiceManager::GetInstance()->DetachServiceEvent(this, m_lstEventGroup);
    delete m_pModeGroup;
}

void MapForm::SetupForm()
{
    setObjectName(QStringLiteral("MapForm"));
    resize(1118, 555);
    auto* pPageLayout = new QVBoxLayout(this);
    pPageLayout->setObjectName(QStringLiteral("verticalLayout_4"));
    frame = new QFrame(this);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Plain);
    frame->setFixedHeight(32);
    auto* pTopLayout = new QHBoxLayout(frame);
    pTopLayout->setSpacing(0);
    pTopLayout->setContentsMargins(0, 0, 0, 0);
    frameMapRightTop = new QFrame(frame);
    frameMapRightTop->setFrameShape(QFrame::NoFrame);
    pTopLayout->addWidget(frameMapRightTop);
    auto* pTopInner = new QHBoxLayout(frameMapRightTop);
    pTopInner->setSpacing(0);
    pTopInner->setContentsMargins(0, 0, 0, 0);
    auto* pModeFrame = new QFrame(frameMapRightTop);
    pModeFrame->setObjectName(QStringLiteral("mapLeftTopFrame"));
    pTopInner->addWidget(pModeFrame);
    auto* pModeLayout = new QHBoxLayout(pModeFrame);
    pModeLayout->setSpacing(4);
    pModeLayout->setContentsMargins(5, 0, 0, 0);
    reviewMapBtn = new QPushButton(tr("Map"), pModeFrame);
    editMapBtn = new QPushButton(tr("Edit Map"), pModeFrame);
    for (QPushButton* pBtn : {reviewMapBtn, editMapBtn}) {
        pBtn->setMinimumWidth(79);
        pBtn->setFixedHeight(25);
        pBtn->setCheckable(true);
        pModeLayout->addWidget(pBtn);
    }
    reviewMapBtn->setObjectName(QStringLiteral("reviewMapBtn"));
    editMapBtn->setObjectName(QStringLiteral("editMapBtn"));
    pModeLayout->addItem(new QSpacerItem(100, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pPageLayout->addWidget(frame);

    auto* pSplitter = new QSplitter(Qt::Horizontal, this);
    pSplitter->setObjectName(QStringLiteral("splitter"));
    pSplitter->setFrameShape(QFrame::NoFrame);
    pSplitter->setLineWidth(0);
    pSplitter->setHandleWidth(3);
    auto* pLeftHost = new QWidget(pSplitter);
    auto* pLeftLayout = new QVBoxLayout(pLeftHost);
    pLeftLayout->setSpacing(0);
    pLeftLayout->setContentsMargins(0, 0, 0, 0);
    frameLeft = new QFrame(pLeftHost);
    frameLeft->setMinimumWidth(200);
    pLeftLayout->addWidget(frameLeft);
    auto* pLeftInner = new QVBoxLayout(frameLeft);
    pLeftInner->setSpacing(0);
    pLeftInner->setContentsMargins(1, 1, 1, 1);
    mapRelation = new MapRelation(frameLeft);
    mapRelation->setObjectName(QStringLiteral("mapRelation"));
    pLeftInner->addWidget(mapRelation);
    mapTreeWdt = new MapTreeWdt(frameLeft);
    mapTreeWdt->setObjectName(QStringLiteral("mapTreeWdt"));
    mapTreeWdt->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    pLeftInner->addWidget(mapTreeWdt);
    pSplitter->addWidget(pLeftHost);

    mapSplitterRight = new QFrame(pSplitter);
    auto* pRightLayout = new QVBoxLayout(mapSplitterRight);
    OperBtnFrame = new QFrame(mapSplitterRight);
    OperBtnFrame->setObjectName(QStringLiteral("OperBtnFrame"));
    auto* pOperLayout = new QHBoxLayout(OperBtnFrame);
    pOperLayout->setSpacing(0);
    const QMargins mDefault = pOperLayout->contentsMargins();
    pOperLayout->setContentsMargins(mDefault.left(), 2, 1, 2);
    editPanel = new QWidget(OperBtnFrame);
    editPanel->setObjectName(QStringLiteral("editPanel"));
    auto* pEditLayout = new QHBoxLayout(editPanel);
    pEditLayout->setSpacing(5);
    pEditLayout->setContentsMargins(0, 0, 0, 0);
    btnDel = iconButton(QStringLiteral("btnDel"), tr("Delete"), QStringLiteral("del"), editPanel);
    pEditLayout->addWidget(btnDel);
    pOperLayout->addWidget(editPanel);
    previewPanel = new QWidget(OperBtnFrame);
    previewPanel->setObjectName(QStringLiteral("previewPanel"));
    previewPanel->setCursor(Qt::ArrowCursor);
    auto* pPreviewLayout = new QHBoxLayout(previewPanel);
    pPreviewLayout->setSpacing(5);
    pPreviewLayout->setContentsMargins(0, 0, 0, 0);
    btnSel = iconButton(QStringLiteral("btnSel"), tr("Select"), QStringLiteral("sel"), previewPanel);
    btnSel->setCheckable(true);
    btnClearSel = iconButton(QStringLiteral("btnClearSel"), tr("Close All"), QStringLiteral("close_all"), previewPanel);
    btnClearSel->setEnabled(false);
    btnClearAlarm =
        iconButton(QStringLiteral("btnClearAlarm"), tr("Clear Alarm"), QStringLiteral("clear_alarm"), previewPanel);
    pPreviewLayout->addWidget(btnSel);
    pPreviewLayout->addWidget(btnClearSel);
    pPreviewLayout->addWidget(btnClearAlarm);
    auto* pFilterHost = new QWidget(previewPanel);
    pFilterHost->setObjectName(QStringLiteral("previewFilter_2"));
    auto* pFilterLayout = new QHBoxLayout(pFilterHost);
    pFilterLayout->setSpacing(20);
    const QMargins mFilter = pFilterLayout->contentsMargins();
    pFilterLayout->setContentsMargins(15, 7, mFilter.right(), 7);
    cbVideo = new CustomCheck(pFilterHost);
    cbVideo->setObjectName(QStringLiteral("cbVideo"));
    cbVideo->setText(tr("Video"));
    cbAlarm = new CustomCheck(pFilterHost);
    cbAlarm->setObjectName(QStringLiteral("cbAlarm"));
    cbAlarm->setText(tr("Alarm Input"));
    cbDoor = new CustomCheck(pFilterHost);
    cbDoor->setObjectName(QStringLiteral("cbDoor"));
    cbDoor->setText(tr("Door Access Control"));
    for (CustomCheck* pCheck : {cbVideo, cbAlarm, cbDoor}) {
        pCheck->setChecked(true);
        pFilterLayout->addWidget(pCheck);
    }
    pPreviewLayout->addWidget(pFilterHost);
    pOperLayout->addWidget(previewPanel);
    pOperLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pRightLayout->addWidget(OperBtnFrame);
    widget = new MapWidget(mapSplitterRight);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setCursor(Qt::OpenHandCursor);
    widget->setFrameShape(QFrame::NoFrame);
    pRightLayout->addWidget(widget);
    pSplitter->addWidget(mapSplitterRight);
    pSplitter->setStretchFactor(0, 0);
    pSplitter->setStretchFactor(1, 1);
    pPageLayout->addWidget(pSplitter);

    frameMapRightTop->setObjectName(QStringLiteral("PanelBackgroud"));
    frameLeft->setObjectName(QStringLiteral("PanelBackgroud"));
    mapSplitterRight->setObjectName(QStringLiteral("PanelBackgroud1"));
    reviewMapBtn->setObjectName(QStringLiteral("CustomTabBtn2"));
    editMapBtn->setObjectName(QStringLiteral("CustomTabBtn2"));
    UserRights::Guard(btnDel, "EmapDelHotPoints");
    UserRights::Guard(btnClearAlarm, "EmapClearAlarm");
}

void MapForm::InitPage()
{
    LoadPage();
}

void MapForm::OnPageClose()
{
    emit closeAllLiveWdt();
    emit close_playback();
    emit sigSaveMapZoomCenter();
}

void MapForm::LoadPage()
{
    emit closeAllLiveWdt();
    if (m_oEmapConfig.nMapType == 0)
        widget->ClearMap();
    const bool bView = holds(kPermView);
    const bool bEdit = holds(kPermEdit);
    reviewMapBtn->setVisible(bView);
    editMapBtn->setVisible(bEdit);
    LoadEmapConfig();
    if (bEdit) {
        editMapBtn->setChecked(true);
        editClicked();
    } else if (bView) {
        reviewMapBtn->setChecked(true);
        reviewClicked();
    }
    widget->LoadRootMap();
}

void MapForm::LoadEmapConfig()
{
    // Picture maps only: the settings are read, a geographic map is not
    // offered yet.
    m_oEmapConfig = CEmapConfigBean();
    m_oEmapConfig.nMapType = 1;
    CServiceManager::GetInstance()->EmapGetConfigure(m_oEmapConfig);
    m_oEmapConfig.nMapType = 0;
}

void MapForm::ChooseView()
{
    OperBtnFrame->show();
    widget->show();
}

void MapForm::reviewClicked()
{
    m_bReviewMode = true;
    mapTreeWdt->hide();
    widget->setAcceptDrops(false);
    widget->viewport()->setAcceptDrops(false);
    // The review check boxes decide again which spots show.
    widget->OnFilterMap();
    widget->SetReviewMode(true);
    mapRelation->SetReviewMode(true);
    if (m_bNoRootMap)
        widget->ShowMapTools(false);
    ChooseView();
    emit sigModeSwitch(true);
}

void MapForm::editClicked()
{
    m_bReviewMode = false;
    widget->setAcceptDrops(true);
    widget->viewport()->setAcceptDrops(true);
    widget->SetReviewMode(false);
    mapRelation->SetReviewMode(false);
    widget->closeAlarmDlg();
    if (m_bNoRootMap)
        widget->ShowMapTools(false);
    ChooseView();
    mapTreeWdt->show();
    emit sigModeSwitch(false);
}

void MapForm::slotSelectMap(COMMON_ID lHotzoneId)
{
    m_lCurMapId = lHotzoneId;
    ChooseView();
}

void MapForm::setBtnState(bool enabled)
{
    m_bNoRootMap = !enabled;
    // Channels are placed only once a top-level map exists.
    mapTreeWdt->SetDragEnabled(enabled);
    editMapBtn->setEnabled(enabled);
    reviewMapBtn->setEnabled(enabled);
    if (enabled)
        return;
    if (holds(kPermEdit)) {
        editMapBtn->setChecked(true);
        editClicked();
    } else {
        reviewMapBtn->setChecked(true);
        reviewClicked();
    }
}

void MapForm::Update(CEventBean* pEvent)
{
    if (!pEvent)
        return;
    switch (pEvent->nType) {
    case 57:
    case 58:
    case 62:
        break;
    case 0:  // device status
    case 33: // devices changed
    case 34: // channels changed
        if (!m_bShown)
            return;
        break;
    default:
        return;
    }
    emit report_event(*pEvent); // by value: freed with the queue if the page goes first
}

void MapForm::OnReportEvent(const CEventBean& oEvent)
{
    switch (oEvent.nType) {
    case 57:
        mapRelation->RefreshLater();
        widget->RefreshMap(oEvent.lParam1, oEvent.lParam2 != 0);
        break;
    case 58:
        widget->DelayRefreshAlarm();
        break;
    case 0:
    case 33:
    case 34:
        widget->DelayRefreshChn();
        mapRelation->RefreshLater();
        break;
    case 62:
        LoadPage();
        break;
    default:
        break;
    }
}

bool MapForm::LocateChannel(CHN_ID lChnId)
{
    CEmapPointBean oPoint;
    if (CServiceManager::GetInstance()->EmapGetRelatedPoint(lChnId, oPoint) == 0) {
        slotSelectMap(oPoint.lParentId);
        emit sel_map(oPoint.lParentId);
        emit find_point(oPoint.lId);
        return true;
    }
    PopInfo::GetInstance()->ShowMsg(
        PopMsg(1, tr("The channel is not added on any map."), QString(), -1, QString()));
    return false;
}

void MapForm::openVideoSlot(WidgetForm* pPlayWdt, QPoint p)
{
    if (!pPlayWdt)
        return;
    pPlayWdt->move(p.x() + 30, p.y() - 20);
    pPlayWdt->show();
}

void MapForm::OnSetBtnVisible(bool bVisible)
{
    editPanel->setVisible(bVisible && !m_bReviewMode);
    previewPanel->setVisible(bVisible && m_bReviewMode);
}

void MapForm::OnUpdateCloseAllStatus(bool enabled)
{
    btnClearSel->setEnabled(enabled);
}

void MapForm::OnSelChecked(bool bChecked)
{
    btnSel->setChecked(bChecked);
}

void MapForm::OnAlarmCheck(bool bChecked)
{
    cbAlarm->setChecked(bChecked);
}

void MapForm::OnDoorCheck(bool bChecked)
{
    cbDoor->setChecked(bChecked);
}

void MapForm::OnVideoCheck(bool bChecked)
{
    cbVideo->setChecked(bChecked);
}

void MapForm::showEvent(QShowEvent* event)
{
    m_bShown = true;
    widget->DelayRefreshChn();
    mapRelation->RefreshLater();
    PageForm::showEvent(event);
}

void MapForm::hideEvent(QHideEvent* event)
{
    m_bShown = false;
    PageForm::hideEvent(event);
}
