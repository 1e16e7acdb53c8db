/*
 * Edits the record of one video wall or operator wall: its name, size, output format and the
 * decoder outputs bound to its screens. The constructor loads the stored wall, or proposes a new
 * one, into m_wallInfo, and the handlers for size, decoder and format keep that record, the grid
 * and the decoder panel in step. bInitDone tells the size handlers whether an edit comes from the
 * operator or from code filling the fields, and nPrevFmtIndex is the format entry to return to
 * when a change is refused. OK works on a copy of the record, stores it through the service and
 * then opens the bound windows.
 */
#include "wall_configdlg.h"

#include "ui_wall_configdlg.h"
#include "framework/mymessagbox.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_rc.h"
#include "svc/commonutil.h"
#include "svc/servicemanager.h"
#include "decoder_chnconfig.h"
#include "wall_customfmt.h"
#include "wall_info.h"
#include "wall/wall_log.h"
#include "wall/canvas/wall_scene.h"
#include "widgets/inputs/customedit.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QListView>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>

namespace {

const char kSource[] = "wall_configdlg";
// FillGroups shows the translated default name for the group with this id instead of its stored
// name.
const qint64 kDefaultGroupId = 5;
// The same kind is looked up in the capability, asked for in the content query and written by
// setSetOsdContentInfo, so the three must agree.
const int kOsdOutputName = 29;

void Warn(const QString& strText)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, strText));
}

} // namespace

