/*
 * Shows one pane's stream figures in a small frameless dialog and keeps them fresh by polling.
 * SetPane is the centre: it stores which pane to watch, reads the service, fills the labels and
 * starts the timer, whose timeout calls SetPane again with the stored values. The dialog must
 * therefore be shown before SetPane is called, since a hidden one neither stores the pane nor
 * starts the timer. Hiding it stops the cycle.
 */
#include "video_camerainfo.h"
#include "framework/window_front.h"

#include "framework/dialogtitle.h"
#include "framework/txt_rc.h"
#include "svc/servicemanager.h"
#include "svc/video/beans_video.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const int kRefreshMs = 2000;
const char kNoValue[] = "--";

// Neither label gets a parent here: addRow hands both to the widget that carries the form layout,
// which then owns them. The minimum width of the caption keeps the value column aligned.
QLabel* AddRow(QFormLayout* pForm, const QString& strCaption, const QString& strName)
{
    QLabel* pCaption = new QLabel(strCaption);
    pCaption->setMinimumWidth(120);
    QLabel* pValue = new QLabel;
    pValue->setObjectName(strName);
    pValue->setMinimumSize(100, 22);
    pValue->setMaximumHeight(22);
    pForm->addRow(pCaption, pValue);
    return pValue;
}

} // namespace

VideoCameraInfo::VideoCameraInfo(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    BuildForm();
    // Slots named after the form's widgets are bound before the style names
    // replace the form names.
    QMetaObject::connectSlotsByName(this);
    m_pDownFrame->setObjectName(QStringLiteral("PanelBackgroud2_4"));
    m_pContent->setObjectName(QStringLiteral("PanelBackgroud5"));
    btnResetPLR->setObjectName(QStringLiteral("btnOk"));
    btnCloseDlg->setObjectName(QStringLiteral("btnCancel"));
    setObjectName(QStringLiteral("WidgetBK"));
    setWindowTitle(QString());

    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &VideoCameraInfo::OnUpdateTimeout);
}

VideoCameraInfo::~VideoCameraInfo() = default;

// Builds the widgets under the object names that connectSlotsByName looks for: a button named
// "btnResetPLR" is what ties on_btnResetPLR_clicked to its click. A new button with such a slot
// needs its name set here.
void VideoCameraInfo::BuildForm()
{
    resize(360, 247);
    setMinimumSize(360, 220);
    QVBoxLayout* pMain = new QVBoxLayout(this);
    pMain->setContentsMargins(1, 1, 1, 1);
    pMain->setSpacing(0);

    m_pTitle = new DialogTitle(this);
    m_pTitle->setMinimumHeight(24);
    m_pTitle->SetMaxBtnVisible(false);
    connect(m_pTitle, &DialogTitle::closeWdtSig, this, &VideoCameraInfo::closeWdtSlot);
    pMain->addWidget(m_pTitle);

    m_pContent = new QWidget(this);
    m_pContent->setObjectName(QStringLiteral("widgetContent"));
    QFormLayout* pForm = new QFormLayout(m_pContent);
    pForm->setContentsMargins(0, 9, 0, 0);
    pForm->setHorizontalSpacing(20);
    labFrameRate = AddRow(pForm, tr("Frame Rate"), QStringLiteral("labFrameRate"));
    labResolution = AddRow(pForm, tr("Resolution"), QStringLiteral("labResolution"));
    labBitRate = AddRow(pForm, tr("Bit Rate"), QStringLiteral("labBitRate"));
    labEncForm = AddRow(pForm, tr("Video Compression"), QStringLiteral("labEncForm"));
    labPLR = AddRow(pForm, tr("Packet Loss Rate"), QStringLiteral("labPLR"));
    // Replaces the 100 pixel minimum from AddRow. Minimum and maximum are equal, so this value
    // keeps a fixed size of 50 by 22.
    labPLR->setMinimumSize(50, 22);
    labPLR->setMaximumSize(50, 22);
    pMain->addWidget(m_pContent, 1);

    m_pDownFrame = new QFrame(this);
    m_pDownFrame->setObjectName(QStringLiteral("downframe"));
    m_pDownFrame->setMinimumHeight(45);
    static_cast<QFrame*>(m_pDownFrame)->setFrameShape(QFrame::NoFrame);
    QHBoxLayout* pButtons = new QHBoxLayout(m_pDownFrame);
    pButtons->setSpacing(20);
    pButtons->setContentsMargins(9, 9, 5, 10);
    pButtons->addStretch(1);
    btnResetPLR = new QPushButton(tr("Reset"), m_pDownFrame);
    btnResetPLR->setObjectName(QStringLiteral("btnResetPLR"));
    btnCloseDlg = new QPushButton(tr("Close"), m_pDownFrame);
    btnCloseDlg->setObjectName(QStringLiteral("btnCloseDlg"));
    pButtons->addWidget(btnResetPLR);
    pButtons->addWidget(btnCloseDlg);
    pMain->addWidget(m_pDownFrame);
}

QString VideoCameraInfo::GetTitle() const
{
    return m_pTitle->GetTitle();
}

