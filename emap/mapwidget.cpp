/*
 * Shows one map picture as the background of a graphics view, with an item for each of its spots
 * and zones, and keeps zoom, scroll position and eagle-eye in step. A map is opened by LoadMap,
 * RestoreMapPos and LoadHotPoints, in that order: picture and scene first, then the stored
 * position, then the items. Zoom runs through the hidden slider, whose valueChanged scales the
 * view, and position through the hidden scroll bars; both handlers store what changed and redraw
 * the eagle-eye's rectangle. m_bRestoring keeps moves made by loading from being stored, and
 * m_bSyncFromPreview and m_bPlacingPreview stop the eagle-eye's signals from feeding back into
 * itself.
 */
#include "mapwidget.h"
#include "widgets/pictures/picture_decode.h"

#include "map_live_follow.h"
#include "map_pos_saver.h"
#include "mapalarmdlg.h"
#include "mapgraphicsitem.h"
#include "mapplaybackdlg.h"
#include "mappreviewpanel.h"
#include "mapprevwdt.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "svc/servicemanager.h"
#include "widgets/pictures/mapscene.h"

#include <QCoreApplication>
#include <QCursor>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QImageReader>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QThread>
#include <QTimer>
#include <QHash>
#include <QHelpEvent>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

// A macro and not a function, so that __LINE__ gives the caller's line.
#define MAP_LOG(level, text)                                                                                   \
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), level, "mapwidget", \
                            __LINE__, (text))

namespace {

// The scale factor of one slider step. Steps multiply: 35 of them give 1.02^35, or about 2.
const double kStep = 1.02;

QString logText(const QString& str)
{
    return str;
}

} // namespace

MapWidget::MapWidget(QWidget* parent)
    : QGraphicsView(parent)
{
    m_pScene = new MapScene(nullptr);
    // The slider value that the view's transform now stands for. sliderValueChanged scales by the
    // distance from it, so the two have to start equal.
    m_dScale = kZoomOne;
    setScene(m_pScene);
    setFrameShape(QFrame::NoFrame);
    // Items set their own pen and brush: no painter state kept per item.
    setOptimizationFlags(QGraphicsView::DontSavePainterState | QGraphicsView::DontAdjustForAntialiasing);

    m_pBtnReset = new QPushButton();
    m_pBtnReset->setToolTip(tr("Reset"));
    m_pBtnReset->setObjectName(QStringLiteral("MapReset"));
    m_pSlider = new QSlider();
    // Not shown, but still the holder of the zoom: buttons, wheel and loading set its value, it
    // keeps that value within kZoomMin and kZoomMax, and valueChanged does the rest.
    m_pSlider->setVisible(false);
    m_pSlider->setCursor(Qt::ArrowCursor);
    m_pSlider->setOrientation(Qt::Vertical);
    m_pSlider->setRange(kZoomMin, kZoomMax);
    m_pSlider->setValue(kZoomOne);
    m_pSlider->setSliderPosition(kZoomOne);
    m_pSlider->setMinimumHeight(180);
    m_pBtnZoomIn = new QPushButton();
    m_pBtnZoomIn->setToolTip(tr("Zoom In"));
    m_pBtnZoomIn->setObjectName(QStringLiteral("MapZoomIn"));
    m_pBtnZoomOut = new QPushButton();
    m_pBtnZoomOut->setToolTip(tr("Zoom Out"));
    m_pBtnZoomOut->setObjectName(QStringLiteral("MapZoomOut"));
    auto* pToolLayout = new QVBoxLayout();
    pToolLayout->setSpacing(0);
    pToolLayout->addWidget(m_pBtnReset);
    pToolLayout->addWidget(m_pSlider);
    pToolLayout->addWidget(m_pBtnZoomIn);
    pToolLayout->addWidget(m_pBtnZoomOut);
    m_pToolPanel = new QWidget(this);
    m_pToolPanel->setObjectName(QStringLiteral("PanelBackgroud1"));
    m_pToolPanel->setLayout(pToolLayout);
    m_pToolPanel->adjustSize();
    m_pBtnAddMap = new QPushButton(tr("Add Map"), this);
    m_pBtnAddMap->setObjectName(QStringLiteral("MapAdd"));
    m_pBtnAddMap->setIconSize(QSize(24, 24));
    m_pBtnAddMap->setCursor(Qt::ArrowCursor);
    connect(m_pBtnAddMap, &QPushButton::clicked, this, &MapWidget::addMapBtnClick);

    setMinimumSize(600, 400);
    m_pHScrollBar = horizontalScrollBar();
    m_pVScrollBar = verticalScrollBar();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Hidden bars still carry the range and the value from which the position is stored and the
    // eagle-eye's rectangle worked out.
    m_pHScrollBar->hide();
    m_pVScrollBar->hide();

    connect(m_pBtnReset, &QPushButton::clicked, this, &MapWidget::OnReset);
    connect(m_pBtnZoomIn, &QPushButton::clicked, this, &MapWidget::OnZoomin);
    connect(m_pBtnZoomOut, &QPushButton::clicked, this, &MapWidget::OnZoomout);
    connect(m_pSlider, &QSlider::valueChanged, this, &MapWidget::sliderValueChanged);
    connect(m_pHScrollBar, &QScrollBar::valueChanged, this, &MapWidget::hScrollBarValueChanged);
    connect(m_pVScrollBar, &QScrollBar::valueChanged, this, &MapWidget::vScrollBarValueChanged);

    m_pAlarmDlg = new MapAlarmDlg(this);
    m_pAlarmDlg->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    m_pAlarmDlg->hide();
    m_bAlarmDlgPending = false;
    m_bAlarmDlgShown = false;

    // The playback dialog and the wall picker are made on their first use.

    m_pPreviewPanel = new MapPreviewPanel(this);
    connect(m_pPreviewPanel, &MapPreviewPanel::resize_signal, this, &MapWidget::resetPos);
    connect(this, &MapWidget::drawRectSig, m_pPreviewPanel->PrevWdt(), &MapPrevWdt::drawRectSlot);
    connect(m_pPreviewPanel->PrevWdt(), &MapPrevWdt::moveMapSig, this, &MapWidget::moveMapSlot);

    m_pPosSaver = new MapPosSaver(this);
    // The spots' live windows go with the view (show_video).
    m_pLiveFollow = new MapLiveFollow(this);
    connect(m_pLiveFollow, &MapLiveFollow::viewShown, this, &MapWidget::show_video);

    m_bReviewMode = false;
    ShowMapTools(false);
    m_bPreviewShown = true;
    m_bSelectMode = false;
    // These flags have no effect by themselves; OnFilterMap turns them into the list that
    // ApplyFilter uses.
    m_bAlarmFilter = m_bDoorFilter = m_bVideoFilter = true;
    m_lGisMapId = -1;
    m_oCurMap.lId = -1;
    setDragMode(QGraphicsView::ScrollHandDrag);
}

