/*
 * Draws one picture out of a list of files, stretched and zoomed, and lets the operator step, save
 * and go full screen. The slots only change the index, the zoom or the mode and call update(); the
 * file is read and scaled in Frame() when the repaint comes. Two indexes are kept: the one given
 * by SetPicture and the current one, which moves while stepping and falls back to the first when
 * full screen ends. The control strip floats over the picture outside the layouts, so it is placed
 * by hand.
 */
#include "alarmrecord_linkpicturepanel.h"
#include "widgets/pictures/picture_decode.h"

#include "alarmrecord_linkpicturectrl.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "svc/servicemanager.h"
#include "svc/settings/beans_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

AlarmRecordLinkPicturePanel::AlarmRecordLinkPicturePanel(QWidget* parent)
    : QWidget(parent), m_pixFail(QStringLiteral(":/pic/status/load_pic_fail.png"))
{
    resize(400, 300);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    auto* pLayout = new QHBoxLayout(this);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pFramePic = new QFrame(this);
    m_pFramePic->setFocusPolicy(Qt::NoFocus);
    m_pFramePic->setFrameShape(QFrame::NoFrame);
    m_pFramePic->setFrameShadow(QFrame::Plain);
    pLayout->addWidget(m_pFramePic);
    auto* pFrameLayout = new QHBoxLayout(m_pFramePic);
    pFrameLayout->setSpacing(0);
    pFrameLayout->setContentsMargins(0, 0, 0, 0);
    m_pWidgetPic = new QWidget(m_pFramePic);
    m_pWidgetNoPic = new QWidget(m_pFramePic);
    pFrameLayout->addWidget(m_pWidgetPic);
    pFrameLayout->addWidget(m_pWidgetNoPic);
    auto* pPicRow = new QHBoxLayout(m_pWidgetPic);
    pPicRow->setSpacing(0);
    pPicRow->setContentsMargins(0, 0, 0, 0);
    m_pBtnPrevPicture = new QPushButton(m_pWidgetPic);
    m_pBtnPrevPicture->setObjectName(QStringLiteral("btnPrev"));
    m_pBtnPrevPicture->setFixedSize(64, 64);
    m_pBtnNextPicture = new QPushButton(m_pWidgetPic);
    m_pBtnNextPicture->setObjectName(QStringLiteral("btnNext"));
    m_pBtnNextPicture->setFixedSize(64, 64);
    pPicRow->addWidget(m_pBtnPrevPicture);
    pPicRow->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pPicRow->addWidget(m_pBtnNextPicture);
    // Binds on_btnPrev_clicked and on_btnNext_clicked by object name, so both side buttons must be
    // called btnPrev and btnNext at this moment. The connections belong to the objects, so the
    // renaming below does not undo them. The strip, whose buttons use the same names, is created
    // afterwards and is connected explicitly.
    QMetaObject::connectSlotsByName(this);
    m_pFramePic->setObjectName(QStringLiteral("PictureFrame"));
    m_pBtnPrevPicture->setObjectName(QStringLiteral("btnPrevPicture"));
    m_pBtnNextPicture->setObjectName(QStringLiteral("btnNextPicture"));
    m_pWidgetPic->hide();
    m_pBtnPrevPicture->hide();
    m_pBtnNextPicture->hide();

    m_pCtrl = new AlarmRecordLinkPictureCtrl(m_pFramePic);
    m_pCtrl->m_pBtnPrev->hide();
    m_pCtrl->m_pBtnNext->hide();
    m_pCtrl->m_pLblPage->hide();
    m_pCtrl->m_pBtnZoomIn->setToolTip(tr("Zoom In"));
    m_pCtrl->m_pBtnZoomOut->setToolTip(tr("Zoom Out"));
    m_pCtrl->m_pBtnSave->setToolTip(tr("Save"));
    UpdateToolTips(false);
    m_pCtrl->hide();
    m_pCtrl->setGeometry(1, height() - 24 - 1, width(), 24);
    connect(m_pCtrl->m_pBtnZoomIn, &QPushButton::clicked, this, &AlarmRecordLinkPicturePanel::OnZoomInPicture);
    connect(m_pCtrl->m_pBtnZoomOut, &QPushButton::clicked, this, &AlarmRecordLinkPicturePanel::OnZoomOutPicture);
    connect(m_pCtrl->m_pBtnSave, &QPushButton::clicked, this, &AlarmRecordLinkPicturePanel::OnSavePicture);
    connect(m_pCtrl->m_pBtnFullscreen, &QPushButton::clicked, this, &AlarmRecordLinkPicturePanel::OnFullScreen);
    connect(m_pCtrl->m_pBtnPrev, &QPushButton::clicked, this, &AlarmRecordLinkPicturePanel::OnPrev);
    connect(m_pCtrl->m_pBtnNext, &QPushButton::clicked, this, &AlarmRecordLinkPicturePanel::OnNext);
}