void VideoCameraInfo::SetPane(CHN_ID nChnId, N_HWND hWnd, int nIndex, int nPlayType)
{
    // Returns before anything is stored, so a call while hidden leaves the previous pane in the
    // members and the timer as it was.
    if (!isVisible())
        return;
    m_lChnId = nChnId;
    m_hWnd = hWnd;
    m_nIndex = nIndex;
    m_nPlayType = nPlayType;

    // Panes count from 0 and the title from 1: index 0 reads "Window 1". The title stays so when
    // nothing plays or the channel can't be read.
    QString strTitle = tr("Window %1").arg(nIndex + 1);
    const QString strNone = QLatin1String(kNoValue);
    QString strFrameRate = strNone;
    QString strResolution = strNone;
    QString strBitRate = strNone;
    QString strEncode = strNone;
    QString strLoss = strNone;

    // With play type 0 the service isn't asked and the values stay at "--", but the timer is still
    // started below.
    if (nPlayType != 0) {
        CServiceManager* pSvc = CServiceManager::GetInstance();
        CChannelBean chn;
        if (pSvc->GetChnInfo(nChnId, chn) == 0) {
            strTitle = QString::fromStdString(chn.strName);
            CStreamStatBean stat;
            // The other reads hang on this one: if the statistics fail, compression and resolution
            // also keep "--", while the title already shows the channel name.
            if (pSvc->AvVideoGetStatistics(hWnd, stat) == 0) {
                strFrameRate = tr("%1fps").arg(stat.nFrameRate);
                strBitRate = BitRateText(stat.nBitRate);
                strLoss = PacketLossText(stat.nLostRate);
                // A failed read must not pass for type 0 (MJPEG): 3 has no name.
                int nType = 3;
                int nRead = 3;
                if (pSvc->AvVideoGetEncodeType(hWnd, nRead) == 0)
                    nType = nRead;
                // For a type without a name this is an empty string, so the label goes blank
                // instead of showing "--".
                strEncode = GetEncodeTypeName(nType);
                QString strSize;
                if (GetResolutionText(hWnd, strSize) == 0)
                    strResolution = strSize;
            }
        }
    }

    m_pTitle->SetTitle(strTitle);
    labFrameRate->setText(strFrameRate);
    labResolution->setText(strResolution);
    labBitRate->setText(strBitRate);
    labEncForm->setText(strEncode);
    labPLR->setText(strLoss);
    // Starting a running timer restarts its interval, so the next refresh comes 2 seconds after
    // the latest SetPane, whoever called it.
    m_pTimer->start(kRefreshMs);
}

// On failure strText is left as the caller passed it, so the result must be checked before the
// text is used.
int VideoCameraInfo::GetResolutionText(N_HWND hWnd, QString& strText)
{
    int nWidth = 0;
    int nHeight = 0;
    const int nRet = CServiceManager::GetInstance()->AvVideoGetPictureSize(hWnd, nWidth, nHeight);
    if (nRet == 0)
        strText = QStringLiteral("%1x%2").arg(nWidth).arg(nHeight);
    return nRet;
}

int VideoCameraInfo::GetBitRateText(N_HWND hWnd, QString& strText)
{
    CStreamStatBean stat;
    const int nRet = CServiceManager::GetInstance()->AvVideoGetStatistics(hWnd, stat);
    if (nRet == 0)
        strText = BitRateText(stat.nBitRate);
    return nRet;
}

QString VideoCameraInfo::GetEncodeTypeName(int nType)
{
    switch (nType) {
    case 0:
        return QStringLiteral("MJPEG");
    case 1:
        return QStringLiteral("H.264");
    case 2:
        return QStringLiteral("H.265");
    default:
        return QString();
    }
}

QString VideoCameraInfo::BitRateText(qint64 lBitsPerSecond)
{
    // The division drops the remainder before the unit is chosen: 1000999 gives 1000 and reads
    // "1000kbps", while 1001000 gives 1001 and reads "1.00Mbps".
    const qint64 lKbps = lBitsPerSecond / 1000;
    if (lKbps > 1000)
        return QString::number(double(lBitsPerSecond) / 1000.0 / 1000.0, 'f', 2) + tr("Mbps");
    return tr("%1kbps").arg(lKbps);
}

QString VideoCameraInfo::PacketLossText(int nLossRate)
{
    if (nLossRate < 0)
        return QLatin1String(kNoValue);
    // Dividing by 100.0 and not by 100 keeps the fraction: 5 reads "0.05%", where an integer
    // division would give 0.
    return QString::number(nLossRate / 100.0, 'f', 2) + QLatin1Char('%');
}

void VideoCameraInfo::on_btnResetPLR_clicked()
{
    // Acts on the window of the last accepted SetPane. The label is set at once on success instead
    // of waiting for the refresh, which then writes the service's own figure.
    if (CServiceManager::GetInstance()->AvVideoResetLostPacketRate(m_hWnd) == 0)
        labPLR->setText(QStringLiteral("0.00%"));
}

void VideoCameraInfo::on_btnCloseDlg_clicked()
{
    close();
}

void VideoCameraInfo::OnUpdateTimeout()
{
    // Stopped first because SetPane may return early; the timer then stays off, and otherwise
    // SetPane starts it again.
    m_pTimer->stop();
    SetPane(m_lChnId, m_hWnd, m_nIndex, m_nPlayType);
}

void VideoCameraInfo::closeWdtSlot()
{
    close();
}

void VideoCameraInfo::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    WindowFront::Activate(this);
    TxtRc::SetDefaultButton(btnCloseDlg);
}

void VideoCameraInfo::hideEvent(QHideEvent* event)
{
    // Hidden: no more refreshes until the next SetPane while shown.
    m_pTimer->stop();
    QWidget::hideEvent(event);
}

void VideoCameraInfo::closeEvent(QCloseEvent* event)
{
    // Sent before the base class handles the event, so directly connected receivers run while the
    // dialog has not yet been hidden by this close.
    emit wdtClosed();
    QWidget::closeEvent(event);
}