// The order of the steps matters: the limits of step 4 must stand before step 7 fills the size
// fields, because ApplySize rejects values above them, and the format list of step 5 must be
// filled before step 6 looks up the stored format in it.
WallConfigDlg::WallConfigDlg(int nWallType, WallScene* pScene, WALL_ID lWallId, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::WallConfigDlg)
{
    CServiceManager* pSvc = CServiceManager::GetInstance();

    // 1. the form
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->oNameEdit->SetInputLimit(1, 20, 1);
    m_wallInfo.nType = nWallType;
    m_lWallId = lWallId;
    m_pScene = pScene;
    m_pCustomFmt = new WallCustomFmt(this);
    m_wallInfo.lDevId = 0;
    m_pOutputGroup = new QButtonGroup(this);
    m_pOutputGroup->setExclusive(true);
    // The ids 0 for on and 1 for off are what setDisplayLine receives.
    m_pOutputGroup->addButton(ui->oOutput_ON, 0);
    m_pOutputGroup->addButton(ui->oOutput_OFF, 1);
    // Stays false for operator walls, which do not ask for the capability, and then no locating
    // command is sent when the dialog closes.
    bOsdSupported = false;
    ui->btnEdit->setObjectName(QStringLiteral("SmallspacingLEDdisplay"));
    ui->cbAutoBind->setObjectName(QStringLiteral("PanelCheck"));
    ui->frame->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->frame_2->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->frame_3->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->titleButton->setObjectName(QStringLiteral("PanelCtrl"));
    ui->oWallWnd->setObjectName(QStringLiteral("wallwnd_background"));
    // Renaming has to come after setupUi, which connects on_btnOK_clicked by the object name
    // btnOK; with the new name set earlier the slot would not be found.
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    ui->cbxGroup->setView(new QListView(ui->cbxGroup));
    ui->cbxResolution->setView(new QListView(ui->cbxResolution));
    ui->cbAutoBind->setChecked(true);
    ui->oOutput_OFF->setChecked(true);
    // The output locating controls stay hidden until SetOsdCapability finds that the decoder
    // supports them.
    for (QWidget* pWidget : {static_cast<QWidget*>(ui->oOutput_label), static_cast<QWidget*>(ui->oOutput_ON),
                             static_cast<QWidget*>(ui->oOutput_OFF), static_cast<QWidget*>(ui->frame_3),
                             static_cast<QWidget*>(ui->oOutput_Prompt_label)})
        pWidget->hide();
    ui->oOutput_Prompt_label->setStyleSheet(QStringLiteral("QLabel{color: #666666;}"));
    TxtRc::SetDefaultButton(ui->btnOK);

    // 2. kind
    const bool bOperator = nWallType == VIDEOWALL_TYPE_KVM;
    for (QWidget* pWidget : {static_cast<QWidget*>(ui->lblSize), static_cast<QWidget*>(ui->lblX),
                             static_cast<QWidget*>(ui->oColumn), static_cast<QWidget*>(ui->oRow),
                             static_cast<QWidget*>(ui->btnEdit), static_cast<QWidget*>(ui->cbAutoBind),
                             static_cast<QWidget*>(ui->lblAutoBind)})
        pWidget->setVisible(!bOperator);
    ui->lblGroup->setVisible(bOperator);
    ui->cbxGroup->setVisible(bOperator);
    if (bOperator)
    {
        // An unchecked box also switches off the automatic binding in the size, decoder and format
        // handlers, so an operator wall is bound by hand or with the bind all button.
        ui->cbAutoBind->setChecked(false);
        SetTitle(tr("Operator Info"));
        setWindowTitle(tr("Operator Info"));
        ui->label->setText(tr("Operator Name"));
    }
    else
    {
        SetTitle(tr("Video Wall  Info"));
        tagOsdCapabilities stOsdCap;
        if (pSvc->DecGetOsdCapability(0, stOsdCap) == 0)
        {
            ui->oDecodePanel->SetOsdCapability(stOsdCap);
            SetOsdCapability(stOsdCap);
            if (bOsdSupported)
            {
                auto pQuery = std::make_unique<tagOsdContent>();
                pQuery->nOsdCount = 1;
                pQuery->nQueryType = kOsdOutputName;
                if (pSvc->DevGetOsdContentInfo(0, *pQuery) == 0)
                    SetOsdContent(*pQuery);
            }
        }
    }

    // 3. connections
    bAdd = lWallId == -1;
    connect(ui->oDecodePanel, &DecoderPanel::rxc_changed, this, &WallConfigDlg::OnRXCDevChanged);
    // Queued, so the format list is refilled from the event loop and not in the middle of the
    // panel's own work; the direct connection below runs before the panel's emit returns.
    connect(ui->oDecodePanel, &DecoderPanel::update_signal, this, &WallConfigDlg::addDCResolution,
            Qt::QueuedConnection);
    connect(ui->oDecodePanel, &DecoderPanel::get_decchn_status, ui->oWallWnd, &WallWnd::GetChannelStatus,
            Qt::DirectConnection);
    connect(ui->oConfigCtrl->GetUnbindButton(), &QPushButton::clicked, this, &WallConfigDlg::OnUnbindAll);
    connect(ui->oConfigCtrl->GetBindAllButton(), &QPushButton::clicked, this, &WallConfigDlg::OnBindAll);
    connect(ui->btnEdit, &QPushButton::clicked, this, &WallConfigDlg::OnEditWall);
    // activated is emitted for a choice by the user and not for setCurrentIndex, so selections
    // made by code do not bring up the confirmation question.
    connect(ui->cbxResolution, QOverload<int>::of(&QComboBox::activated), this,
            &WallConfigDlg::OnResolutionChanged);
    connect(ui->oWallWnd, &WallWnd::bind_status_changed, ui->oDecodePanel, &DecoderPanel::OnChnStatusChanged);
    // textChanged is also emitted for setText, so code that fills the size fields must either
    // block signals or clear bInitDone first.
    connect(ui->oRow, &QLineEdit::textChanged, this, &WallConfigDlg::OnSetRow);
    connect(ui->oColumn, &QLineEdit::textChanged, this, &WallConfigDlg::OnSetColumn);
    connect(m_pOutputGroup, &QButtonGroup::idClicked, this, &WallConfigDlg::setDisplayLine);

    // 4. size limits
    CVideoWallInfo oEmpty;
    CRXCCapability oCap;
    pSvc->VideoWallGetCap(oEmpty, oCap);
    nMaxScreens = oCap.nMaxScreens;
    // A total screen limit takes precedence over separate row and column limits. With a total of
    // 36 each dimension may start at up to 36, and ApplySize then narrows one as the other is set.
    if (nMaxScreens != 0)
    {
        nRowLimit = nColLimit = nMaxScreens;
    }
    else
    {
        nRowLimit = oCap.nMaxRows;
        nColLimit = oCap.nMaxColumns;
    }
    // A limit reported as 0 still gives the field a valid range of 1 to 1.
    ui->oRow->SetNumRange(quint64(qMax(1, nRowLimit)), 1, nullptr);
    ui->oColumn->SetNumRange(quint64(qMax(1, nColLimit)), 1, nullptr);

    // 5. tree and format list
    ui->oDecodePanel->SetResolution(m_wallInfo.nVideoFmt);
    m_pCustomFmt->ClearInput();
    ui->oDecodePanel->SetWallType(nWallType, bAdd);
    if (nWallType != VIDEOWALL_TYPE_RXC)
        addDCResolution();

    // 6. the record
    if (bAdd)
    {
        MakeDefaultName();
    }
    else
    {
        const int nRet = pSvc->VideoWallGetWall(lWallId, m_wallInfo);
        if (nRet != 0)
        {
            WallLog(kSource, 3, __LINE__, QStringLiteral("Wall %1 not read: %2").arg(lWallId).arg(nRet));
            // The type is put back because a failed read may have touched the record, and the
            // later steps and handlers branch on it.
            m_wallInfo.nType = nWallType;
        }
        // A disabled field still reports setText through textChanged, so step 7 works for a stored
        // wall; the operator changes its size through OnEditWall.
        ui->oRow->setEnabled(false);
        ui->oColumn->setEnabled(false);
        if (nWallType == VIDEOWALL_TYPE_RXC)
        {
            const DEV_ID lUnit = oCap.nSwitchDevice != 0 && m_wallInfo.lDevId == 0 ? -1 : m_wallInfo.lDevId;
            ui->oDecodePanel->SetDevice(lUnit);
            OnRXCDevChanged(m_wallInfo.lDevId);
        }
        if (bOperator)
        {
            int nGridRows = 0;
            // OK stores an operator wall cut down to its bound area, with screen keys that count
            // in the stored columns. They are converted here to the wider editing grid, and
            // m_nGridCols keeps that column count for the way back when the wall is stored.
            WallWnd::OperatorGridSize(m_wallInfo.nRows, m_wallInfo.nColumns, nGridRows, m_nGridCols);
            m_wallInfo.mapBind = WallWnd::RemapScreens(m_wallInfo.mapBind, m_wallInfo.nColumns, nGridRows, m_nGridCols);
            m_wallInfo.mapScreenFmt.clear();
            pSvc->VideoWallGetKVMGroup(lWallId, m_lStoredGroup);
        }
        // Must follow OnRXCDevChanged, which selects the decoder's default format; this puts the
        // wall's stored one back.
        RestoreStoredFormat();
    }

    // 7. size edits (their handlers rebuild the grid)
    bInitDone = 0;
    // With bInitDone at 0 each setText runs ApplySize, which sets the limits and builds the grid
    // through SetWallInfo but binds nothing.
    ui->oRow->setText(QString::number(m_wallInfo.nRows));
    ui->oColumn->setText(QString::number(m_wallInfo.nColumns));
    bInitDone = 1;

    // 8. operator walls: the editing grid, large enough for the stored wall
    if (bOperator)
    {
        int nGridRows = 0;
        int nGridCols = 0;
        WallWnd::OperatorGridSize(bAdd ? 0 : m_wallInfo.nRows, bAdd ? 0 : m_wallInfo.nColumns, nGridRows, nGridCols);
        // The bindings were converted to m_nGridCols columns in step 6; a different count here
        // would move them to other screens.
        if (!bAdd)
            nGridCols = m_nGridCols;
        m_nGridCols = nGridCols;
        m_wallInfo.nRows = nGridRows;
        m_wallInfo.nColumns = nGridCols;
        // Needs m_lStoredGroup, which step 6 read for a stored wall.
        InitOperatorGroups();
    }

    // 9. grid
    ui->oNameEdit->setText(QString::fromStdString(m_wallInfo.strName));
    ui->oWallWnd->setStyleSheet(QStringLiteral("background-color:black"));
    ui->oWallWnd->SetWallInfo(m_wallInfo);
    ui->oWallWnd->SetBindEditable(true);
    UpdateLedButton();
    ui->oConfigCtrl->SetBindMode();

    // 10.
    if (bAdd && nWallType == VIDEOWALL_TYPE_RXC)
        AutoBind();
    else if (!bAdd)
        ui->oWallWnd->LoadSceneWindows();
}

WallConfigDlg::~WallConfigDlg()
{
    // The custom format dialog is also a child of this one. Deleting it here takes it out of the
    // list of children, so QObject does not delete it a second time.
    delete m_pCustomFmt;
    m_pCustomFmt = nullptr;
    delete ui;
}