AlarmRecordLinkPicturePanel::~AlarmRecordLinkPicturePanel() = default;

// Forgets the scaled frame only, not the loaded picture. A frame zoom of 0 never equals a real
// zoom (1.0 to 5.0), so the next Frame() call has to rebuild.
void AlarmRecordLinkPicturePanel::DropCache()
{
    m_pixFrame = QPixmap();
    m_frameSize = QSize();
    m_dFrameZoom = 0;
}

// Reads no file yet; that waits for the first paint. An empty list or an index out of range
// switches to the no-picture state and leaves the old list and indexes in place, so they count
// only while m_bHasPic is true.
void AlarmRecordLinkPicturePanel::SetPicture(const QStringList& lstFiles, int nIndex)
{
    if (lstFiles.isEmpty() || nIndex < 0 || nIndex >= lstFiles.size()) {
        m_bHasPic = false;
    } else {
        m_lstPicFile = lstFiles;
        m_iOrgIndex = m_iCurIndex = nIndex;
        m_dZoom = 1.0;
        m_bHasPic = true;
    }
    m_pWidgetPic->setVisible(m_bHasPic);
    m_pWidgetNoPic->setVisible(!m_bHasPic);
    if (!m_bFullScreen) {
        m_pBtnPrevPicture->hide();
        m_pBtnNextPicture->hide();
    }
    DropCache();
    update();
}

void AlarmRecordLinkPicturePanel::ClearPicture()
{
    m_bHasPic = false;
    m_lstPicFile.clear();
    m_iOrgIndex = m_iCurIndex = 0;
    // Forgetting the path as well makes the next Frame() read the file again, even if the same
    // path is set once more.
    m_strLoaded.clear();
    m_pixLoaded = QPixmap();
    DropCache();
    update();
}

QPixmap AlarmRecordLinkPicturePanel::Frame(const QSize& size)
{
    if (!m_bHasPic || size.isEmpty())
        return QPixmap();
    const QString strFile = m_lstPicFile.value(m_iCurIndex);
    if (strFile != m_strLoaded) {
        // Stored before loading, so a file that gives no pixmap is not tried again at each
        // repaint; it still counts as a load.
        m_strLoaded = strFile;
        m_pixLoaded = FilePixmap(strFile);
        ++m_nLoads;
        DropCache();
    }
    if (m_pixLoaded.isNull())
        return QPixmap();
    // The exact comparison of doubles works because m_dFrameZoom is a plain copy of m_dZoom.
    if (m_frameSize != size || m_dFrameZoom != m_dZoom) {
        const int w = size.width();
        const int h = size.height();
        // Fit to the viewer first, enlarge, then cut the middle out. A 400x300 viewer at zoom 1.5
        // gives 600x450, and the copy starts at (100, 75). At zoom 1.0 the offset is 0 and the
        // whole picture is kept.
        const QPixmap fitted = m_pixLoaded.scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        const QPixmap scaled = fitted.scaled(int(w * m_dZoom), int(h * m_dZoom), Qt::IgnoreAspectRatio,
                                             Qt::FastTransformation);
        m_pixFrame = scaled.copy(int((scaled.width() - w) / 2), int((scaled.height() - h) / 2), w, h);
        m_frameSize = size;
        m_dFrameZoom = m_dZoom;
    }
    return m_pixFrame;
}