MapWidget::~MapWidget()
{
    // Watching ends first: QWidget's destructor hides a shown window after
    // this class's members are gone.
    delete m_pLiveFollow;
    // Taking the scene away empties the scroll ranges: those are no
    // positions of the operator's, and are not stored over the last one.
    m_bRestoring = true;
    m_pPosSaver->FlushAll();
    ClearItems();
    // The scroll bars move when the scene goes, and their handler reads the
    // eagle-eye: the scene goes while the eagle-eye still exists.
    setScene(nullptr);
    delete m_pAlarmDlg;
    delete m_pPlaybackDlg;
    delete m_pPreviewPanel;
    // KeepNamesClear and PlacePreview test this pointer, so a late call to them finds null and not
    // a deleted panel.
    m_pPreviewPanel = nullptr;
    delete m_pScene;
    delete m_pWallSelect;
}

int MapWidget::ZoomValue() const
{
    return m_pSlider->value();
}

MapGraphicsItem* MapWidget::ItemOf(COMMON_ID lId) const
{
    for (MapGraphicsItem* pItem : m_lstItems) {
        if (pItem->GetId() == lId)
            return pItem;
    }
    return nullptr;
}

// Finds the smallest number of steps that brings the picture inside the view, and returns it as a
// slider value below kZoomOne. A 1200 x 400 picture in a 600 x 400 view has r = 2; 1.02^35 is just
// under 2, so n is 36, the factor about 2.04 and the result kZoomOne - 36. A picture smaller than
// the view takes nMinSteps, so it is not enlarged. pFactor, when given, receives the divisor for
// the picture's fitted size.
int MapWidget::FitZoomOf(double dPicW, double dPicH, int nViewW, int nViewH, int nMinSteps, double* pFactor)
{
    const double r = std::max(dPicW / std::max(1, nViewW), dPicH / std::max(1, nViewH));
    int n = 0;
    double dFactor = 1.0;
    while (n < nMinSteps || dFactor < r) {
        dFactor *= kStep;
        ++n;
        // Bounds the loop for any ratio; the factor is then about 1e86, still a finite double.
        if (n > 10000)
            break;
    }
    if (pFactor)
        *pFactor = dFactor;
    return kZoomOne - n;
}

void MapWidget::ClearItems()
{
    QList<MapGraphicsItem*> lst;
    // The member list is emptied before the first delete, so code that runs over m_lstItems while
    // items go away meets no deleted one.
    lst.swap(m_lstItems);
    for (MapGraphicsItem* pItem : lst) {
        m_pScene->removeItem(pItem);
        delete pItem;
    }
    m_pScene->clear();
}

bool MapWidget::LoadRootMap()
{
    std::list<CEmapPointBean> lstMaps;
    CServiceManager::GetInstance()->EmapGetHotZone(0, lstMaps);
    if (lstMaps.empty()) {
        ClearMap();
        emit root_map_exist(false);
        return false;
    }
    // The geographic map when enabled, else the first map with a picture.
    COMMON_ID lId = m_lGisMapId;
    if (lId == -1) {
        // For a map, lLinkId is the id of its picture; 0 marks the geographic map, which has none.
        auto it = std::find_if(lstMaps.begin(), lstMaps.end(), [](const CEmapPointBean& o) { return o.lLinkId != 0; });
        if (it == lstMaps.end()) {
            ClearMap();
            emit root_map_exist(false);
            return false;
        }
        lId = it->lId;
    }
    if (lId == -1) {
        MAP_LOG(3, "Invalid main map");
        return false;
    }
    if (LoadMap(lId, true)) {
        // The stored position goes in before the items are made, and needs the scene rectangle
        // that LoadMap has set.
        RestoreMapPos();
        emit root_map_exist(true);
        LoadHotPoints();
        return true;
    }
    emit root_map_exist(false);
    return false;
}

// Uses the first top-level map without a picture, or adds one under strName. On failure the id
// stays -1, which keeps LoadMap and LoadHotPoints on their picture path.
COMMON_ID MapWidget::InitGisMap(const QString& strName)
{
    m_lGisMapId = -1;
    std::list<CEmapPointBean> lstMaps;
    CServiceManager::GetInstance()->EmapGetHotZone(0, lstMaps);
    for (const CEmapPointBean& o : lstMaps) {
        if (o.bMap && o.lLinkId == 0) {
            m_lGisMapId = o.lId;
            return m_lGisMapId;
        }
    }
    CEmapPointBean oNew;
    oNew.bMap = 1;
    oNew.lParentId = 0;
    oNew.lLinkId = 0;
    oNew.strName = strName.toStdString();
    const int nRet = CServiceManager::GetInstance()->EmapAddElement(oNew);
    // The call has to succeed and also fill in a positive id.
    if (nRet != 0 || oNew.lId <= 0) {
        MAP_LOG(3, logText(QStringLiteral("Init gis map failed [%1]").arg(nRet)));
        return -1;
    }
    m_lGisMapId = oNew.lId;
    return m_lGisMapId;
}

bool MapWidget::LoadGisMap()
{
    CEmapBean oMap;
    if (CServiceManager::GetInstance()->EmapGetElement(m_lGisMapId, oMap) != 0)
        return false;
    // The position of the map shown until now is written before its record is replaced.
    if (m_oCurMap.lId != -1)
        m_pPosSaver->Flush(m_oCurMap.lId);
    m_oCurMap = oMap;
    ClearItems();
    closeAlarmDlg();
    // the web view draws the geographic map's elements
    emit sigClearGisPoints();
    for (CEmapPointBean& oPoint : m_oCurMap.lstPoints)
        emit sigAddHotspotGis(oPoint);
    emit sigGisPointsLoaded();
    emit current_map(m_oCurMap);
    return true;
}