// Picks the lowest free number. With n walls, n + 1 names are tried, so at least one is free: if
// "Video Wall 1" and "Video Wall 3" exist, three numbers are tried and 2 is taken. A list that
// cannot be read counts as empty and gives 1.
void WallConfigDlg::MakeDefaultName()
{
    std::list<CVideoWallInfo> lstWall;
    CServiceManager::GetInstance()->VideoWallGetList(lstWall);
    QSet<QString> setName;
    for (const CVideoWallInfo& oWall : lstWall)
        setName.insert(QString::fromStdString(oWall.strName));
    const QString strPrefix =
        m_wallInfo.nType == VIDEOWALL_TYPE_KVM ? tr("Operator Wall ") : tr("Video Wall ");
    const int nLast = int(lstWall.size()) + 1;
    for (int i = 1; i <= nLast; ++i)
    {
        const QString strName = strPrefix + QString::number(i);
        if (!setName.contains(strName))
        {
            m_wallInfo.strName = strName.toStdString();
            return;
        }
    }
}

// Adds the groups below lParentId depth first, so each group is followed by its own subgroups. A
// level that cannot be read raises a notice and is left out, while the groups around it are still
// added. The recursion relies on the tree having no loops.
void WallConfigDlg::FillGroups(qint64 lParentId)
{
    std::list<COrgBean> lstOrg;
    const int nRet = CServiceManager::GetInstance()->OrgGetSubOrgList(lParentId, lstOrg, ORG_TYPE_KVM);
    if (nRet != 0)
    {
        ShowErrNotice(nRet);
        return;
    }
    for (const COrgBean& oOrg : lstOrg)
    {
        const QString strName =
            oOrg.lOrgId == kDefaultGroupId ? tr("default group") : QString::fromStdString(oOrg.strName);
        // The id stored as item data is what InitOperatorGroups searches for and what OK passes on
        // for the import.
        ui->cbxGroup->addItem(strName, oOrg.lOrgId);
        FillGroups(oOrg.lOrgId);
    }
}

void WallConfigDlg::InitOperatorGroups()
{
    ui->cbxGroup->clear();
    FillGroups(0);
    int nIndex = ui->cbxGroup->count() > 0 ? 0 : -1;
    // A group id of 0 means that none is stored. A stored group missing from the list leaves the
    // first entry selected, and an empty list gives index -1, for which OK skips the import.
    if (m_lStoredGroup != 0)
    {
        const int nStored = ui->cbxGroup->findData(m_lStoredGroup);
        if (nStored >= 0)
            nIndex = nStored;
    }
    ui->cbxGroup->setCurrentIndex(nIndex);
}

void WallConfigDlg::UpdateLedButton()
{
    ui->btnEdit->setVisible(m_wallInfo.nType != VIDEOWALL_TYPE_KVM);
}

// Hands the grid the channels the decoder panel shows at this moment, so a change of decoder or
// format must reach the panel before this call.
void WallConfigDlg::AutoBind()
{
    std::list<CHN_ID> lstChn;
    ui->oDecodePanel->GetShownChannelIds(lstChn);
    ui->oWallWnd->AutoBind(lstChn);
}

void WallConfigDlg::OnUnbindAll()
{
    ui->oWallWnd->UnbindAll();
}

void WallConfigDlg::OnBindAll()
{
    // The grid is emptied first, so that the shown channels are placed afresh instead of around
    // the existing bindings.
    OnUnbindAll();
    AutoBind();
}

// With a total limit of 64, 8 X 8 passes and 8 X 9, which makes 72, does not. The product is taken
// in 64 bits so that large typed numbers cannot overflow. Without a total limit each dimension is
// checked alone, against limits that ApplySize then leaves unchanged.
bool WallConfigDlg::SizeWithinLimits(int nRows, int nCols) const
{
    if (nRows <= 0 || nCols <= 0)
        return false;
    if (nMaxScreens != 0)
        return qint64(nRows) * nCols <= nMaxScreens;
    return nRows <= nRowLimit && nCols <= nColLimit;
}

void WallConfigDlg::RebuildGrid()
{
    if (bInitDone)
        ui->oWallWnd->ResizeWall(m_wallInfo);
    else
        ui->oWallWnd->SetWallInfo(m_wallInfo);
}

// Takes one new dimension into the record, fits the other dimension and the pixel sizes to it,
// then rebuilds the grid. With a total limit of 36 and 9 columns, typing 6 rows sets the column
// limit to 36 / 6 = 6 and cuts the columns from 9 to 6. A value out of range changes nothing, so
// the last valid size stays while the operator is typing.
void WallConfigDlg::ApplySize(bool bRows, int nValue)
{
    const int nLimit = bRows ? nRowLimit : nColLimit;
    if (nValue <= 0 || nValue > nLimit)
        return;
    int& nCount = bRows ? m_wallInfo.nRows : m_wallInfo.nColumns;
    const int nOld = nCount;
    nCount = nValue;
    if (nMaxScreens != 0)
    {
        // the other dimension may take what is left of the screen limit
        const int nOtherLimit = qMax(1, nMaxScreens / nValue);
        CustomEdit* pOther = bRows ? ui->oColumn : ui->oRow;
        (bRows ? nColLimit : nRowLimit) = nOtherLimit;
        pOther->SetNumRange(quint64(nOtherLimit), 1, nullptr);
        int& nOtherCount = bRows ? m_wallInfo.nColumns : m_wallInfo.nRows;
        if (nOtherCount > nOtherLimit)
        {
            nOtherCount = nOtherLimit;
            // Without the blocker setText would call ApplySize again for the other dimension and
            // rebuild the grid from inside this call.
            const QSignalBlocker blocker(pOther);
            pOther->setText(QString::number(nOtherLimit));
        }
    }
    // Growing from 2 to 4 rows with a screen height of 1080 appends 1080 twice. If the list was
    // empty before, it ends with 2 entries for 4 rows, and OK then drops the pixel sizes because
    // the counts differ.
    QList<int>& lstSizes = bRows ? m_wallInfo.lstRowHeight : m_wallInfo.lstColWidth;
    // a screen size not set yet adds no pixel size
    const int nSize = bRows ? m_wallInfo.szScreen.height() : m_wallInfo.szScreen.width();
    for (int i = qMax(0, nOld); i < nValue && nSize > 0 && lstSizes.size() < nValue; ++i)
        lstSizes.append(nSize);
    while (lstSizes.size() > nValue && nValue < nOld)
        lstSizes.removeLast();
    // The other count may have been lowered above, so its list is cut to match.
    QList<int>& lstOther = bRows ? m_wallInfo.lstColWidth : m_wallInfo.lstRowHeight;
    const int nOtherCount = bRows ? m_wallInfo.nColumns : m_wallInfo.nRows;
    while (lstOther.size() > nOtherCount && nOtherCount > 0)
        lstOther.removeLast();
    RebuildGrid();
    // Code that sets both size fields clears bInitDone, so this does not bind once per field.
    if (bInitDone == 1 && ui->cbAutoBind->isChecked())
        AutoBind();
}