void AlarmRecordLinkPicturePanel::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    // A picture that is set but cannot be loaded leaves the viewer black; the failure image is
    // drawn only when no picture is set.
    if (m_bHasPic) {
        const QPixmap pix = Frame(size());
        if (!pix.isNull())
            painter.drawPixmap(rect(), pix);
    } else if (!m_pixFail.isNull()) {
        painter.drawPixmap((width() - m_pixFail.width()) / 2, (height() - m_pixFail.height()) / 2, m_pixFail);
    }
    QWidget::paintEvent(event);
}

void AlarmRecordLinkPicturePanel::OnZoomInPicture()
{
    if (!m_bHasPic)
        return;
    m_dZoom += 0.5;
    // Caps the zoom: 4.5 goes to 5.0, and 5.0 goes to 5.5 and back to 5.0, while 4.0 becomes 4.5
    // untouched.
    if (m_dZoom > 4.5)
        m_dZoom = 5.0;
    update();
}

void AlarmRecordLinkPicturePanel::OnZoomOutPicture()
{
    if (!m_bHasPic)
        return;
    m_dZoom -= 0.5;
    // The lower stop: 1.0 drops to 0.5 and is set back to 1.0, so the picture never gets smaller
    // than the viewer.
    if (m_dZoom < 1.5)
        m_dZoom = 1.0;
    update();
}

QString AlarmRecordLinkPicturePanel::FreeSaveName(const QString& strFolder, const QString& strFile)
{
    const QString strBase = QFileInfo(strFile).baseName();
    QDir dir(strFolder);
    QString strName = strBase + QStringLiteral(".jpg");
    // With "a.jpg" and "a (1).jpg" present, the loop ends at n = 2 and returns "a (2).jpg".
    for (int n = 1; dir.exists(strName); ++n)
        strName = QStringLiteral("%1 (%2).jpg").arg(strBase).arg(n);
    return strName;
}

// Copies the current file as it is, without the zoom or the stretching. Each attempt with a
// picture shows one message and emits sigSaved once; without a picture nothing is emitted.
void AlarmRecordLinkPicturePanel::OnSavePicture()
{
    if (!m_bHasPic)
        return;
    CSnapshotParam param;
    CServiceManager::GetInstance()->GetSysConfig(SYSCFG_SNAPSHOT, param);
    const QString strFolder = param.strSavePath;
    const QString strSource = m_lstPicFile.value(m_iCurIndex);
    QString strTarget;
    if (!strFolder.isEmpty() && QDir().mkpath(strFolder)) {
        const QString strName = FreeSaveName(strFolder, strSource);
        strTarget = QDir(strFolder).filePath(strName);
        // QFile::copy does not overwrite, so a file that appears under this name after the check
        // leads to the failure message below.
        if (QFile::copy(strSource, strTarget)) {
            PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::File, tr("Image saved successfully (%1).").arg(strName),
                                                   QDir::toNativeSeparators(strFolder), -1,
                                                   QDir::toNativeSeparators(strTarget)));
            emit sigSaved(strTarget);
            return;
        }
    }
    PopInfo::GetInstance()->ShowMsg(
        PopMsg(PopMsg::Kind::Failure, tr("The image could not be saved. Check the snapshot folder in the client settings."), QString(),
               -1, QString()));
    emit sigSaved(QString());
}

// Shows the position counted from 1: index 2 of 7 files reads "3/7".
void AlarmRecordLinkPicturePanel::UpdatePageLabel()
{
    m_pCtrl->m_pLblPage->setText(QStringLiteral("%1/%2").arg(m_iCurIndex + 1).arg(m_lstPicFile.size()));
}