// Returns false while the earlier map's record is still in place: when the element, its picture
// record, the file or the image cannot be read. If the second read of the record fails, the view
// is cleared and the result is true. The first read is there for the picture's id; the second
// comes after the flush and so brings the position just written.
bool MapWidget::LoadMap(COMMON_ID lMapId, bool bFit)
{
    if (m_lGisMapId != -1 && lMapId == m_lGisMapId)
        return LoadGisMap();
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CEmapPointBean oElement;
    if (pSvc->EmapGetElement(lMapId, oElement) != 0)
        return false;
    CEmapPic oPic;
    if (pSvc->PicGetElement(oElement.lLinkId, oPic) != 0)
        return false;
    // Pending positions are written before a map record is read again: the
    // shown map's before another takes its place, the map's own before it
    // reloads.
    if (m_oCurMap.lId != -1)
        m_pPosSaver->Flush(m_oCurMap.lId);
    m_pPosSaver->Flush(lMapId);
    ShowMapTools(true);
    // The same map with the same picture keeps its decoded pixmap and its thumbnail, so a refresh
    // decodes nothing.
    const bool bSamePicture = lMapId == m_oCurMap.lId && oPic.lId == m_oCurMap.lPicId && !m_pixmap.isNull();
    if (!bSamePicture) {
        if (!QFileInfo(oPic.strPath).isFile()) {
            MAP_LOG(4, logText(QStringLiteral("Emap pic [%1][%2] not exist (fileName: %3, LocalFileName: %4)")
                                   .arg(oPic.strName)
                                   .arg(oPic.lId)
                                   .arg(oPic.strLitPicName, oPic.strPath)));
            return false;
        }
        QPixmap pix = FilePixmap(oPic.strPath);
        if (pix.isNull()) {
            // m_oCurMap has not been replaced yet, so receivers are told again of the map that
            // stays shown.
            emit current_map(m_oCurMap);
            PopInfo::GetInstance()->ShowMsg(
                PopMsg(PopMsg::Kind::Failure, tr("Failed to load the image: %1.").arg(oPic.strPath), QString(), -1, QString()));
            MAP_LOG(4, logText(QStringLiteral("Load emap pic [%1][%2] failed (path: %3)")
                                   .arg(oPic.strName)
                                   .arg(oPic.lId)
                                   .arg(oPic.strPath)));
            return false;
        }
        m_pixmap = pix;
    }
    CEmapBean oMap;
    if (pSvc->EmapGetElement(lMapId, oMap) != 0) {
        ClearMap();
        return true;
    }
    m_oCurMap = oMap;
    // The new scene rectangle, the scaling and the fit below move the slider and the scroll bars.
    // While this is set, those moves are not stored over the position just read.
    m_bRestoring = true;
    ClearItems();

    const double W = m_pixmap.width();
    const double H = m_pixmap.height();
    m_dPicWidth = W;
    m_dPicHeight = H;
    double dFactor = 1.0;
    m_nFitZoom = FitZoomOf(W, H, width(), height(), 0, &dFactor);
    // The width the picture takes on screen at the fit zoom; UpdatePreviewRect multiplies it by
    // the zoom beyond the fit.
    m_dFitWidth = W / dFactor;
    m_dFitHeight = H / dFactor;

    // The picture's centre is the scene's origin: a 1000 x 600 picture spans -500 to 500 and -300
    // to 300. The items' stored positions are in these coordinates.
    m_pScene->setSceneRect(-W / 2, -H / 2, W, H);
    setScene(m_pScene);
    setCacheMode(QGraphicsView::CacheBackground);
    m_bSyncFromPreview = false;
    // A factor too small to see, but a changed transform makes the view work out its scroll ranges
    // again.
    scale(1.000001, 1.000001);
    // Has to come before the rectangle is drawn, because UpdatePreviewRect measures in thumbnail
    // sizes.
    if (!bSamePicture)
        CreateThumbnail();
    if (bFit) {
        OnReset();
        m_pPreviewPanel->ShowPreview(m_bPreviewShown);
        m_bRefitPending = false;
    } else {
        UpdatePreviewRect();
        if (m_pPreviewPanel->isVisible())
            m_pPreviewPanel->ShowPreview(m_bPreviewShown);
    }
    m_bRestoring = false;
    closeAlarmDlg();
    resetCachedContent();
    emit current_map(m_oCurMap);
    return true;
}

void MapWidget::RestoreMapPos()
{
    // A map whose position was never stored keeps its fit.
    if (m_oCurMap.lId == -1 || m_oCurMap.nZoom < kZoomMin) {
        m_bRefitPending = true;
        return;
    }
    // Zoom goes first because it sets the scroll bars' ranges: a stored position of 800 would be
    // cut to 300 if the bar still ended there. The flag keeps the scrolling caused by the zoom
    // from overwriting nPosX and nPosY. It is cleared before the bars are set, so that their
    // handlers redraw the eagle-eye; a value equal to the stored one is not saved again.
    m_bRestoring = true;
    m_pSlider->setValue(m_oCurMap.nZoom);
    m_bRestoring = false;
    m_pHScrollBar->setValue(m_oCurMap.nPosX);
    m_pVScrollBar->setValue(m_oCurMap.nPosY);
    m_dScale = m_pSlider->value();
    // Asks the next resetPos to work out the fit again for the view's size at that time.
    m_bRefitPending = true;
}

void MapWidget::ClearMap()
{
    if (m_oCurMap.lId != -1)
        m_pPosSaver->Flush(m_oCurMap.lId);
    ClearItems();
    // With the id back at -1 the scroll and zoom handlers store nothing while the scene is reset
    // below.
    m_oCurMap = CEmapBean();
    m_oCurMap.lId = -1;
    // The picture is painted white and keeps its size, which the scene rectangle below still
    // takes. A null pixmap has size 0, for which FitZoomOf gives no steps and a factor of 1.
    if (!m_pixmap.isNull())
        m_pixmap.fill(Qt::white);
    const double W = m_pixmap.width();
    const double H = m_pixmap.height();
    m_dPicWidth = W;
    m_dPicHeight = H;
    double dFactor = 1.0;
    m_nFitZoom = FitZoomOf(W, H, width(), height(), 0, &dFactor);
    m_dFitWidth = W / dFactor;
    m_dFitHeight = H / dFactor;
    m_pScene->setSceneRect(-W / 2, -H / 2, W, H);
    setScene(m_pScene);
    scale(1.0001, 1.0001);
    setCacheMode(QGraphicsView::CacheBackground);
    resetCachedContent();
    ShowMapTools(false);
}

// The Add Map button and the map tools exclude each other; in review mode the button stays away
// even without a map. Hiding the eagle-eye folds it, but m_bPreviewShown keeps the operator's
// choice for its return.
void MapWidget::ShowMapTools(bool bShow)
{
    m_pBtnAddMap->setVisible(!bShow && !m_bReviewMode);
    m_pToolPanel->setVisible(bShow);
    m_pPreviewPanel->setVisible(bShow);
    emit setBtnVisible(bShow);
}