void WallConfigDlg::OnSetRow(QString text)
{
    // Empty or non-numeric text converts to 0, which ApplySize ignores.
    ApplySize(true, text.toInt());
}

void WallConfigDlg::OnSetColumn(QString text)
{
    ApplySize(false, text.toInt());
}

// Brings the record up to date with the fields and the grid, then lets the WallInfo dialog edit
// it. Cancelling there leaves the record with the values just read, which are the ones on screen.
void WallConfigDlg::OnEditWall()
{
    if (ui->cbxResolution->currentIndex() < 0)
    {
        Warn(tr("Please select resolution."));
        return;
    }
    if (ui->oColumn->text().isEmpty() || ui->oRow->text().isEmpty())
    {
        Warn(tr("The current  TV Wall specifications is empty."));
        return;
    }
    const int nRows = ui->oRow->text().toInt();
    const int nCols = ui->oColumn->text().toInt();
    if (!SizeWithinLimits(nRows, nCols))
    {
        ShowErrNotice(14);
        return;
    }
    m_wallInfo.nRows = nRows;
    m_wallInfo.nColumns = nCols;
    m_wallInfo.nVideoFmt = SelectedFormat();
    int nBoundRows = 1;
    int nBoundCols = 1;
    std::map<qint64, CVideoWallBindInfo> mapBind;
    ui->oWallWnd->GetBindInfo(mapBind, nBoundRows, nBoundCols);
    m_wallInfo.mapBind = mapBind;
    CRXCCapability oCap;
    CServiceManager::GetInstance()->VideoWallGetCap(m_wallInfo, oCap);
    WallInfo oDlg(m_wallInfo, oCap, bAdd, this);
    if (oDlg.exec() != QDialog::Accepted)
        return;
    oDlg.GetWallInfo(m_wallInfo);
    m_wallInfo.mapScreenFmt.clear();
    ui->oWallWnd->SetWallInfo(m_wallInfo);
    // The grid has already been built from the new record; unblocked edits would send it through
    // ApplySize and rebuild it, perhaps with new bindings.
    const QSignalBlocker blockRow(ui->oRow);
    const QSignalBlocker blockCol(ui->oColumn);
    ui->oRow->setText(QString::number(m_wallInfo.nRows));
    ui->oColumn->setText(QString::number(m_wallInfo.nColumns));
}

// Checks the entries, builds the record in a copy and stores it. Until the service accepts the
// copy, a return leaves m_wallInfo as it was, so the operator can correct the input and try again.
void WallConfigDlg::on_btnOK_clicked()
{
    if (!CustomEdit::CheckEntries(this))
        return;
    CServiceManager* pSvc = CServiceManager::GetInstance();
    const bool bOperator = m_wallInfo.nType == VIDEOWALL_TYPE_KVM;
    if (ui->cbxResolution->currentIndex() < 0)
    {
        Warn(tr("Please select resolution."));
        return;
    }
    if (ui->oNameEdit->text().isEmpty())
    {
        Warn(tr("Please enter the video wall name."));
        return;
    }
    if (!bOperator && (ui->oColumn->text().isEmpty() || ui->oRow->text().isEmpty()))
    {
        Warn(tr("The current  TV Wall specifications is empty."));
        return;
    }

    CVideoWallInfo oWall = m_wallInfo;
    oWall.strName = ui->oNameEdit->text().toStdString();
    if (!bOperator)
    {
        oWall.nRows = ui->oRow->text().toInt();
        oWall.nColumns = ui->oColumn->text().toInt();
        // sizes set by code pass no validator: check them again
        if (!SizeWithinLimits(oWall.nRows, oWall.nColumns))
        {
            ShowErrNotice(14);
            return;
        }
    }
    oWall.nVideoFmt = SelectedFormat();
    if (oWall.nVideoFmt == VIDEO_FMT_CUSTOM)
    {
        // nCustomResult is 0 after a custom format was accepted in this dialog. Otherwise the copy
        // keeps the custom data already in the record, such as that of the stored wall.
        if (nCustomResult == 0)
            oWall.stCustom = stCustomEdit;
    }
    else
    {
        oWall.stCustom.strFormat.clear();
        oWall.stCustom.nAdvanced = 0;
    }

    std::map<qint64, CVideoWallBindInfo> mapBind;
    int nBoundRows = 1;
    int nBoundCols = 1;
    ui->oWallWnd->GetBindInfo(mapBind, nBoundRows, nBoundCols);
    if (mapBind.empty())
    {
        // Nothing can be bound when every output of the decoder drives a wall.
        Warn(!bOperator && ui->oDecodePanel->GetFreeChannelCount() == 0 ? tr("The decoder has no free output.")
                                                                         : tr("Please bind decoding channel(s)."));
        return;
    }
    // Reverses the constructor's conversion: the wall is stored only as large as its bound area.
    // If the bindings of a 6 column grid reach 2 rows and 3 columns, a 2 X 3 wall is stored and
    // its screen keys are converted from 6 to 3 columns.
    if (bOperator)
    {
        const int nGridCols = m_nGridCols > 0 ? m_nGridCols : int(WallWnd::OPERATOR_GRID_COLS);
        oWall.nRows = nBoundRows;
        oWall.nColumns = nBoundCols;
        oWall.mapBind = WallWnd::RemapScreens(mapBind, nGridCols, nBoundRows, nBoundCols);
        oWall.mapScreenFmt = WallWnd::RemapScreens(oWall.mapScreenFmt, nGridCols, nBoundRows, nBoundCols);
        while (oWall.lstColWidth.size() > nBoundCols)
            oWall.lstColWidth.removeLast();
        while (oWall.lstRowHeight.size() > nBoundRows)
            oWall.lstRowHeight.removeLast();
    }
    else
    {
        oWall.mapBind = mapBind;
    }

    // pixel sizes are stored whole or not at all
    if (oWall.lstColWidth.size() != oWall.nColumns || oWall.lstRowHeight.size() != oWall.nRows)
    {
        oWall.lstColWidth.clear();
        oWall.lstRowHeight.clear();
    }

    int nRet = 0;
    if (bAdd)
    {
        nRet = pSvc->VideoWallAddWall(oWall);
    }
    else
    {
        oWall.lWallId = m_lWallId;
        nRet = pSvc->VideoWallCheckWallExist(oWall);
        if (nRet != 0)
        {
            ShowErrNotice(nRet);
            return;
        }
        // store first: a refused edit must leave the wall's windows alone
        nRet = pSvc->VideoWallEditWall(oWall);
    }
    if (nRet != 0)
    {
        ShowErrNotice(nRet);
        return;
    }
    // The record is now stored, so the dialog takes it over before the steps that may still fail.
    m_wallInfo = oWall;
    if (bAdd)
    {
        // a retry after a failed window write edits the stored wall
        bAdd = false;
        m_lWallId = oWall.lWallId;
    }
    else
    {
        // The windows of the previous layout are removed before the grid reads the scene again,
        // and both happen before OpenBoundWindows opens windows for the new bindings.
        DeletedAllWndAndLed();
        ui->oWallWnd->LoadSceneWindows();
    }

    // A failed import raises a notice but does not stop the rest, since the wall itself is already
    // stored.
    if (bOperator && ui->cbxGroup->currentIndex() >= 0)
    {
        const qint64 lGroup = ui->cbxGroup->currentData().toLongLong();
        if (pSvc->AvAddChnsByOrg(lGroup, QSet<qint64>{oWall.lWallId}) != 0)
            PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Info, tr("Import failed.")));
    }
    if (ui->oWallWnd->OpenBoundWindows(oWall.lWallId, 1) != 0)
        return; // the grid told the operator; the record is stored
    // Output locating is switched off here, on cancel and on closing the window, so the outputs do
    // not keep showing their text after the dialog has gone.
    if (bOsdSupported)
        setSetOsdContentInfo(false);
    accept();
}

