/*
 * Shows the decode status of one sub-window, first from the record handed to the constructor,
 * later from fresh service queries. Refresh and the selector both go through QuerySubWnd to
 * QueryDecodeInfo, then clear the labels and fill them again. The wall window found among the
 * dialog's parents supplies the ids for those queries; without it both slots do nothing and no
 * window or split id is shown.
 */
#include "wall_wndinfo.h"

#include "framework/txt_rc.h"
#include "svc/commonutil.h"
#include "svc/servicemanager.h"
#include "wall/wall_log.h"
#include "wall_screen.h"

#include "ui_wall_wndinfo.h"

#include <QLabel>

#include <cmath>

namespace {

WallWndInfo::Runner s_fnRun;

// The widget's parent's parent's parent as a wall window, else null.
WallScreen* WallScreenAbove(QWidget* pDlg)
{
    // This step and the two in the loop climb three levels. A shorter chain ends in null, which
    // qobject_cast hands back as null.
    QWidget* pWidget = pDlg->parentWidget();
    for (int i = 0; i < 2 && pWidget; ++i)
        pWidget = pWidget->parentWidget();
    return qobject_cast<WallScreen*>(pWidget);
}

QString Utf8(const std::string& str)
{
    return QString::fromStdString(str);
}

} // namespace

WallWndInfo::WallWndInfo(const CVideoWallSceneSubWndInfo& oSubWndInfo, const CVideoWallWndDeCodeInfo& oDecodeInfo,
                         QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::WallWndInfo)
    , m_oSubWndInfo(oSubWndInfo)
{
    ui->setupUi(this);
    SetCanMaximize(false);

    // Must be set before InitSubWndCombo and ShowDecodeInfo, which both read it.
    m_pScreen = WallScreenAbove(this);

    TxtRc::SetDefaultButton(ui->btnRefresh);
    ui->btnRefresh->setObjectName(QStringLiteral("RefreshInfo"));
    ui->frame->setObjectName(QStringLiteral("PanelBackgroud"));

    InitSubWndCombo();
    ShowDecodeInfo(oDecodeInfo);

    // Connected only after the selector is filled: inserting the first item already changes the
    // current index, which would start a query and replace the status passed in.
    connect(ui->btnRefresh, &QPushButton::clicked, this, &WallWndInfo::OnRefresh);
    connect(ui->comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &WallWndInfo::OnCurIndexChanged);
}

WallWndInfo::~WallWndInfo()
{
    delete ui;
}

void WallWndInfo::SetRunner(const Runner& fnRun)
{
    s_fnRun = fnRun;
}

int WallWndInfo::Run(WallWndInfo* pDlg)
{
    return s_fnRun ? s_fnRun(pDlg) : pDlg->exec();
}

void WallWndInfo::OnRefresh()
{
    if (!m_pScreen)
        return;
    // isVisibleTo asks whether the selector itself was hidden, whether or not the dialog is on
    // screen. InitSubWndCombo hides it when no sequence is bound, and then the opening pane's own
    // sub-window is queried.
    const int nSubWnd = ui->comboBox->isVisibleTo(this) ? ui->comboBox->currentIndex() : m_oSubWndInfo.nSubWndId;
    CVideoWallWndDeCodeInfo oInfo;
    // On failure the status already shown stays, as it still belongs to the same sub-window.
    if (QuerySubWnd(nSubWnd, oInfo) != 0)
        return;
    ClearInfo();
    ShowDecodeInfo(oInfo);
}

void WallWndInfo::OnCurIndexChanged(int index)
{
    if (!m_pScreen)
        return;
    CVideoWallWndDeCodeInfo oInfo;
    const int nRet = QuerySubWnd(index, oInfo);
    // Clearing is needed even before a successful fill, because ShowDecodeInfo skips fields
    // without a value and the previous sub-window's text would remain.
    ClearInfo();
    // A failed query says nothing about the chosen sub-window: only which
    // window and split are shown stays.
    if (nRet != 0)
        ShowWndIds(CVideoWallWndDeCodeInfo());
    else
        ShowDecodeInfo(oInfo);
}

int WallWndInfo::QueryDecodeInfo(qint64 lWallId, int nWndId, int nSubWnd, CVideoWallWndDeCodeInfo& oInfo)
{
    // Starts from a fresh record, so nothing from an earlier use of oInfo survives a failed query.
    oInfo = CVideoWallWndDeCodeInfo();
    const int nRet = CServiceManager::GetInstance()->VideoWallGetWndDecodeInfo(lWallId, nWndId, nSubWnd, oInfo);
    if (nRet != 0) {
        WallLog("wall_wndinfo", 4, __LINE__,
                QStringLiteral("VideoWallGetWndDecodeInfo failed [%1], wall [%2] window [%3] sub-window [%4]")
                    .arg(nRet)
                    .arg(lWallId)
                    .arg(nWndId)
                    .arg(nSubWnd));
        ShowErrNotice(nRet);
    }
    return nRet;
}

int WallWndInfo::QuerySubWnd(int nSubWnd, CVideoWallWndDeCodeInfo& oInfo)
{
    return QueryDecodeInfo(m_pScreen->GetWallId(), m_pScreen->GetWndId(), nSubWnd, oInfo);
}