void MapWidget::SavePos()
{
    // Goes in under the map's id, so that Flush can write out a single map's position before its
    // record is read again.
    m_pPosSaver->Store(m_oCurMap.lId, m_oCurMap.nPosX, m_oCurMap.nPosY, m_oCurMap.nZoom);
}

void MapWidget::FlushMapPos()
{
    m_pPosSaver->FlushAll();
}

void MapWidget::sliderValueChanged(int nSliderValue)
{
    // Scales by the difference from the value already applied: from 110 to 100 the factor is
    // 1.02^-10, about 0.82. m_dScale is updated right after, or the next change would count these
    // steps twice.
    const double dFactor = std::pow(kStep, nSliderValue - m_dScale);
    scale(dFactor, dFactor);
    m_dScale = nSliderValue;
    if (m_oCurMap.lId != -1) {
        // While a map loads, its saved zoom stays as read.
        if (!m_bRestoring && m_oCurMap.nZoom != nSliderValue) {
            m_oCurMap.nZoom = nSliderValue;
            SavePos();
        }
        UpdatePreviewRect();
    }
    // One fit for a run of zoom steps.
    DelayFitNames();
}

void MapWidget::OnZoomin()
{
    m_pSlider->setValue(m_pSlider->value() + kZoomStep);
}

void MapWidget::OnZoomout()
{
    m_pSlider->setValue(m_pSlider->value() - kZoomStep);
}

void MapWidget::wheelEvent(QWheelEvent* event)
{
    // A usual wheel notch reports 120, which makes 12 steps or a factor of about 1.27. Deltas
    // under 10 round to 0 and change nothing. The base class is not called, so the wheel does not
    // scroll as well.
    m_pSlider->setValue(m_pSlider->value() + event->angleDelta().y() / 10);
    event->accept();
}

void MapWidget::OnReset()
{
    const double W = m_pixmap.width();
    const double H = m_pixmap.height();
    // A minimum of one step puts even a small picture one step below kZoomOne.
    m_nFitZoom = FitZoomOf(W, H, width(), height(), 1);
    m_pScene->setSceneRect(-W / 2, -H / 2, W, H);
    setScene(m_pScene);
    setCacheMode(QGraphicsView::CacheBackground);
    m_pSlider->setValue(m_nFitZoom);
}

void MapWidget::hScrollBarValueChanged(int hVar)
{
    if (m_bRestoring)
        return;
    if (m_oCurMap.lId == -1) {
        MAP_LOG(3, logText(QStringLiteral("Invalid hot point [%1]").arg(QString::fromStdString(m_oCurMap.strName))));
        return;
    }
    // Setting a bar to the stored value, as RestoreMapPos does, changes nothing and is not written
    // back.
    if (hVar != m_oCurMap.nPosX) {
        m_oCurMap.nPosX = hVar;
        SavePos();
    }
    UpdatePreviewRect();
}

void MapWidget::vScrollBarValueChanged(int vVar)
{
    if (m_bRestoring || m_oCurMap.lId == -1)
        return;
    if (vVar != m_oCurMap.nPosY) {
        m_oCurMap.nPosY = vVar;
        SavePos();
    }
    UpdatePreviewRect();
}