// Deletes the virtual LEDs and then the windows of the stored wall, m_lWallId. A wall without
// windows returns early, after its LEDs have been dealt with.
void WallConfigDlg::DeletedAllWndAndLed()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    // the wall's virtual LEDs go with its windows
    std::list<CVideoWallLEDBean> lstLed;
    if (pSvc->VideoWallGetLEDList(m_lWallId, lstLed) == 0 && !lstLed.empty())
    {
        std::list<CBatchTaskResult> lstLedDel;
        for (const CVideoWallLEDBean& oLed : lstLed)
        {
            CBatchTaskResult oItem;
            oItem.lId = oLed.lId;
            lstLedDel.push_back(oItem);
        }
        pSvc->VideoWallDelLED(m_lWallId, lstLedDel);
    }
    std::list<CVideoWallSceneWndBean> lstWnd;
    pSvc->VideoWallGetSceneWndList(m_lWallId, lstWnd);
    std::list<CBatchTaskResult> lstDel;
    for (const CVideoWallSceneWndBean& oWnd : lstWnd)
    {
        CBatchTaskResult oItem;
        oItem.lId = oWnd.m_nWndId;
        lstDel.push_back(oItem);
    }
    if (lstDel.empty())
        return;
    // The canvas may be absent. When there is one, the windows leave its sequences before the
    // service deletes them, while their ids still lead to screens.
    if (m_pScene)
    {
        // the canvas's sequence bindings must not keep the windows' ids
        QList<int> lstId;
        for (const CVideoWallSceneWndBean& oWnd : lstWnd)
            lstId.append(oWnd.m_nWndId);
        QList<WallScreen*> lstScreen;
        m_pScene->FindScreens(lstId, lstScreen);
        if (!lstScreen.isEmpty())
            m_pScene->RemoveWndsFromPatrol(lstScreen);
    }
    pSvc->VideoWallDelSceneWnd(m_lWallId, lstDel);
}

void WallConfigDlg::on_btnCancel_clicked()
{
    if (bOsdSupported)
        setSetOsdContentInfo(false);
    reject();
}

void WallConfigDlg::OnCloseWindow()
{
    if (bOsdSupported)
        setSetOsdContentInfo(false);
    DialogEx::OnCloseWindow();
}

// QDialog would close on Escape and press the default button on Enter. Accepting these keys here
// stops both, so the dialog closes through its buttons or OnCloseWindow, which switch output
// locating off.
void WallConfigDlg::keyPressEvent(QKeyEvent* event)
{
    switch (event->key())
    {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        return;
    default:
        event->ignore();
    }
}

// ---- output format choice ----

int WallConfigDlg::SelectedFormat() const
{
    const int nIndex = ui->cbxResolution->currentIndex();
    // No selection reads as 0, so callers that store the format check the index first.
    return nIndex < 0 ? 0 : ui->cbxResolution->itemData(nIndex).toInt();
}

int WallConfigDlg::FindFormat(int nFormat) const
{
    return ui->cbxResolution->findData(nFormat);
}

// An index of -1, which FindFormat gives for a format not in the list, leaves nothing selected,
// and OK then asks for a resolution.
void WallConfigDlg::SelectFormatSilently(int nIndex)
{
    const QSignalBlocker blocker(ui->cbxResolution);
    ui->cbxResolution->setCurrentIndex(nIndex);
}

// Lists the formats of all outputs of the online decoders given, sorted and without duplicates:
// outputs with formats 1, 3 and 2, 3 give 1, 2, 3. Decoders that are offline or cannot be read are
// skipped. The old selection is lost and Qt selects the first item added, so callers must set the
// index afterwards.
void WallConfigDlg::FillFormatList(const std::list<qint64>& lstDevId)
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    std::set<int> setFmt;
    for (qint64 lDevId : lstDevId)
    {
        CDeviceBean oDev;
        if (pSvc->DevGetElement(lDevId, oDev) != 0 || oDev.nOnline != 1)
            continue;
        std::list<CChannelBean> lstChn;
        if (pSvc->DevGetChannelList(lDevId, CHANNEL_TYPE_DECODER_OUTPUT, 0, lstChn) != 0)
            continue;
        for (const CChannelBean& oChn : lstChn)
            setFmt.insert(oChn.lstOutFmt.begin(), oChn.lstOutFmt.end());
    }
    const QSignalBlocker blocker(ui->cbxResolution);
    ui->cbxResolution->clear();
    for (int nFmt : setFmt)
        ui->cbxResolution->addItem(GetVideoFmtText(nFmt), nFmt);
}