void WallWndInfo::ClearInfo()
{
    // A label that ShowDecodeInfo fills conditionally has to be in this list, or it keeps stale
    // text.
    for (QLabel* pLabel : {ui->lWindowID, ui->lScreenID, ui->lTaskID, ui->lStreamStatus, ui->lStreamSource,
                           ui->lTransmissionPro, ui->lSourcePort, ui->lDestinationPort, ui->lEnCodeDevice,
                           ui->lDeCodeDevice, ui->lEnCodeChannel, ui->lAudio, ui->lResolution, ui->lVideo,
                           ui->lFrameRate, ui->lStreamType, ui->lPacketLossRate})
        pLabel->clear();
}

void WallWndInfo::InitSubWndCombo()
{
    if (!m_pScreen)
        return;
    // Items read from 1 but their index counts from 0, and the index is what gets queried: a split
    // of four shows 1 to 4 and queries 0 to 3.
    const int nCount = CCommonUtil::GetWndCountByViewLayout(m_pScreen->GetLayout());
    for (int i = 0; i < nCount; ++i)
        ui->comboBox->insertItem(i, QString::number(i + 1));
    // With a sequence the selector takes over from the split label; otherwise the label stays and
    // the selector goes.
    if (m_pScreen->IsInPatrol()) {
        ui->comboBox->setCurrentIndex(0);
        ui->lScreenID->hide();
    } else {
        ui->comboBox->hide();
    }
}

void WallWndInfo::ShowWndIds(const CVideoWallWndDeCodeInfo& oInfo)
{
    if (!m_pScreen)
        return;
    // An id of -1 in the answer is replaced by what the dialog knows itself.
    ui->lWindowID->setText(QString::number(IsValid(oInfo.nWndId) ? oInfo.nWndId : m_pScreen->GetWndId()));
    ui->lScreenID->setText(QString::number(IsValid(oInfo.nSplitId) ? oInfo.nSplitId : m_oSubWndInfo.nSubWndId));
}

void WallWndInfo::ShowDecodeInfo(const CVideoWallWndDeCodeInfo& oInfo)
{
    ShowWndIds(oInfo);
    // Decided by the pane's record held since construction, not by oInfo: with nothing playing,
    // only the ids and "No Stream" are written.
    if (m_oSubWndInfo.nPlayType == WALL_PLAY_NONE) {
        ShowStreamStatus(0);
        return;
    }
    ui->lEnCodeDevice->setText(Utf8(oInfo.strEncodeDevice));
    ui->lStreamSource->setText(Utf8(oInfo.strStreamSource));
    ui->lEnCodeChannel->setText(Utf8(oInfo.strEncodeChannel));
    ui->lDeCodeDevice->setText(Utf8(oInfo.strDecodeDevice));
    ui->lAudio->setText(Utf8(oInfo.strAudio));
    ui->lVideo->setText(Utf8(oInfo.strVideo));
    ui->lStreamType->setText(Utf8(oInfo.strStreamType));
    ui->lTransmissionPro->setText(Utf8(oInfo.strTransProtocol));
    ui->lDestinationPort->setText(QString::number(oInfo.nDestPort));
    // Eight hex digits, zero-padded: 26 becomes 0x0000001a. The unsigned cast keeps a negative id
    // at eight digits, so -2 becomes 0xfffffffe.
    if (IsValid(oInfo.nTaskId))
        ui->lTaskID->setText(
            QStringLiteral("0x%1").arg(static_cast<quint32>(oInfo.nTaskId), 8, 16, QLatin1Char('0')));
    if (IsValid(oInfo.nFrameRate))
        ui->lFrameRate->setText(QString::number(oInfo.nFrameRate));
    if (IsValid(oInfo.nSourcePort))
        ui->lSourcePort->setText(QString::number(oInfo.nSourcePort));
    // Truncation makes everything above -2 and up to -1 count as unset, so no exact float match is
    // needed. The number is printed as it comes, not multiplied by 100: 0.256 reads 0.26%.
    if (std::trunc(oInfo.fPacketLossRate) != -1.0f)
        ui->lPacketLossRate->setText(QString::number(oInfo.fPacketLossRate, 'f', 2) + QLatin1Char('%'));
    if (IsValid(oInfo.nWidth) && IsValid(oInfo.nHeight))
        ui->lResolution->setText(QStringLiteral("%1X%2").arg(oInfo.nWidth).arg(oInfo.nHeight));
    ShowStreamStatus(oInfo.nStreamState);
}

void WallWndInfo::ShowStreamStatus(int nState)
{
    QString strText;
    // A state not listed leaves the text empty, which blanks the label.
    switch (nState) {
    case 0:
        strText = tr("No Stream");
        break;
    case 1:
        strText = tr("Established");
        break;
    case 2:
        strText = tr("Establishing");
        break;
    case 3:
        strText = tr("Reestablishing");
        break;
    case 4:
        strText = tr("Failed");
        break;
    case 5:
        strText = tr("Insufficient decoding capacity");
        break;
    default:
        break;
    }
    ui->lStreamStatus->setText(strText);
}

bool WallWndInfo::IsValid(int nValue)
{
    // Only -1 means no value; 0 is valid and is displayed.
    return nValue != -1;
}