void MapWidget::CreateThumbnail()
{
    const double W = m_dPicWidth;
    const double H = m_dPicHeight;
    if (W <= 0 || H <= 0) {
        m_dThumbWidth = m_dThumbHeight = 0;
        m_pPreviewPanel->PrevWdt()->SetPixmap(QPixmap());
        m_pPreviewPanel->PrevWdt()->SetPicSize(0, 0);
        return;
    }
    // The side that fills its box first sets the scale: 1000 x 500 gives 3.57 against 2.38 and
    // becomes 280 x 140, while 500 x 1000 becomes 105 x 210. The check for an empty picture above
    // keeps the divisions from meeting 0.
    if (W / MapPrevWdt::kBoxWidth > H / MapPrevWdt::kBoxHeight) {
        m_dThumbWidth = MapPrevWdt::kBoxWidth;
        m_dThumbHeight = H * MapPrevWdt::kBoxWidth / W;
    } else {
        m_dThumbHeight = MapPrevWdt::kBoxHeight;
        m_dThumbWidth = W * MapPrevWdt::kBoxHeight / H;
    }
    const QPixmap pixThumb =
        m_pixmap.scaled(int(m_dThumbWidth), int(m_dThumbHeight), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    m_pPreviewPanel->PrevWdt()->SetPixmap(pixThumb);
    m_pPreviewPanel->PrevWdt()->SetPicSize(m_dThumbWidth, m_dThumbHeight);
}

// Works out which part of the thumbnail is in view. If the picture is 1200 wide on screen, the
// view 600 and the thumbnail 280, the rectangle is 600 * 280 / 1200 = 140 wide, and a bar halfway
// along its range puts it (280 - 140) / 2 = 70 from the thumbnail's left. At the fit zoom or
// below, it covers the whole thumbnail.
void MapWidget::UpdatePreviewRect()
{
    // During a drag the rectangle is already where the operator has put it, and scroll values
    // rounded to whole numbers would push it about.
    if (m_bSyncFromPreview)
        return;
    // The thumbnail is centred in its box, so positions start at its margin: a width of 105 gives
    // (280 - 105) / 2 = 87.5.
    double x0 = (MapPrevWdt::kBoxWidth - m_dThumbWidth) / 2;
    double y0 = (MapPrevWdt::kBoxHeight - m_dThumbHeight) / 2;
    if (m_dScale > m_nFitZoom && m_dFitWidth > 0 && m_dFitHeight > 0) {
        const double a = std::pow(kStep, m_dScale - m_nFitZoom);
        const double w = width() * m_dThumbWidth / (a * m_dFitWidth);
        const double h = height() * m_dThumbHeight / (a * m_dFitHeight);
        if (m_pHScrollBar->maximum() > m_pHScrollBar->minimum())
            x0 += (m_dThumbWidth - w) * (m_pHScrollBar->value() - m_pHScrollBar->minimum())
                  / (m_pHScrollBar->maximum() - m_pHScrollBar->minimum());
        if (m_pVScrollBar->maximum() > m_pVScrollBar->minimum())
            y0 += (m_dThumbHeight - h) * (m_pVScrollBar->value() - m_pVScrollBar->minimum())
                  / (m_pVScrollBar->maximum() - m_pVScrollBar->minimum());
        emit drawRectSig(x0, y0, w, h);
    } else {
        emit drawRectSig(x0, y0, m_dThumbWidth, m_dThumbHeight);
    }
    KeepNamesClear();
}

// A name that the eagle-eye would cover goes above its icon.
void MapWidget::KeepNamesClear()
{
    // The eagle-eye may change its corner first; the names are then tested against its final
    // place.
    PlacePreview();
    QRectF rcEye;
    if (m_pPreviewPanel && m_pPreviewPanel->isVisible())
        rcEye = QRectF(viewport()->mapFrom(this, m_pPreviewPanel->pos()), m_pPreviewPanel->size());
    for (MapGraphicsItem* pItem : qAsConst(m_lstItems)) {
        if (!pItem->isVisible())
            continue;
        const QPointF pt = mapFromScene(pItem->scenePos());
        // The plate is tested in its place under the icon, wherever the name is now. Testing the
        // current place would send a name back down as soon as it had moved up. With the eagle-eye
        // hidden, rcEye is null and names go below.
        pItem->SetNameAbove(!rcEye.isNull() && rcEye.intersects(pItem->NamePlateRect(false).translated(pt)));
    }
}

void MapWidget::PlacePreview()
{
    // Not while the operator drags the eagle-eye's rectangle, nor from the
    // folding it causes here.
    if (!m_pPreviewPanel || m_bPlacingPreview || m_bSyncFromPreview)
        return;
    // ShowPreview below comes back here through resize_signal, resetPos and KeepNamesClear; the
    // flag ends that round and tells resetPos that this fold is not the operator's choice.
    m_bPlacingPreview = true;
    QList<QRectF> lstSpots; // in the view's coordinates
    if (m_pPreviewPanel->isVisible()) {
        const QPointF ptViewport = viewport()->pos();
        for (MapGraphicsItem* pItem : qAsConst(m_lstItems)) {
            if (pItem->isVisible())
                lstSpots << pItem->SpotRect().translated(QPointF(mapFromScene(pItem->scenePos())) + ptViewport);
        }
    }
    const QRect rcTools = m_pToolPanel->isVisible() ? m_pToolPanel->geometry() : QRect();
    // The first free corner for a panel of that size; false when none is.
    const auto freeCorner = [&](const QSize& sz, QPoint& ptCorner) {
        // Tried in this order: bottom right, bottom left, top right, top left. In an 800 x 600
        // view the expanded panel's first place is 508, 390.
        const QPoint arrCorners[] = {{width() - sz.width(), height() - sz.height()},
                                     {0, height() - sz.height()},
                                     {width() - sz.width(), 0},
                                     {0, 0}};
        for (const QPoint& pt : arrCorners) {
            const QRect rc(pt, sz);
            if (rc.intersects(rcTools))
                continue;
            if (std::none_of(lstSpots.cbegin(), lstSpots.cend(), [&rc](const QRectF& r) { return r.intersects(rc); })) {
                ptCorner = pt;
                return true;
            }
        }
        ptCorner = arrCorners[0];
        return false;
    };
    const QSize szShown(MapPreviewPanel::kShownWidth, MapPreviewPanel::kHeight);
    const QSize szFolded(MapPreviewPanel::kFoldedWidth, MapPreviewPanel::kHeight);
    QPoint pt;
    // The expanded size is tried only if the operator has not folded the panel. If it fits no
    // corner, the folded size is tried, and if that fits none either, pt is the bottom right
    // corner.
    const bool bShow = m_pPreviewPanel->isVisible() && m_bPreviewShown && freeCorner(szShown, pt);
    if (!bShow)
        freeCorner(szFolded, pt);
    if (m_pPreviewPanel->isVisible() && bShow != m_pPreviewPanel->IsPreviewShown())
        m_pPreviewPanel->ShowPreview(bShow);
    // Comes after ShowPreview, because resetPos, run by its signal, has just put the panel in the
    // bottom right corner.
    m_pPreviewPanel->move(pt);
    m_bPlacingPreview = false;
}

// Gives each visible name the width that its neighbours leave free. Spots are sorted by x and
// spread over rows 16 pixels high, so each name is compared with the spots near it and not with
// the whole map. A name that has enough room on both sides gets no limit.
void MapWidget::FitNames()
{
    struct Spot
    {
        MapGraphicsItem* pItem;
        double dX;      // the icon's centre
        double dY;
        double dHalf;   // half the whole name's plate
        QRectF rcPlate; // the whole name's plate under the icon
        QRectF rcIcon;
    };
    const double kGap = 4;
    const double kRow = 16;
    const int kNoLimit = 1 << 16; // wider than any name
    QVector<Spot> vec;
    vec.reserve(m_lstItems.size());
    double dMaxHalf = 0;
    double dUp = 0;   // from a spot's centre up to its top
    double dDown = 0; // and down to its plate's bottom
    for (MapGraphicsItem* pItem : qAsConst(m_lstItems)) {
        if (!pItem->isVisible())
            continue;
        // Pixels without the scroll offset, as only distances count here. That is why scrolling
        // calls for no new fit.
        const QPointF pt = transform().map(pItem->scenePos());
        const QRectF rcIcon = pItem->SpotRect().translated(pt);
        const QRectF rcPlate = pItem->WholeNamePlateRect().translated(pt);
        const QPointF c = rcIcon.center();
        vec.push_back({pItem, c.x(), c.y(), rcPlate.width() / 2, rcPlate, rcIcon});
        dMaxHalf = std::max({dMaxHalf, rcPlate.width() / 2, rcIcon.width() / 2});
        dUp = std::max(dUp, c.y() - std::min(rcIcon.top(), rcPlate.isNull() ? rcIcon.top() : rcPlate.top()));
        dDown = std::max(dDown, std::max(rcIcon.bottom(), rcPlate.bottom()) - c.y());
    }
    // The spots by rows of their centres, each row from left to right.
    std::sort(vec.begin(), vec.end(), [](const Spot& a, const Spot& b) { return a.dX < b.dX; });
    QHash<int, QVector<int>> hashRows;
    // Filled in the sorted order, so each row runs from left to right, as the lower_bound below
    // requires. floor keeps centres just above zero's line apart: y = -8 falls in row -1, where a
    // plain cast would give 0.
    for (int i = 0; i < vec.size(); ++i)
        hashRows[int(std::floor(vec[i].dY / kRow))].push_back(i);
    const auto across = [](const QRectF& a, const QRectF& b) { return a.top() < b.bottom() && b.top() < a.bottom(); };
    for (const Spot& me : qAsConst(vec)) {
        if (me.rcPlate.isNull())
            continue;
        double dHalf = me.dHalf;
        // Only spots this near can stand in the way of the name.
        const double dReach = me.dHalf + dMaxHalf + kGap;
        // A spot reaches at most dUp above its centre and dDown below it, so one that touches this
        // plate has its centre between top - dDown and bottom + dUp. With top 20, bottom 34, dDown
        // 26 and dUp 12 that is -6 to 46, or rows -1 to 2.
        const int nFirst = int(std::floor((me.rcPlate.top() - dDown) / kRow));
        const int nLast = int(std::floor((me.rcPlate.bottom() + dUp) / kRow));
        for (int nRow = nFirst; nRow <= nLast; ++nRow) {
            auto it = hashRows.constFind(nRow);
            if (it == hashRows.constEnd())
                continue;
            const QVector<int>& row = *it;
            auto j = std::lower_bound(row.cbegin(), row.cend(), me.dX - dReach,
                                      [&vec](int n, double d) { return vec[n].dX < d; });
            for (; j != row.cend() && vec[*j].dX < me.dX + dReach; ++j) {
                const Spot& other = vec[*j];
                if (other.pItem == me.pItem)
                    continue;
                const double dx = std::abs(other.dX - me.dX);
                // Two names in one line share what lies between them.
                if (!other.rcPlate.isNull() && across(me.rcPlate, other.rcPlate))
                    dHalf = std::min(dHalf, std::max(dx / 2, dx - other.dHalf) - kGap / 2);
                if (across(me.rcPlate, other.rcIcon))
                    dHalf = std::min(dHalf, dx - other.rcIcon.width() / 2 - kGap);
            }
        }
        // (less the plate's margins; no limit where the whole name fits)
        me.pItem->SetNameRoom(dHalf >= me.dHalf ? kNoLimit : int(std::floor(2 * dHalf)) - 6);
    }
}

void MapWidget::DelayFitNames()
{
    if (m_bFitNamesPending)
        return;
    m_bFitNamesPending = true;
    QTimer::singleShot(kFitNamesMs, this, [this] {
        // Cleared before the work, so that a change from here on can ask for another fit.
        // KeepNamesClear follows FitNames so that it tests the names with their new room.
        m_bFitNamesPending = false;
        FitNames();
        KeepNamesClear();
    });
}

bool MapWidget::viewportEvent(QEvent* event)
{
    // The whole name over the spot's icon and over its name.
    if (event->type() == QEvent::ToolTip) {
        auto* pHelp = static_cast<QHelpEvent*>(event);
        // Runs from the highest element id down, so where two spots overlap the higher id gives
        // the text.
        for (auto it = m_lstItems.crbegin(); it != m_lstItems.crend(); ++it) {
            MapGraphicsItem* pItem = *it;
            if (!pItem->isVisible())
                continue;
            // The items' rectangles are view pixels around the item's position, so the mouse point
            // is made relative to that.
            const QPointF pt = QPointF(pHelp->pos()) - QPointF(mapFromScene(pItem->scenePos()));
            if (pItem->SpotRect().contains(pt) || pItem->NamePlateRect(pItem->IsNameAbove()).contains(pt)) {
                QToolTip::showText(pHelp->globalPos(), pItem->toolTip(), viewport());
                return true;
            }
        }
    }
    return QGraphicsView::viewportEvent(event);
}

void MapWidget::scrollContentsBy(int dx, int dy)
{
    // The base class scrolls first; only then does mapFromScene give the new places of the names.
    QGraphicsView::scrollContentsBy(dx, dy);
    KeepNamesClear();
}

// The reverse of UpdatePreviewRect. With a thumbnail 280 wide, a rectangle of 140 at 70 and a bar
// from -600 to 0, the bar goes to -600 + 600 * 70 / 140 = -300. The bars' handlers still store the
// position.
void MapWidget::moveMapSlot(double startX, double startY, double dWidth, double dHeight)
{
    m_bSyncFromPreview = true;
    int nH = 0;
    // A rectangle as wide as the thumbnail has no way to travel, and the division would be by 0.
    if (m_dThumbWidth - dWidth != 0.0)
        nH = int(m_pHScrollBar->minimum()
                 + (m_pHScrollBar->maximum() - m_pHScrollBar->minimum()) * startX / (m_dThumbWidth - dWidth));
    int nV = 0;
    if (m_dThumbHeight - dHeight != 0.0)
        nV = int(m_pVScrollBar->minimum()
                 + (m_pVScrollBar->maximum() - m_pVScrollBar->minimum()) * startY / (m_dThumbHeight - dHeight));
    m_pHScrollBar->setValue(nH);
    m_pVScrollBar->setValue(nV);
    m_bSyncFromPreview = false;
}

void MapWidget::resetPos(int w, int h, bool isShow)
{
    if (w == 0 || h == 0) {
        w = m_pPreviewPanel->width();
        h = m_pPreviewPanel->height();
    }
    // The view may have changed its size since the map was loaded, so a pending fit is worked out
    // here, once.
    if (m_bRefitPending) {
        double dFactor = 1.0;
        m_nFitZoom = FitZoomOf(m_dPicWidth, m_dPicHeight, width(), height(), 0, &dFactor);
        m_dFitWidth = m_dPicWidth / dFactor;
        m_dFitHeight = m_dPicHeight / dFactor;
        UpdatePreviewRect();
    }
    m_bRefitPending = false;
    m_pPreviewPanel->move(width() - w, height() - h);
    // the operator's choice, not a fold for want of room
    if (m_pPreviewPanel->isVisible() && !m_bPlacingPreview)
        m_bPreviewShown = isShow;
    KeepNamesClear();
}

void MapWidget::resizeEvent(QResizeEvent* event)
{
    // A starting place; UpdatePreviewRect leads to PlacePreview, which may choose another corner.
    // The fit zoom is not worked out again here.
    m_pPreviewPanel->move(width() - m_pPreviewPanel->width(), height() - m_pPreviewPanel->height());
    m_pToolPanel->move(0, 40);
    m_pBtnAddMap->adjustSize();
    m_pBtnAddMap->move(width() / 2 - m_pBtnAddMap->width() / 2, (height() - m_pBtnAddMap->height()) / 2);
    UpdatePreviewRect();
    QGraphicsView::resizeEvent(event);
}

// Undoes the fold that hiding the panel caused, as showEvent needs when the page comes back.
void MapWidget::RestorePreviewState()
{
    if (m_pPreviewPanel->isVisible())
        m_pPreviewPanel->ShowPreview(m_bPreviewShown);
}

void MapWidget::drawBackground(QPainter* painter, const QRectF& rect)
{
    if (m_pixmap.isNull())
        return;
    const QRectF rcScene = sceneRect();
    // An odd width gives a half pixel: 1001 starts at -500.5, which becomes -501. Whole numbers
    // let the exposed part match the picture's pixels one to one, and the rounding outwards below
    // cannot leave the picture.
    const QPointF ptOrigin(std::floor(rcScene.left()), std::floor(rcScene.top()));
    // Only the exposed part of the picture is drawn; the result is the
    // whole picture at the scene's top-left corner.
    const QRectF rcPic(ptOrigin, QSizeF(m_pixmap.size()));
    const QRectF rcTarget = rect.intersected(rcPic).toAlignedRect();
    if (rcTarget.isEmpty())
        return;
    painter->drawPixmap(rcTarget, m_pixmap, rcTarget.translated(-ptOrigin));
}

void MapWidget::LoadHotPoints()
{
    // LoadGisMap has already sent this map's points out by signal, so no items are made.
    if (m_lGisMapId != -1 && m_oCurMap.lId == m_lGisMapId)
        return;
    // Makes a repeated call replace the items and not double them.
    ClearItems();
    if (m_oCurMap.lId == -1) {
        MAP_LOG(3, logText(QStringLiteral("Invalid hot point [%1]").arg(QString::fromStdString(m_oCurMap.strName))));
        return;
    }
    // An element may be shown when it is a zone or its channel exists (the
    // service's EmapCheckLinkChannel); the spot's item reads its channel
    // anyway, so that read answers it instead of a second call per spot.
    for (CEmapPointBean& oPoint : m_oCurMap.lstPoints)
        AddGraphicsItem(oPoint);
    ApplyFilter();
}

void MapWidget::AddGraphicsItem(CEmapPointBean& oPoint)
{
    auto* pItem = new MapGraphicsItem(oPoint);
    if (!pItem->IsMap() && pItem->GetChnType() == MapGraphicsItem::kNoChannel) {
        delete pItem; // its channel is gone
        return;
    }
    pItem->setPos(oPoint.dPosX, oPoint.dPosY);
    pItem->SetMapView(this);
    pItem->setReviewMode(m_bReviewMode);
    ConnectItem(pItem);
    // From here the scene holds the item too, so ClearItems takes it from both the scene and
    // m_lstItems.
    m_pScene->addItem(pItem);
    // Kept in ascending element id order.
    auto it = std::upper_bound(m_lstItems.begin(), m_lstItems.end(), pItem,
                               [](const MapGraphicsItem* a, const MapGraphicsItem* b) { return a->GetId() < b->GetId(); });
    m_lstItems.insert(it, pItem);
    connect(pItem, &MapGraphicsItem::wdtStatusChanged, this, &MapWidget::OnUpdateCloseAll);
}

// Zones get the edit and selection signals and the one that opens their map; the alarm, video and
// wall signals are for spots. Since the last connection is not a unique one, a second call for the
// same spot would make showVideoSlot run twice.
void MapWidget::ConnectItem(MapGraphicsItem* pItem)
{
    if (!pItem) {
        MAP_LOG(4, "grapItem is null");
        return;
    }
    connect(pItem, &MapGraphicsItem::deleteItemSelf, this, &MapWidget::onDelGrapItem, Qt::UniqueConnection);
    connect(pItem, &MapGraphicsItem::editItemSelf, this, &MapWidget::onEditGrapItem, Qt::UniqueConnection);
    connect(pItem, &MapGraphicsItem::selectOne, this, &MapWidget::selectOneSlot, Qt::UniqueConnection);
    if (pItem->IsMap()) {
        // Queued: the new map deletes the item whose double click asked for it.
        connect(pItem, &MapGraphicsItem::backToSlefMap, this, &MapWidget::goToSelfMap,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
        return;
    }
    connect(pItem, &MapGraphicsItem::closeAlarmSig, this, &MapWidget::closeAlarmDlg, Qt::UniqueConnection);
    connect(pItem, &MapGraphicsItem::openVideo, this, &MapWidget::openVideoSlot, Qt::UniqueConnection);
    connect(pItem, &MapGraphicsItem::showAlarmDlgSig, this, &MapWidget::showAlarmDlg, Qt::UniqueConnection);
    connect(pItem, &MapGraphicsItem::clearAlarmSig, this, &MapWidget::clearAlarmSlot, Qt::UniqueConnection);
    connect(pItem, &MapGraphicsItem::playbackSig, this, &MapWidget::playbackVideo, Qt::UniqueConnection);
    connect(pItem, &MapGraphicsItem::sig_playLiveToTVWall, this, &MapWidget::slot_playLiveToTVWall,
            Qt::UniqueConnection);
    // The item is new: a unique connection would search the view's list.
    connect(this, &MapWidget::show_video, pItem, &MapGraphicsItem::showVideoSlot);
}

// Opens the map without a fit, so one with no stored position keeps the present zoom. If LoadMap
// fails early, m_oCurMap is still the earlier map, and the two calls after it restore that one.
void MapWidget::goToSelfMap(COMMON_ID lHotzoneId)
{
    LoadMap(lHotzoneId, false);
    RestoreMapPos();
    LoadHotPoints();
}

void MapWidget::backParentMapSlot(COMMON_ID mapId)
{
    goToSelfMap(mapId);
}

// Id 0 loads the root map. A map other than the one shown is ignored unless bReload is set, which
// also makes LoadMap fit the picture.
void MapWidget::RefreshMap(COMMON_ID lMapId, bool bReload)
{
    if (lMapId == 0) {
        LoadRootMap();
        return;
    }
    if (lMapId != m_oCurMap.lId && !bReload)
        return;
    // Ids and not pointers, since loading deletes the items and makes new ones.
    QList<COMMON_ID> lstSelected;
    for (MapGraphicsItem* pItem : qAsConst(m_lstItems)) {
        if (pItem->isSelected())
            lstSelected << pItem->GetId();
    }
    LoadMap(lMapId, bReload);
    RestoreMapPos();
    LoadHotPoints();
    for (MapGraphicsItem* pItem : qAsConst(m_lstItems)) {
        if (lstSelected.contains(pItem->GetId()))
            pItem->setSelected(true);
    }
}

void MapWidget::OnFilterMap()
{
    m_lstFilterTypes.clear();
    if (m_bAlarmFilter)
        m_lstFilterTypes << CHN_TYPE_ALARM_IN << CHN_TYPE_ALARM_POINT;
    if (m_bDoorFilter)
        m_lstFilterTypes << CHN_TYPE_DOOR;
    if (m_bVideoFilter)
        m_lstFilterTypes << CHN_TYPE_VIDEO;
    ApplyFilter();
}

void MapWidget::OnFilterMap(QList<CHN_TYPE_E>& lstTypes)
{
    // Replaces the list but leaves the three flags alone, so SetReviewMode can return to them by
    // calling OnFilterMap().
    m_lstFilterTypes = lstTypes;
    ApplyFilter();
}

void MapWidget::OnAlarmFilter(bool bAlarm)
{
    m_bAlarmFilter = bAlarm;
    OnFilterMap();
}

void MapWidget::OnVideoFilter(bool bVideo)
{
    m_bVideoFilter = bVideo;
    OnFilterMap();
}

void MapWidget::OnDoorFilter(bool bDoor)
{
    m_bDoorFilter = bDoor;
    OnFilterMap();
}

void MapWidget::ApplyFilter()
{
    // The item's channel type was read with its icon (11 when the channel
    // is unknown, which no filter lists).
    for (MapGraphicsItem* pItem : qAsConst(m_lstItems)) {
        // Zones have no channel and stay visible under any filter.
        if (pItem->IsMap())
            continue;
        pItem->setVisible(m_lstFilterTypes.contains(static_cast<CHN_TYPE_E>(pItem->GetChnType())));
    }
    // Spots that were hidden or shown change the room their neighbours' names have.
    DelayFitNames();
    KeepNamesClear();
}

void MapWidget::DelayRefreshChn()
{
    if (m_bChnRefreshPending)
        return;
    m_bChnRefreshPending = true;
    QTimer::singleShot(kDelayMs, this, &MapWidget::OnRefreshChn);
}

void MapWidget::DelayRefreshAlarm()
{
    if (m_bAlarmRefreshPending)
        return;
    m_bAlarmRefreshPending = true;
    QTimer::singleShot(kDelayMs, this, &MapWidget::OnRefreshAlarm);
}

void MapWidget::OnRefreshChn()
{
    m_bChnRefreshPending = false;
    ++m_nChnRefreshes;
    for (MapGraphicsItem* pItem : qAsConst(m_lstItems))
        pItem->UpdateIcon();
    // The icons' update may bring another channel type, so the filter is applied after it.
    ApplyFilter();
}

void MapWidget::OnRefreshAlarm()
{
    // Cleared before the test for review mode; otherwise a request made in edit mode would block
    // the later ones.
    m_bAlarmRefreshPending = false;
    if (!m_bReviewMode)
        return;
    CServiceManager* pSvc = CServiceManager::GetInstance();
    for (MapGraphicsItem* pItem : qAsConst(m_lstItems)) {
        std::list<qint64> lstAlarms;
        pSvc->EmapGetRelatedAlarm(pItem->GetId(), lstAlarms);
        pItem->SetAlarm(!lstAlarms.empty());
    }
}

void MapWidget::SetReviewMode(bool bReview)
{
    m_bReviewMode = bReview;
    m_pBtnAddMap->setVisible(m_oCurMap.lId == -1 && !bReview);
    emit setBtnVisible(m_oCurMap.lId != -1);
    // Review filters by the flags and takes up the stored selection mode again; leaving it goes
    // back to dragging and closes the live windows.
    if (bReview) {
        OnFilterMap();
        OnSelect(m_bSelectMode);
    } else {
        ScrollHandDragMode();
        closeAllLiveWdtSlot();
    }
    for (MapGraphicsItem* pItem : qAsConst(m_lstItems))
        pItem->setReviewMode(bReview);
}

void MapWidget::showAlarmDlg(COMMON_ID itemId)
{
    m_pAlarmDlg->SetPointId(itemId);
    // At the cursor, kept on the screen.
    QPoint pt = QCursor::pos() - QPoint(20, 20);
    if (QScreen* pScreen = QGuiApplication::screenAt(QCursor::pos())) {
        const QRect rc = pScreen->availableGeometry();
        // On a screen from 0 to 1919 a dialog 400 wide starts at 1519 at most. For a dialog wider
        // than the screen qMax keeps the upper bound from falling below the lower one, and the
        // left edge wins.
        pt.setX(qBound(rc.left(), pt.x(), qMax(rc.left(), rc.right() - m_pAlarmDlg->width())));
        pt.setY(qBound(rc.top(), pt.y(), qMax(rc.top(), rc.bottom() - m_pAlarmDlg->height())));
    }
    m_pAlarmDlg->move(pt);
    m_pAlarmDlg->show();
    m_pAlarmDlg->raise();
    m_bAlarmDlgPending = true;
    m_bAlarmDlgShown = true;
}

void MapWidget::closeAlarmDlg()
{
    m_pAlarmDlg->close();
    m_bAlarmDlgPending = false;
    m_bAlarmDlgShown = false;
}

void MapWidget::RaiseTools()
{
    m_pBtnAddMap->raise();
    m_pToolPanel->raise();
    m_pPreviewPanel->raise();
}

void MapWidget::mousePressEvent(QMouseEvent* event)
{
    RaiseTools();
    m_pAlarmDlg->close();
    // The first press after showAlarmDlg closes the dialog and shows it again with fresh data; the
    // next one closes it for good, unless that press opens it anew.
    if (m_bAlarmDlgPending) {
        m_pAlarmDlg->StartRefresh();
        m_pAlarmDlg->show();
        m_bAlarmDlgShown = true;
    } else {
        m_bAlarmDlgShown = false;
    }
    m_bAlarmDlgPending = false;
    QGraphicsView::mousePressEvent(event);
}

void MapWidget::showEvent(QShowEvent* event)
{
    // The flag outlives hideEvent, so a dialog that was open when the page was left comes back
    // with it.
    if (m_bAlarmDlgShown) {
        m_pAlarmDlg->StartRefresh();
        m_pAlarmDlg->show();
    }
    RestorePreviewState();
    QGraphicsView::showEvent(event);
}

void MapWidget::hideEvent(QHideEvent* event)
{
    // Just hidden: closeAlarmDlg would clear the flag that showEvent reads.
    m_pAlarmDlg->hide();
    QGraphicsView::hideEvent(event);
}