// Refills the list for walls that are not tied to one decoder, at start and whenever the panel
// reports an update.
void WallConfigDlg::addDCResolution()
{
    if (m_wallInfo.nType == VIDEOWALL_TYPE_RXC)
        return;
    CServiceManager* pSvc = CServiceManager::GetInstance();
    std::list<qint64> lstDevId;
    if (pSvc->DevGetDeviceList(DEVICE_TYPE_DECODER, lstDevId) != 0)
        return;
    // The format value is kept, not the index, because the same format may sit at another index
    // after the refill.
    const int nOldIndex = ui->cbxResolution->currentIndex();
    const int nOldFmt = nOldIndex < 0 ? 0 : ui->cbxResolution->itemData(nOldIndex).toInt();
    FillFormatList(lstDevId);

    CRXCCapability oCap;
    pSvc->GhDevGetCap(m_wallInfo.lDevId, oCap);
    int nIndex = -1;
    // With nothing selected before, the device's default format is taken, provided the device
    // names formats at all. Otherwise the earlier format is looked up again, and one no longer
    // offered leaves no selection.
    if (nOldIndex < 0)
    {
        if (ui->cbxResolution->count() > 0 && !oCap.lstFmt.isEmpty())
            nIndex = FindFormat(oCap.nDefaultFmt);
    }
    else if (nOldFmt >= 0)
    {
        nIndex = FindFormat(nOldFmt);
    }
    SelectFormatSilently(nIndex);
    m_wallInfo.nVideoFmt = SelectedFormat();
    if (m_wallInfo.nVideoFmt != VIDEO_FMT_CUSTOM)
        ui->oDecodePanel->SetResolution(m_wallInfo.nVideoFmt);
    nPrevFmtIndex = nIndex;
}

// A device id of -1 stands for all decoders. If their list cannot be read, the entries already
// shown stay.
void WallConfigDlg::FillRxcResolutions(DEV_ID lDevId)
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CRXCCapability oCap;
    pSvc->GhDevGetCap(lDevId, oCap);
    std::list<qint64> lstDevId;
    if (lDevId == -1)
    {
        if (pSvc->DevGetDeviceList(DEVICE_TYPE_DECODER, lstDevId) != 0)
            return;
    }
    else
    {
        lstDevId.push_back(lDevId);
    }
    FillFormatList(lstDevId);
    if (oCap.bCustomFmt)
    {
        const QSignalBlocker blocker(ui->cbxResolution);
        // The custom entry does not come from the outputs' own formats, so it is added last and
        // only when the capability allows it.
        ui->cbxResolution->addItem(tr("Customize"), int(VIDEO_FMT_CUSTOM));
    }
}

// Follows the decoder chosen in the panel. For a stored wall just the format list and the device
// change; for a new wall the bindings, format and size are set up again for the new decoder.
void WallConfigDlg::OnRXCDevChanged(DEV_ID lDevId)
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    const DEV_ID lNewDev = lDevId > 0 ? lDevId : 0;
    // The same unit reported again (a reload of the tree): keep the editor.
    const bool bSameUnit = bInitDone == 1 && ui->cbxResolution->count() > 0 && lNewDev == m_wallInfo.lDevId;
    // With free outputs left there is nothing to redo, and going on would throw away the
    // operator's bindings and size.
    if (bSameUnit && ui->oDecodePanel->GetFreeChannelCount() > 0)
        return;

    FillRxcResolutions(lDevId);
    const DEV_ID lQueryId = lDevId == -1 ? 0 : lDevId;
    CRXCCapability oCap;
    CDeviceBean oDev;
    if (pSvc->DevGetElement(lQueryId, oDev) == 0 && oDev.nOnline == 1)
    {
        pSvc->GhDevGetCap(lQueryId, oCap);
        // Sorted so that, when the device names no default, first() gives the lowest format
        // number.
        std::sort(oCap.lstFmt.begin(), oCap.lstFmt.end());
    }
    int nIndex = -1;
    if (oCap.nDefaultFmt != VIDEO_FMT_NONE)
        nIndex = FindFormat(oCap.nDefaultFmt);
    else if (!oCap.lstFmt.isEmpty())
        nIndex = FindFormat(oCap.lstFmt.first());
    SelectFormatSilently(nIndex);
    m_wallInfo.lDevId = lNewDev;
    if (!bAdd)
        return;

    // The grid is unbound before the free outputs are counted below, so the count does not rest on
    // bindings about to be dropped.
    ui->oWallWnd->UnbindAll();
    m_wallInfo.mapBind.clear();
    m_wallInfo.mapScreenFmt.clear();
    m_wallInfo.nVideoFmt = SelectedFormat();
    ui->oDecodePanel->SetResolution(m_wallInfo.nVideoFmt);
    nPrevFmtIndex = nIndex;
    const int nFree = ui->oDecodePanel->GetFreeChannelCount();
    const int nInit = bInitDone;
    int nRows = m_wallInfo.nRows;
    int nCols = m_wallInfo.nColumns;
    // A size the operator set that the decoder's free outputs can drive stays.
    const bool bKeep = nInit == 1 && nRows > 0 && nCols > 0 && qint64(nRows) * nCols <= nFree
                       && SizeWithinLimits(nRows, nCols);
    if (!bKeep)
    {
        // Takes a layout proposed for the free outputs and cuts it to the limits. With a total of
        // 16 and a proposal of 3 X 6, the columns become 16 / 3 = 5. qMax keeps both sides at 1 or
        // more when no output is free.
        CCommonUtil::GetDefaultWallLayout(nFree, nRows, nCols);
        // the proposal obeys the same limit as typed sizes
        nRows = qBound(1, nRows, qMax(1, nRowLimit));
        nCols = qBound(1, nCols, qMax(1, nColLimit));
        if (nMaxScreens != 0)
            nCols = qMax(1, qMin(nCols, nMaxScreens / nRows));
    }
    // A size the operator had set that the new decoder's free outputs do not
    // give: say why it changes.
    const bool bResized = nInit == 1 && (m_wallInfo.nRows != nRows || m_wallInfo.nColumns != nCols);
    bInitDone = 0; // one binding pass below
    m_wallInfo.nRows = nRows;
    m_wallInfo.nColumns = nCols;
    // The size handlers run here to move each other's limits, but with bInitDone at 0 they bind
    // nothing.
    ui->oRow->setText(QString::number(nRows));
    ui->oColumn->setText(QString::number(nCols));
    bInitDone = nInit;
    ui->oWallWnd->SetWallInfo(m_wallInfo);
    UpdateLedButton();
    if (ui->cbAutoBind->isChecked())
        AutoBind();
    if (bResized)
        PopInfo::GetInstance()->ShowMsg(PopMsg(
            PopMsg::Kind::Info,
            nFree == 0 ? tr("The decoder has no free output: the size is now %1 X %2.").arg(nRows).arg(nCols)
                       : tr("The decoder has %1 free outputs: the size is now %2 X %3.").arg(nFree).arg(nRows).arg(nCols)));
}