void AlarmRecordLinkPicturePanel::OnFullScreen()
{
    if (!m_bHasPic)
        return;
    if (!m_bFullScreen) {
        // Changing the flags turns the child into a window and hides it, so the show call below is
        // required. The modality is set in between because it takes effect only when the window is
        // next shown.
        setWindowFlags(Qt::Window);
        setWindowModality(Qt::WindowModal);
        // Without a window manager the full-screen state alone keeps the size.
        const QScreen* pScreen = screen();
        if (pScreen)
            setGeometry(pScreen->geometry());
        showFullScreen();
        m_pBtnPrevPicture->show();
        m_pBtnNextPicture->show();
        m_pCtrl->setMinimumHeight(40);
        m_pCtrl->setMaximumHeight(40);
        m_pCtrl->SetLargeLook(true);
        m_pCtrl->m_pBtnPrev->show();
        m_pCtrl->m_pBtnNext->show();
        m_pCtrl->m_pLblPage->show();
        m_pCtrl->show();
        UpdatePageLabel();
    } else {
        // Makes the viewer a child of its parent again; this hides it too, hence showNormal.
        setWindowFlags(Qt::SubWindow);
        showNormal();
        m_pBtnPrevPicture->hide();
        m_pBtnNextPicture->hide();
        m_pCtrl->setMinimumHeight(24);
        m_pCtrl->setMaximumHeight(24);
        m_pCtrl->SetLargeLook(false);
        m_pCtrl->m_pBtnPrev->hide();
        m_pCtrl->m_pBtnNext->hide();
        m_pCtrl->m_pLblPage->hide();
        // Back to the picture this viewer had on the page, however far the operator stepped.
        m_iCurIndex = m_iOrgIndex;
    }
    m_dZoom = 1.0;
    // Flipped before PlaceCtrl, which picks the strip height from it; a resize handled during the
    // switch above still used the old mode.
    m_bFullScreen = !m_bFullScreen;
    UpdateToolTips(m_bFullScreen);
    PlaceCtrl();
    update();
}

// Does nothing at the first picture, with no wrap-around. The cache needs no clearing, since
// Frame() notices the changed path. The zoom starts again at 1.0.
void AlarmRecordLinkPicturePanel::OnPrev()
{
    if (!m_bHasPic || m_iCurIndex <= 0)
        return;
    --m_iCurIndex;
    UpdatePageLabel();
    m_dZoom = 1.0;
    update();
}

void AlarmRecordLinkPicturePanel::OnNext()
{
    if (!m_bHasPic || m_iCurIndex >= m_lstPicFile.size() - 1)
        return;
    ++m_iCurIndex;
    UpdatePageLabel();
    m_dZoom = 1.0;
    update();
}

void AlarmRecordLinkPicturePanel::on_btnPrev_clicked()
{
    OnPrev();
}

void AlarmRecordLinkPicturePanel::on_btnNext_clicked()
{
    OnNext();
}

void AlarmRecordLinkPicturePanel::UpdateToolTips(bool bFullScreen)
{
    m_pCtrl->m_pBtnFullscreen->setToolTip(bFullScreen ? tr("Exit Full Screen") : tr("Full Screen"));
}

void AlarmRecordLinkPicturePanel::mousePressEvent(QMouseEvent* event)
{
    emit mousePressSignal(m_iWinId);
    QWidget::mousePressEvent(event);
}

void AlarmRecordLinkPicturePanel::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && m_bFullScreen) {
        OnFullScreen();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void AlarmRecordLinkPicturePanel::enterEvent(QEvent* event)
{
    if (m_bHasPic) {
        m_pCtrl->show();
        // Brings the strip above the other children of the frame, which fill the same area.
        m_pCtrl->raise();
    }
    QWidget::enterEvent(event);
}

void AlarmRecordLinkPicturePanel::leaveEvent(QEvent* event)
{
    m_pCtrl->hide();
    QWidget::leaveEvent(event);
}

// The frame fills the panel without margins, so panel coordinates fit the strip's parent. In a
// viewer 300 high the strip starts at 300 - 24 - 5 = 271.
void AlarmRecordLinkPicturePanel::PlaceCtrl()
{
    const int h = m_bFullScreen ? 40 : 24;
    m_pCtrl->setGeometry(1, height() - h - 5, width(), h);
}

void AlarmRecordLinkPicturePanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PlaceCtrl();
}