// Takes the first three runs of digits: "1920*1080/60Hz" gives 1920, 1080 and 60. With fewer than
// three it returns false and leaves the outputs untouched.
bool WallConfigDlg::SplitCustomFormat(const std::string& strFormat, int& nWidth, int& nHeight, int& nRate)
{
    const QStringList lstPart = QString::fromStdString(strFormat).split(QRegularExpression(QStringLiteral("[^0-9]")),
                                                                        Qt::SkipEmptyParts);
    if (lstPart.size() < 3)
        return false;
    nWidth = lstPart.at(0).toInt();
    nHeight = lstPart.at(1).toInt();
    nRate = lstPart.at(2).toInt();
    return true;
}

QString WallConfigDlg::CustomText(int nWidth, int nHeight, int nRate) const
{
    return tr("Custom") + QStringLiteral("(%1*%2/%3Hz)").arg(nWidth).arg(nHeight).arg(nRate);
}

// Gives all screens the same pixel size: 2 rows and 3 columns at 1920 X 1080 make three widths of
// 1920 and two heights of 1080. szScreen is kept as well, because ApplySize uses it for rows and
// columns added later.
void WallConfigDlg::SetScreenSize(int nWidth, int nHeight)
{
    m_wallInfo.lstColWidth.clear();
    for (int i = 0; i < m_wallInfo.nColumns; ++i)
        m_wallInfo.lstColWidth.append(nWidth);
    m_wallInfo.lstRowHeight.clear();
    for (int i = 0; i < m_wallInfo.nRows; ++i)
        m_wallInfo.lstRowHeight.append(nHeight);
    m_wallInfo.szScreen = QSize(nWidth, nHeight);
}

// The box already shows the new entry when this runs, so each refusal selects nPrevFmtIndex again.
// Nothing else has changed by then, because the custom dialog's result is first read into local
// variables.
void WallConfigDlg::OnResolutionChanged(int nIndex)
{
    Q_UNUSED(nIndex);
    const int nCurrent = ui->cbxResolution->currentIndex();
    if (nCurrent < 0)
        return;
    if (MyMessagBox::ShowMsg(MyMessagBox::KindOkCancel,
                             tr("Changing the resolution will unbind channels that do not support the "
                                "resolution. Continue?"))
        != 1) {
        SelectFormatSilently(nPrevFmtIndex);
        return;
    }
    // Read before UnbindAll empties the grid; RebindChannels needs this list at the end.
    const std::list<CHN_ID> lstPrevious = ui->oWallWnd->GetBoundChannels();
    const int nFormat = ui->cbxResolution->itemData(nCurrent).toInt();
    if (nFormat == VIDEO_FMT_CUSTOM)
    {
        m_pCustomFmt->SetOutputChannels(lstPrevious);
        if (m_pCustomFmt->exec() != QDialog::Accepted)
        {
            // nothing changes: back to the entry chosen before
            SelectFormatSilently(nPrevFmtIndex);
            return;
        }
        CVideoWallCustomOutputInfo stEdit;
        tagVideoModeInfo stMode;
        const int nResult = m_pCustomFmt->GetCustomOutput(stEdit, stMode);
        int nWidth = 0;
        int nHeight = 0;
        int nRate = 0;
        if (nResult != 0 || !SplitCustomFormat(stEdit.strFormat, nWidth, nHeight, nRate))
        {
            SelectFormatSilently(nPrevFmtIndex);
            return;
        }
        nCustomResult = nResult;
        stCustomEdit = stEdit;
        stCustomMode = stMode;
        ui->cbxResolution->setItemText(nCurrent, CustomText(nWidth, nHeight, nRate));
        m_wallInfo.stCustom = stCustomEdit;
        SetScreenSize(nWidth, nHeight);
    }
    else
    {
        // In "1920*1080/60Hz" the star is at 4 and the slash at 9, so left(4) gives 1920 and
        // mid(5, 4) gives 1080. A text without both signs leaves the pixel sizes as they were.
        const QString strText = ui->cbxResolution->itemText(nCurrent);
        const int nStar = strText.indexOf(QLatin1Char('*'));
        const int nSlash = strText.indexOf(QLatin1Char('/'), nStar + 1);
        if (nStar > 0 && nSlash > nStar)
            SetScreenSize(strText.left(nStar).toInt(), strText.mid(nStar + 1, nSlash - nStar - 1).toInt());
    }
    nPrevFmtIndex = nCurrent;
    const bool bCard = m_wallInfo.nType == VIDEOWALL_TYPE_CARD;
    // Card walls keep their bindings through a format change, so they are not bound again below
    // either.
    if (!bCard)
        ui->oWallWnd->UnbindAll();
    // The panel gets the new format before RebindChannels asks which channels it shows.
    if (nFormat == VIDEO_FMT_CUSTOM)
        ui->oDecodePanel->SetCustomResolution(stCustomMode);
    else
        ui->oDecodePanel->SetResolution(nFormat);
    ui->oWallWnd->SetOutputFormat(nFormat);
    m_wallInfo.nVideoFmt = nFormat;

    if (bAdd && m_wallInfo.nSizeSet == 1)
    {
        int nWidth = 0;
        int nHeight = 0;
        if (nFormat == VIDEO_FMT_CUSTOM)
        {
            nWidth = int(stCustomMode.nWidth);
            nHeight = int(stCustomMode.nHeight);
        }
        else
        {
            CCommonUtil::GetRealPixel(nFormat, nWidth, nHeight);
        }
        const QSize szOld = m_wallInfo.szScreen;
        const QSize szOldLast = m_wallInfo.szScreenLast;
        // boundedTo can shrink a size but not enlarge it: 1920 X 1200 against a format of 1920 X
        // 1080 becomes 1920 X 1080. The grid is rebuilt only if one of the two sizes changed.
        m_wallInfo.szScreen = m_wallInfo.szScreen.boundedTo(QSize(nWidth, nHeight));
        m_wallInfo.szScreenLast = m_wallInfo.szScreenLast.boundedTo(QSize(nWidth, nHeight));
        if (szOld != m_wallInfo.szScreen || szOldLast != m_wallInfo.szScreenLast)
        {
            int nRows = 1;
            int nCols = 1;
            // SetWallInfo builds the grid from the record, so the grid's current bindings are
            // copied into it first.
            ui->oWallWnd->GetBindInfo(m_wallInfo.mapBind, nRows, nCols);
            ui->oWallWnd->SetWallInfo(m_wallInfo);
        }
    }
    if (!bCard && ui->cbAutoBind->isChecked())
        RebindChannels(lstPrevious);
}

// Binds the earlier channels that the panel still shows, in their old order. If 5, 8, 9 were bound
// and 8, 9, 12 are shown, then 8 and 9 are bound; 12 is not added because it was not bound before.
void WallConfigDlg::RebindChannels(const std::list<CHN_ID>& lstPrevious)
{
    std::list<CHN_ID> lstShown;
    ui->oDecodePanel->GetShownChannelIds(lstShown);
    const QSet<CHN_ID> setShown(lstShown.begin(), lstShown.end());
    std::list<CHN_ID> lstKeep;
    for (CHN_ID lChn : lstPrevious)
    {
        if (setShown.contains(lChn))
            lstKeep.push_back(lChn);
    }
    ui->oWallWnd->AutoBind(lstKeep);
}

// Selects the stored format and passes it to the panel without the confirmation question. A custom
// format is also taken apart, so that its entry shows the numbers and the custom dialog opens with
// them.
void WallConfigDlg::RestoreStoredFormat()
{
    if (m_wallInfo.nVideoFmt == VIDEO_FMT_CUSTOM)
    {
        const int nIndex = FindFormat(VIDEO_FMT_CUSTOM);
        SelectFormatSilently(nIndex);
        std::list<CHN_ID> lstBound;
        for (const auto& entry : m_wallInfo.mapBind)
            lstBound.push_back(entry.second.lChnId);
        m_pCustomFmt->SetOutputChannels(lstBound);
        int nWidth = 0;
        int nHeight = 0;
        int nRate = 0;
        if (SplitCustomFormat(m_wallInfo.stCustom.strFormat, nWidth, nHeight, nRate))
        {
            // The index is -1 when the decoder does not offer the custom entry; the panel and the
            // custom dialog still get the stored mode.
            if (nIndex >= 0)
                ui->cbxResolution->setItemText(nIndex, CustomText(nWidth, nHeight, nRate));
            tagVideoModeInfo stMode;
            stMode.nWidth = unsigned(qMax(0, nWidth));
            stMode.nHeight = unsigned(qMax(0, nHeight));
            stMode.nFrameRate = nRate;
            stCustomMode = stMode;
            ui->oDecodePanel->SetCustomResolution(stMode);
            m_pCustomFmt->SetCustomOutput(stMode, m_wallInfo.stCustom);
        }
        else
        {
            WallLog(kSource, 3, __LINE__, QStringLiteral("Invalid custom format of wall %1").arg(m_lWallId));
        }
        nPrevFmtIndex = nIndex;
        return;
    }
    const int nIndex = FindFormat(m_wallInfo.nVideoFmt);
    SelectFormatSilently(nIndex);
    ui->oDecodePanel->SetResolution(m_wallInfo.nVideoFmt);
    m_pCustomFmt->ClearInput();
    // a refused first change returns to the stored format
    nPrevFmtIndex = nIndex;
}

// ---- output locating ----

void WallConfigDlg::SetOutputLocatingVisible(bool bVisible)
{
    for (QWidget* pWidget : {static_cast<QWidget*>(ui->oOutput_label), static_cast<QWidget*>(ui->oOutput_ON),
                             static_cast<QWidget*>(ui->oOutput_OFF), static_cast<QWidget*>(ui->frame_3),
                             static_cast<QWidget*>(ui->oOutput_Prompt_label)})
        pWidget->setVisible(bVisible);
}

// Without the output name kind the controls stay hidden and bOsdSupported stays false.
void WallConfigDlg::SetOsdCapability(const tagOsdCapabilities& stCap)
{
    if (!stCap.HasKind(kOsdOutputName))
        return;
    bOsdSupported = stCap.nOsdSupport != 0;
    SetOutputLocatingVisible(bOsdSupported);
}

void WallConfigDlg::SetOsdContent(const tagOsdContent& stContent)
{
    // the count comes from the device: never read past the table
    const int nCount = qBound(0, int(stContent.nOsdCount), int(tagOsdContent::MAX_ITEMS));
    for (int i = 0; i < nCount; ++i)
    {
        if (stContent.arrItem[i].nOsdEnable != 0)
        {
            // setChecked does not emit idClicked, so showing the device's state does not write it
            // back to the device.
            ui->oOutput_ON->setChecked(true);
            return;
        }
    }
}

void WallConfigDlg::setDisplayLine(int oState)
{
    if (oState == 0)
        setSetOsdContentInfo(true);
    else if (oState == 1)
        setSetOsdContentInfo(false);
}

// Sends a single item that switches the text on the outputs on or off. A failure raises a warning
// and nothing more, so callers that are closing the dialog still close it.
void WallConfigDlg::setSetOsdContentInfo(bool bOutput)
{
    auto pContent = std::make_unique<tagOsdContent>();
    pContent->nOsdCount = 1;
    tagOsdContentItem& stItem = pContent->arrItem[0];
    stItem.nOsdEnable = bOutput ? 1 : 0;
    stItem.nItemFlag = 1;
    stItem.nOsdKind = kOsdOutputName;
    // Copies at most one byte less than the array holds, so its last byte is not overwritten.
    std::strncpy(stItem.szOsdText, "PAVONA", sizeof(stItem.szOsdText) - 1);
    if (CServiceManager::GetInstance()->DevSetOsdContentInfo(0, *pContent) != 0)
        Warn(tr("Configuration Failed."));
}
