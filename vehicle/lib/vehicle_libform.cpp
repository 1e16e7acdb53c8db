#include "vehicle/lib/vehicle_libform.h"

#include "recognition/common/face_notice.h"
#include "framework/csv_writer.h"
#include "framework/mymessagbox.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "svc/commonutil.h"
#include "svc/servicemanager.h"
#include "vehicle/lib/vehicle_exportmember.h"
#include "vehicle/lib/vehicle_importdlg.h"
#include "vehicle/lib/vehicle_libbatchadddlg.h"
#include "vehicle/lib/vehicle_liblist.h"
#include "vehicle/lib/vehicle_libmembermodel.h"
#include "vehicle/lib/vehicle_membercsv.h"
#include "vehicle/lib/vehicle_wipeindlg.h"
#include "vehicle/vehicle_form.h"
#include "widgets/inputs/customedit.h"
#include "widgets/buttons/customiconbtn.h"
#include "widgets/dialogs/file_dialogs.h"
#include "widgets/tables/optable_delegate.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QThread>
#include <QVBoxLayout>

#include <memory>

namespace {

void Log(int nLevel, int nLine, const QString& strText)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), nLevel,
                            "vehicle_libform", nLine, strText);
}

QComboBox* MakeCombo(QWidget* parent, const char* pszName, int nMinWidth)
{
    auto* pCombo = new QComboBox(parent);
    pCombo->setObjectName(QString::fromLatin1(pszName));
    pCombo->setView(new QListView(pCombo));
    if (nMinWidth > 0)
        pCombo->setMinimumWidth(nMinWidth);
    return pCombo;
}

void FillCodes(QComboBox* pCombo, const QString& strAll, int nCount, QString (*fnText)(int))
{
    pCombo->clear();
    pCombo->addItem(strAll, -1);
    for (int i = 0; i < nCount; ++i)
        pCombo->addItem(fnText(i), i);
}

// One result item (id, 0) per id.
std::list<CBatchTaskResult> ResultItems(const std::list<qint64>& lstIds)
{
    std::list<CBatchTaskResult> lst;
    for (const qint64 lId : lstIds) {
        CBatchTaskResult res;
        res.lId = lId;
        lst.push_back(res);
    }
    return lst;
}

const QFileDevice::Permissions kOwnerFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

} // namespace

VehicleLibForm::VehicleLibForm(QWidget* parent)
    : WaitTaskWidget(parent, true, false)
{
    qRegisterMetaType<VehicleLibNotice>("VehicleLibNotice");
    BuildForm();
    ResetConditions(true);
    connect(m_pCombProvince, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &VehicleLibForm::slotComboxIndexChanged);
    connect(m_pTable->horizontalHeader(), &QHeaderView::sectionPressed, this, &VehicleLibForm::OnCheckAll);
    connect(m_pTable, &OpTableViewEx::signalEdit, this, &VehicleLibForm::OnEditMember);
    connect(m_pTable, &OpTableViewEx::signalDel, this, &VehicleLibForm::OnDelMember);
    connect(m_pLibList, &VehicleLibList::query_lib, this, &VehicleLibForm::OnQueryLib);
    connect(m_pLibList, &VehicleLibList::sig_del_lib, this, &VehicleLibForm::slot_OnDelLib);
    connect(m_pPageEdit, &QLineEdit::editingFinished, this, &VehicleLibForm::OnCurrentPageChanged);
    connect(this, &VehicleLibForm::report_event, this, &VehicleLibForm::OnReportEvent, Qt::QueuedConnection);
    std::list<tagEventGroup> groups{EVENT_GROUP_VEHICLE_LIB, EVENT_GROUP_VEHICLE_TASK};
    CServiceManager::GetInstance()->AttachServiceEvent(this, groups);
}

VehicleLibForm::~VehicleLibForm()
{
    std::list<tagEventGroup> groups{EVENT_GROUP_VEHICLE_LIB, EVENT_GROUP_VEHICLE_TASK};
    CServiceManager::GetInstance()->DetachServiceEvent(this, groups);
}

void VehicleLibForm::BuildForm()
{
    setObjectName(QStringLiteral("VehicleLibForm"));
    resize(1289, 638);
    auto* pMain = new QHBoxLayout(this);
    pMain->setContentsMargins(0, 0, 0, 0);

    m_pLeftPanel = new QFrame(this);
    m_pLeftPanel->setObjectName(QStringLiteral("PanelBackgroud2_1"));
    m_pLeftPanel->setFixedWidth(250);
    auto* pLeft = new QVBoxLayout(m_pLeftPanel);
    pLeft->setContentsMargins(0, 0, 0, 0);
    auto* pTitle = new QPushButton(tr("Vehicle Library"), m_pLeftPanel);
    pTitle->setObjectName(QStringLiteral("PanelCtrl"));
    pLeft->addWidget(pTitle);
    m_pLibList = new VehicleLibList(m_pLeftPanel);
    m_pLibList->setObjectName(QStringLiteral("oLibList"));
    pLeft->addWidget(m_pLibList, 1);
    pMain->addWidget(m_pLeftPanel);

    auto* pRight = new QVBoxLayout;
    pRight->setContentsMargins(9, 9, 9, 0);
    auto* pCond = new QFrame(this);
    pCond->setObjectName(QStringLiteral("frame_3"));
    auto* pGrid = new QGridLayout(pCond);
    pGrid->setHorizontalSpacing(5);
    pGrid->setVerticalSpacing(10);
    pGrid->setContentsMargins(0, 0, 0, 0);
    pGrid->addWidget(new QLabel(tr("Plate No."), pCond), 0, 0);
    auto* pPlateBox = new QHBoxLayout;
    m_pCombProvince = MakeCombo(pCond, "comb_Type", 60);
    m_pEditPlate = new QLineEdit(pCond);
    m_pEditPlate->setObjectName(QStringLiteral("edit_vehicleId"));
    m_pEditPlate->setMinimumWidth(100);
    pPlateBox->addWidget(m_pCombProvince);
    pPlateBox->addWidget(m_pEditPlate);
    pGrid->addLayout(pPlateBox, 0, 1);
    pGrid->addItem(new QSpacerItem(20, 10, QSizePolicy::Fixed), 0, 2);
    pGrid->addWidget(new QLabel(tr("Plate Type"), pCond), 0, 3);
    m_pCombPlateType = MakeCombo(pCond, "comb_PlateType", 120);
    pGrid->addWidget(m_pCombPlateType, 0, 4);
    pGrid->addItem(new QSpacerItem(20, 10, QSizePolicy::Fixed), 0, 5);
    auto* pVehTypeLabel = new QLabel(tr("Vehicle Type"), pCond);
    pVehTypeLabel->setObjectName(QStringLiteral("label_2"));
    pGrid->addWidget(pVehTypeLabel, 0, 6);
    m_pCombVehType = MakeCombo(pCond, "comb_VehType", 120);
    pGrid->addWidget(m_pCombVehType, 0, 7);
    pGrid->addWidget(new QLabel(tr("Vehicle Color"), pCond), 1, 0);
    m_pCombVehColor = MakeCombo(pCond, "comb_VehColor", 0);
    pGrid->addWidget(m_pCombVehColor, 1, 1);
    pGrid->addWidget(new QLabel(tr("Plate Color"), pCond), 1, 3);
    m_pCombPlateColor = MakeCombo(pCond, "comb_PlateColor", 120);
    pGrid->addWidget(m_pCombPlateColor, 1, 4);
    auto* pQueryBox = new QHBoxLayout;
    auto* pBtnQuery = new QPushButton(tr("Search"), pCond);
    pBtnQuery->setObjectName(QStringLiteral("btnFirst"));
    auto* pBtnReset = new QPushButton(tr("Reset"), pCond);
    pBtnReset->setObjectName(QStringLiteral("btnFour"));
    pQueryBox->addWidget(pBtnQuery);
    pQueryBox->addWidget(pBtnReset);
    pGrid->addLayout(pQueryBox, 1, 9);
    pGrid->setColumnStretch(8, 1);
    pRight->addWidget(pCond);
    // The vehicle type condition stays hidden for the page's life.
    pVehTypeLabel->hide();
    m_pCombVehType->hide();

    m_pLine = new QFrame(this);
    m_pLine->setObjectName(QStringLiteral("line"));
    m_pLine->setFrameShape(QFrame::HLine);
    pRight->addWidget(m_pLine);

    m_pFrameBar = new QFrame(this);
    m_pFrameBar->setObjectName(QStringLiteral("frame_4"));
    auto* pBar = new QHBoxLayout(m_pFrameBar);
    pBar->setContentsMargins(0, 0, 0, 0);
    struct BarButton
    {
        const char* pszName;
        const char* pszText;
        const char* pszIcon;
        int nWidth;
        void (VehicleLibForm::*fnSlot)();
    };
    const BarButton kBar[] = {
        {"btnBatchAdd", QT_TR_NOOP("Batch Add"), "add", 80, &VehicleLibForm::on_btnBatchAdd_clicked},
        {"btnDel", QT_TR_NOOP("Delete"), "del", 80, &VehicleLibForm::on_btnDel_clicked},
        {"btnWipeIn", QT_TR_NOOP("Assign"), "divide", 80, &VehicleLibForm::on_btnWipeIn_clicked},
        {"btnRemove", QT_TR_NOOP("Remove"), "cancel", 80, &VehicleLibForm::on_btnRemove_clicked},
        {"btnImport", QT_TR_NOOP("Import"), "play_on_screen", 100, &VehicleLibForm::on_btnImport_clicked},
        {"btnBatchExport", QT_TR_NOOP("Export"), "export", 80, &VehicleLibForm::on_btnBatchExport_clicked},
        {"btnDownload", QT_TR_NOOP("Download Template"), "download", 100, &VehicleLibForm::on_btnDownload_clicked},
    };
    for (const BarButton& b : kBar) {
        auto* pBtn = new CustomIconBtn(m_pFrameBar);
        pBtn->setObjectName(QString::fromLatin1(b.pszName));
        pBtn->setText(tr(b.pszText));
        pBtn->setMinimumWidth(b.nWidth);
        pBtn->setMaximumHeight(30);
        pBtn->setIconSize(QSize(24, 24));
        pBtn->SetIconFiles(QStringLiteral(":/pic/button/%1_normal.png").arg(QLatin1String(b.pszIcon)),
                           QStringLiteral(":/pic/button/%1_active.png").arg(QLatin1String(b.pszIcon)), QString());
        connect(pBtn, &QPushButton::clicked, this, b.fnSlot);
        pBar->addWidget(pBtn);
        if (qstrcmp(b.pszName, "btnWipeIn") == 0)
            m_pBtnWipeIn = pBtn;
        else if (qstrcmp(b.pszName, "btnRemove") == 0)
            m_pBtnRemove = pBtn;
    }
    pBar->addStretch(1);
    pRight->addWidget(m_pFrameBar);

    auto* pTableFrame = new QFrame(this);
    pTableFrame->setObjectName(QStringLiteral("frame_2"));
    auto* pTableBox = new QVBoxLayout(pTableFrame);
    pTableBox->setContentsMargins(0, 0, 0, 0);
    m_pTable = new VehicleLibMemberViewEx(pTableFrame);
    m_pTable->setObjectName(QStringLiteral("tableView"));
    m_pTable->setIconSize(QSize(24, 24));
    m_pTable->verticalHeader()->hide();
    pTableBox->addWidget(m_pTable);
    pRight->addWidget(pTableFrame, 1);

    auto* pPaging = new QFrame(this);
    pPaging->setObjectName(QStringLiteral("frameRightB"));
    auto* pPage = new QHBoxLayout(pPaging);
    pPage->setContentsMargins(9, 9, 9, 9);
    m_pLabelTotal = new QLabel(tr("Total 0"), pPaging);
    m_pLabelTotal->setObjectName(QStringLiteral("labelTotal"));
    pPage->addWidget(m_pLabelTotal);
    pPage->addStretch(1);
    m_pPerPage = new QComboBox(pPaging);
    m_pPerPage->setObjectName(QStringLiteral("perPageNumberCombo"));
    m_pPerPage->setMaximumWidth(50);
    m_pPerPage->setView(new QListView(m_pPerPage));
    m_pPerPage->addItems({QStringLiteral("16"), QStringLiteral("24"), QStringLiteral("32")});
    pPage->addWidget(m_pPerPage);
    pPage->addWidget(new QLabel(tr("Per Page"), pPaging));
    auto makePageBtn = [pPaging, pPage](const char* pszName) {
        auto* pBtn = new QPushButton(pPaging);
        pBtn->setObjectName(QString::fromLatin1(pszName));
        pPage->addWidget(pBtn);
        return pBtn;
    };
    m_pBtnHome = makePageBtn("FirstPage");
    m_pBtnPrev = makePageBtn("PrevPage");
    m_pBtnNext = makePageBtn("NextPage");
    m_pBtnLast = makePageBtn("LastPage");
    m_pPageEdit = new CustomEdit(pPaging);
    m_pPageEdit->setObjectName(QStringLiteral("pageEdit"));
    m_pPageEdit->setValidator(new QIntValidator(m_pPageEdit));
    m_pPageEdit->setMinimumWidth(40);
    m_pPageEdit->setMaximumWidth(60);
    m_pPageEdit->setText(QStringLiteral("1"));
    pPage->addWidget(m_pPageEdit);
    m_pLabelPages = new QLabel(QStringLiteral("/1"), pPaging);
    m_pLabelPages->setObjectName(QStringLiteral("totalNumberLable"));
    m_pLabelPages->setMinimumWidth(30);
    pPage->addWidget(m_pLabelPages);
    m_oPaging.Attach(m_pPageEdit, m_pLabelPages, m_pBtnHome, m_pBtnPrev, m_pBtnNext, m_pBtnLast);
    pRight->addWidget(pPaging);
    pMain->addLayout(pRight, 1);

    m_pModel = new VehicleLibMemeberModel(m_pTable, &m_listMembers, this);
    m_pTable->setModel(m_pModel);
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    m_pTable->setItemDelegate(new OpTableDelegate(m_pTable, this));
    m_pTable->setColumnWidth(0, 20);
    for (int i = 1; i <= 4; ++i)
        m_pTable->setColumnWidth(i, 150);
    m_pTable->setColumnWidth(6, 150);

    connect(pBtnQuery, &QPushButton::clicked, this, &VehicleLibForm::on_btnQuery_clicked);
    connect(pBtnReset, &QPushButton::clicked, this, &VehicleLibForm::on_btnReset_clicked);
    connect(m_pBtnHome, &QPushButton::clicked, this, &VehicleLibForm::on_homeBtn_clicked);
    connect(m_pBtnPrev, &QPushButton::clicked, this, &VehicleLibForm::on_prevBtn_clicked);
    connect(m_pBtnNext, &QPushButton::clicked, this, &VehicleLibForm::on_nextBtn_clicked);
    connect(m_pBtnLast, &QPushButton::clicked, this, &VehicleLibForm::on_lastBtn_clicked);
    connect(m_pPerPage, qOverload<int>(&QComboBox::activated), this,
            &VehicleLibForm::on_perPageNumberCombo_activated);
    UpdatePaging();
}

QWidget* VehicleLibForm::Bar(const char* pszName) const
{
    return m_pFrameBar->findChild<QWidget*>(QString::fromLatin1(pszName));
}

QString VehicleLibForm::GetTemplateColName(int nCol)
{
    if (nCol < 0 || nCol >= VehicleMemberCsv::COL_COUNT) {
        Log(3, __LINE__, QStringLiteral("Invalid template col [%1]").arg(nCol));
        return QString();
    }
    return VehicleMemberCsv::TranslatedColName(nCol);
}

// ---- life cycle, mode and checks ------------------------------------------

void VehicleLibForm::ResetPage()
{
    m_listMembers.clear();
    m_nTotal = 0;
    m_lLibId = -1;
    m_pPerPage->setCurrentIndex(0);
    m_oPaging.Reset();
    m_pLabelTotal->setText(tr("Total 0"));
    UpdatePaging();
    UncheckAll();
    m_pLibList->Reload();
    ResetConditions(true);
}

void VehicleLibForm::SetManageMode(bool bManage)
{
    m_bManageMode = bManage;
    if (!bManage) {
        m_pLine->hide();
        m_pFrameBar->hide();
        m_pTable->hideColumn(VehicleLibMemeberModel::COL_OPERATION);
    }
}

void VehicleLibForm::GetCheckedMembers(QList<CVehicleInfo>& lstOut) const
{
    lstOut.clear();
    for (const CVehicleInfo& info : m_listMembers) {
        if (m_pModel->m_lCheckedIds.contains(info.lMemberId))
            lstOut.append(info);
    }
}

void VehicleLibForm::UncheckAll()
{
    m_pModel->m_lCheckedIds.clear();
    m_pModel->Refresh();
}

bool VehicleLibForm::ConfirmDropSelection()
{
    if (m_bManageMode)
        return true;
    QList<CVehicleInfo> lstChecked;
    GetCheckedMembers(lstChecked);
    if (lstChecked.isEmpty())
        return true;
    return MyMessagBox::ShowMsg(
               MyMessagBox::KindOkCancel,
               tr("The selected vehicle(s) are not added to the monitoring list. Do you want to cancel "
                  "the selection and continue the current operation?"))
        == 1;
}

void VehicleLibForm::OnCheckAll(int nColumn)
{
    if (nColumn == VehicleLibMemeberModel::COL_CHECK)
        m_pModel->CheckAll();
}

void VehicleLibForm::UpdateButtons()
{
    m_pBtnRemove->setVisible(m_lLibId != kRootLibId);
    m_pBtnWipeIn->setVisible(true);
}

// ---- notices ----------------------------------------------------------------

void VehicleLibForm::Update(CEventBean* pEvent)
{
    if (!pEvent)
        return;
    VehicleLibNotice notice;
    notice.oEvent = *pEvent;
    switch (pEvent->nType) {
    case 93:
    case 94:
        // The list lives only during this call: its ids travel along.
        if (const auto* pList = reinterpret_cast<const std::list<CEventRes>*>(pEvent->lParam1)) {
            for (const CEventRes& res : *pList)
                notice.lstIds.append(res.lId);
        }
        notice.oEvent.lParam1 = 0;
        break;
    case 100:
        break;
    default:
        return;
    }
    emit report_event(notice);
}

void VehicleLibForm::OnReportEvent(VehicleLibNotice oNotice)
{
    if (m_bRefreshLater)
        return;
    bool bReload = false;
    switch (oNotice.oEvent.nType) {
    case 93:
        if (oNotice.oEvent.lParam2 == 0) {
            bReload = true;
        } else {
            for (const CVehicleInfo& info : m_listMembers) {
                if (oNotice.lstIds.contains(info.lMemberId)) {
                    bReload = true;
                    break;
                }
            }
        }
        break;
    case 94:
        bReload = oNotice.lstIds.contains(m_lLibId);
        break;
    case 100:
        bReload = true;
        break;
    default:
        break;
    }
    if (!bReload)
        return;
    if (m_bManageMode)
        OnQueryLib(m_lLibId);
    else
        ReloadByNotice();
}

void VehicleLibForm::ReloadByNotice()
{
    if (m_lLibId == -1)
        return;
    const QList<COMMON_ID> lstChecked = m_pModel->m_lCheckedIds;
    LoadPage();
    // The page went past the end (members deleted): its last page.
    if (m_listMembers.isEmpty() && m_nTotal > 0 && m_pPageEdit->text().toInt() > m_oPaging.PageCount()) {
        m_pPageEdit->setText(QString::number(m_oPaging.PageCount()));
        LoadPage();
    }
    for (const CVehicleInfo& info : qAsConst(m_listMembers)) {
        if (lstChecked.contains(info.lMemberId))
            m_pModel->m_lCheckedIds.append(info.lMemberId);
    }
    m_pModel->Refresh();
}

void VehicleLibForm::OnRefreshLater(bool bLater, bool bRefresh)
{
    m_bRefreshLater = bLater;
    if (!bLater && bRefresh)
        OnQueryLib(m_lLibId);
}

// ---- conditions, query and paging -------------------------------------------

void VehicleLibForm::ResetConditions(bool bInit)
{
    if (!bInit) {
        m_pEditPlate->clear();
        for (QComboBox* pCombo : {m_pCombProvince, m_pCombVehType, m_pCombPlateType, m_pCombVehColor,
                                  m_pCombPlateColor})
            pCombo->setCurrentIndex(0);
        return;
    }
    CServiceManager* pSvc = CServiceManager::GetInstance();
    std::list<std::string> lstProvince;
    if (const int nRet = pSvc->VehicleGetPlateProvince(lstProvince)) {
        FaceNotice::Error(nRet);
        lstProvince.clear();
    }
    CDeviceVerInfo ver;
    pSvc->GetDevVersion(ver);
    m_bOverseas = ver.nInternational != 0;
    const QString strAll = tr("All");
    {
        const QSignalBlocker block(m_pCombProvince);
        m_pCombProvince->clear();
        m_pCombProvince->addItem(strAll);
        for (const std::string& str : lstProvince)
            m_pCombProvince->addItem(QString::fromStdString(str));
        m_pCombProvince->setCurrentIndex(0);
    }
    FillCodes(m_pCombPlateType, strAll, 23, &VehicleForm::PlateTypeText);
    FillCodes(m_pCombPlateColor, strAll, 20, &VehicleForm::PlateColorText);
    FillCodes(m_pCombVehColor, strAll, 20, &VehicleForm::VehicleColorText);
    FillCodes(m_pCombVehType, strAll, 29, &VehicleForm::VehicleTypeText);
    if (m_bOverseas) {
        m_pCombProvince->hide();
        m_pEditPlate->setMaxLength(14);
        m_pEditPlate->setValidator(nullptr);
        m_pEditPlate->setStyleSheet(QString());
    } else {
        m_pCombProvince->show();
        m_pEditPlate->setMaxLength(7);
        m_pEditPlate->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("^[0-9A-Z]{0,7}$")), m_pEditPlate));
        m_pEditPlate->setStyleSheet(QStringLiteral("text-transform: uppercase"));
    }
}

void VehicleLibForm::slotComboxIndexChanged(int nIndex)
{
    if (m_bOverseas)
        return;
    // Province and number together never exceed 7 characters.
    m_pEditPlate->setMaxLength(nIndex == 0 ? 7 : 6);
}

void VehicleLibForm::BuildQueryCond(CAlarmQueryCond& cond) const
{
    QString strPlate;
    const int nProvince = m_pCombProvince->currentIndex();
    if (!m_bOverseas && nProvince > 0)
        strPlate = m_pCombProvince->currentText();
    strPlate += m_pEditPlate->text().toUpper();
    if (!strPlate.isEmpty())
        cond.lstItem.push_back(CAlarmQueryCondItem{VehicleKey::kPlate, CondOp::kContains, strPlate.toStdString()});
    const std::pair<int, QComboBox*> kCodes[] = {
        {VehicleKey::kVehicleType, m_pCombVehType},
        {VehicleKey::kPlateColor, m_pCombPlateColor},
        {VehicleKey::kPlateType, m_pCombPlateType},
        {VehicleKey::kVehicleColor, m_pCombVehColor}};
    for (const auto& code : kCodes) {
        if (code.second->currentIndex() < 0)
            continue;
        const int nData = code.second->currentData().toInt();
        if (nData != -1)
            cond.lstItem.push_back(CAlarmQueryCondItem{code.first, CondOp::kEqual, std::to_string(nData)});
    }
}

int VehicleLibForm::PageSize() const
{
    return qMax(1, m_pPerPage->currentText().toInt());
}

int VehicleLibForm::QueryMembers(const CAlarmQueryCond& cond, int& nTotal, std::list<CVehicleInfo>& lstMember)
{
    return CServiceManager::GetInstance()->VehicleQueryLib(cond, m_lLibId, nTotal, lstMember);
}

void VehicleLibForm::ShowPage(const CAlarmQueryCond& cond, const std::list<CVehicleInfo>& lstMember)
{
    m_listMembers = QList<CVehicleInfo>(lstMember.begin(), lstMember.end());
    if (m_listMembers.isEmpty())
        m_pLabelTotal->setText(tr("Total 0"));
    else
        m_pLabelTotal->setText(tr("%1 - %2 Total %3")
                                   .arg(cond.nStart + 1)
                                   .arg(cond.nStart + m_listMembers.size())
                                   .arg(m_nTotal));
}

void VehicleLibForm::OnQueryLib(COMMON_ID lLibId)
{
    if (!ConfirmDropSelection())
        return;
    m_oPaging.Reset();
    m_lLibId = lLibId;
    m_nTotal = 0;
    if (lLibId == -1) {
        m_listMembers.clear();
        m_pLabelTotal->setText(tr("Total 0"));
        UpdatePaging();
    } else {
        QueryFirstPage();
        UpdatePaging();
        UpdateButtons();
    }
    UncheckAll();
}

void VehicleLibForm::QueryFirstPage()
{
    CAlarmQueryCond cond;
    BuildQueryCond(cond);
    cond.nCount = static_cast<quint32>(PageSize());
    cond.nStart = 0;
    std::list<CVehicleInfo> lstMember;
    const int nRet = QueryMembers(cond, m_nTotal, lstMember);
    if (nRet != 0) {
        // The operations act on the shown library: nothing of the previous
        // one stays on screen.
        FaceNotice::Error(nRet);
        m_nTotal = 0;
        m_listMembers.clear();
        m_pLabelTotal->setText(tr("Total 0"));
        return;
    }
    ShowPage(cond, lstMember);
}

void VehicleLibForm::LoadPage()
{
    const int nSize = PageSize();
    const int nPage = qMax(1, m_pPageEdit->text().toInt());
    CAlarmQueryCond cond;
    BuildQueryCond(cond);
    cond.nStart = static_cast<quint32>((nPage - 1) * nSize);
    cond.nCount = static_cast<quint32>(nSize);
    std::list<CVehicleInfo> lstMember;
    int nTotal = m_nTotal;
    const int nRet = QueryMembers(cond, nTotal, lstMember);
    if (nRet != 0) {
        FaceNotice::Error(nRet);
        return;
    }
    m_nTotal = nTotal;
    ShowPage(cond, lstMember);
    UpdatePaging();
    UncheckAll();
}

void VehicleLibForm::UpdatePaging()
{
    m_oPaging.Update(m_nTotal, PageSize());
}

void VehicleLibForm::on_btnQuery_clicked()
{
    OnQueryLib(m_lLibId);
}

void VehicleLibForm::on_btnReset_clicked()
{
    if (ConfirmDropSelection())
        ResetConditions(false);
}

void VehicleLibForm::on_homeBtn_clicked()
{
    GoTo(LibPaging::kFirst);
}

void VehicleLibForm::on_prevBtn_clicked()
{
    GoTo(LibPaging::kPrev);
}

void VehicleLibForm::on_nextBtn_clicked()
{
    GoTo(LibPaging::kNext);
}

void VehicleLibForm::on_lastBtn_clicked()
{
    GoTo(LibPaging::kLast);
}

void VehicleLibForm::GoTo(LibPaging::Nav nav)
{
    if (ConfirmDropSelection() && m_oPaging.Step(nav))
        LoadPage();
}

void VehicleLibForm::on_perPageNumberCombo_activated(int nIndex)
{
    Q_UNUSED(nIndex);
    if (!ConfirmDropSelection())
        return;
    m_pPageEdit->setText(QStringLiteral("1"));
    if (m_lLibId == -1) {
        UpdatePaging();
        return;
    }
    LoadPage();
}

void VehicleLibForm::OnCurrentPageChanged()
{
    if (!ConfirmDropSelection())
        return;
    if (m_oPaging.ClampEdit() && m_lLibId != -1)
        LoadPage();
}

// ---- operations --------------------------------------------------------------

void VehicleLibForm::ShowBatchFailure(int nRet, std::list<CBatchTaskResult>& lstResult)
{
    if (!TxtErrCode::GetInstance()->GetResultSummary(lstResult).isEmpty())
        PopInfo::GetInstance()->ShowErrCode(lstResult, false);
    else if (nRet != 0)
        FaceNotice::Error(nRet);
}

bool VehicleLibForm::IsLibMonitored(COMMON_ID lLibId)
{
    return CServiceManager::GetInstance()->isVehicleLibMonitor(lLibId);
}

bool VehicleLibForm::ConfirmMonitored()
{
    if (!IsLibMonitored(m_lLibId))
        return true;
    return FaceNotice::Ask(tr("This library is already in use, and operations (add, delete, import, remove) to its "
                              "member(s)  will affect the related monitoring task(s). Continue?"));
}

void VehicleLibForm::slot_OnDelLib(COMMON_ID lLibId)
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    int nFlag = 1;
    if (lLibId != kRootLibId) {
        CVehicleLibInfo lib;
        if (const int nRet = pSvc->VehicleGetLibInfo(lLibId, lib)) {
            FaceNotice::Error(nRet);
            return;
        }
        if (lib.nVehicleCount != 0)
            nFlag = FaceNotice::Ask(tr("Do you also want to delete all the vehicles in the library?")) ? 1 : 0;
    }
    if (const int nRet = pSvc->VehicleDeleteLib(lLibId, nFlag))
        FaceNotice::Error(nRet);
}

void VehicleLibForm::OnEditMember(int nRow)
{
    if (nRow < 0 || nRow >= m_listMembers.size())
        return;
    // A copy: the list may be reloaded while the dialog is open.
    const CVehicleInfo info = m_listMembers.at(nRow);
    VehicleLibBatchAddDlg dlg(info, false, m_lLibId, nullptr);
    dlg.exec();
}

void VehicleLibForm::OnDelMember(int nRow)
{
    if (nRow < 0 || nRow >= m_listMembers.size())
        return;
    const COMMON_ID lId = m_listMembers.at(nRow).lMemberId;
    if (!FaceNotice::Ask(tr("Are you sure you want to delete it?")))
        return;
    std::list<qint64> lstIds{lId};
    std::list<CBatchTaskResult> lstResult = ResultItems(lstIds);
    const int nRet = CServiceManager::GetInstance()->BatchVehicleDelete(lstIds, lstResult);
    if (nRet != 0)
        FaceNotice::Error(nRet);
}

void VehicleLibForm::on_btnBatchAdd_clicked()
{
    if (!ConfirmMonitored())
        return;
    VehicleLibBatchAddDlg dlg(CVehicleInfo(), true, m_lLibId, nullptr);
    dlg.exec();
}

void VehicleLibForm::RunOnChecked(const std::function<int(std::list<qint64>&, std::list<CBatchTaskResult>&)>& fnCall)
{
    if (!ConfirmMonitored())
        return;
    std::list<qint64> lstIds(m_pModel->m_lCheckedIds.begin(), m_pModel->m_lCheckedIds.end());
    if (lstIds.empty()) {
        FaceNotice::Warn(tr("Please select at least one image."));
        return;
    }
    std::list<CBatchTaskResult> lstResult = ResultItems(lstIds);
    const int nRet = fnCall(lstIds, lstResult);
    if (nRet != 0)
        FaceNotice::Error(nRet);
    else
        PopInfo::GetInstance()->ShowErrCode(lstResult, false);
}

void VehicleLibForm::on_btnDel_clicked()
{
    RunOnChecked([](std::list<qint64>& lstIds, std::list<CBatchTaskResult>& lstResult) {
        return CServiceManager::GetInstance()->BatchVehicleDelete(lstIds, lstResult);
    });
}

void VehicleLibForm::on_btnRemove_clicked()
{
    const COMMON_ID lLibId = m_lLibId;
    RunOnChecked([lLibId](std::list<qint64>& lstIds, std::list<CBatchTaskResult>& lstResult) {
        return CServiceManager::GetInstance()->VehicleWipeInfoCancel(lstIds, lLibId, lstResult);
    });
}

void VehicleLibForm::on_btnWipeIn_clicked()
{
    if (m_pModel->m_lCheckedIds.isEmpty()) {
        FaceNotice::Warn(tr("Please select at least one item."));
        return;
    }
    VehicleWipeInDlg dlg(m_lLibId, nullptr);
    connect(&dlg, &VehicleWipeInDlg::sig_BatchWipeIn, this, &VehicleLibForm::slot_OnWipeVehicleLib);
    dlg.exec();
}

void VehicleLibForm::slot_OnWipeVehicleLib(QList<COMMON_ID>& lstVehicle, QList<COMMON_ID>& lstLib)
{
    // The import worker calls in on its own thread with both lists filled:
    // then nothing of the page is read, and the notices go to the GUI
    // thread without waiting for it.
    const bool bWorker = QThread::currentThread() != thread();
    QList<COMMON_ID> lstIds = lstVehicle;
    QList<COMMON_ID> lstTargets = lstLib;
    if (lstIds.isEmpty() && !bWorker)
        lstIds = m_pModel->m_lCheckedIds;
    if (lstTargets.isEmpty() && !bWorker) {
        if (m_lLibId == kRootLibId || m_lLibId == -1)
            return;
        lstTargets.append(m_lLibId);
    }
    if (lstIds.isEmpty())
        return;
    for (const COMMON_ID lLib : lstTargets) {
        std::list<qint64> lstVehicles(lstIds.begin(), lstIds.end());
        std::list<CBatchTaskResult> lstResult = ResultItems(lstVehicles);
        const int nRet = CServiceManager::GetInstance()->VehicleWipeVehicleInfo(lstVehicles, lLib, lstResult);
        if (nRet == 0 && TxtErrCode::GetInstance()->GetResultSummary(lstResult).isEmpty())
            continue;
        if (bWorker) {
            Log(2, __LINE__, QStringLiteral("assign to [%1] failed [code:%2]").arg(lLib).arg(nRet));
            QMetaObject::invokeMethod(
                this, [nRet, lstResult]() mutable { ShowBatchFailure(nRet, lstResult); }, Qt::QueuedConnection);
        } else {
            ShowBatchFailure(nRet, lstResult);
        }
    }
}

void VehicleLibForm::on_btnImport_clicked()
{
    if (IsLibMonitored(m_lLibId)) {
        FaceNotice::Refuse(tr("This vehicle library is in use for monitoring and cannot be edited."));
        return;
    }
    std::unique_ptr<VehicleImportDlg> pDlg(MakeImportDlg());
    pDlg->exec();
}

VehicleImportDlg* VehicleLibForm::MakeImportDlg()
{
    auto* pDlg = new VehicleImportDlg(m_lLibId, this);
    connect(pDlg, &VehicleImportDlg::download_template, this, &VehicleLibForm::on_btnDownload_clicked);
    connect(pDlg, &VehicleImportDlg::RefreshLater, this, &VehicleLibForm::OnRefreshLater);
    // Direct: the worker waits while the assignment runs on its thread.
    connect(pDlg, &VehicleImportDlg::sig_BatchWipeIn, this, &VehicleLibForm::slot_OnWipeVehicleLib,
            Qt::DirectConnection);
    return pDlg;
}

void VehicleLibForm::on_btnBatchExport_clicked()
{
    const QString strDir = FileDialogs::ExistingFolder(this, tr("Export To"), QString(), FileDialogs::Documents);
    if (strDir.isEmpty())
        return;
    N_TIME_T now = 0;
    CCommonUtil::GetCurTime(now);
    const QString strStamp = QDateTime::fromSecsSinceEpoch(now).toString(QStringLiteral("yyyyMMddHHmmss"));
    QString strFolder = strDir + QLatin1Char('/') + strStamp;
    // A second export within the same second gets its own folder.
    for (int n = 2; QFileInfo::exists(strFolder); ++n)
        strFolder = strDir + QLatin1Char('/') + strStamp + QStringLiteral("_%1").arg(n);
    if (!QDir().mkpath(strFolder)) {
        Log(4, __LINE__, QStringLiteral("Create folder failed"));
        FaceNotice::Warn(tr("Export failed"));
        return;
    }
    QFile::setPermissions(strFolder, kOwnerFolder);
    const QString strFile = strFolder + QLatin1Char('/') + tr("Vehicle Info.csv");
    CAlarmQueryCond cond;
    BuildQueryCond(cond);
    cond.nCount = 1;
    cond.nStart = 0;
    int nCount = 0;
    if (const int nRet = CServiceManager::GetInstance()->VehicleQueryElement(cond, m_lLibId, nCount)) {
        FaceNotice::Error(nRet);
        return;
    }
    auto* pThread = new ExportVehicleInfoThread(strFile, nCount, m_lLibId);
    pThread->SetCond(cond);
    connect(pThread, &ExportVehicleInfoThread::sigExportSuccess, this, &VehicleLibForm::slotExportComplete);
    connect(pThread, &ExportVehicleInfoThread::sigExportFail, this, &VehicleLibForm::slotExportFail);
    StartTask(pThread);
}

void VehicleLibForm::slotExportComplete(QString strFile)
{
    PopInfo::GetInstance()->ShowFileMsg(strFile, tr("Exported successfully"));
}

void VehicleLibForm::slotExportFail()
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Info, tr("Export failed"), QString(), -1, QString()));
}

void VehicleLibForm::on_btnDownload_clicked()
{
    const QString strFile = FileDialogs::SaveFile(this, tr("Download Template"), QStringLiteral("Template"),
                                                  FileDialogs::Documents, tr("Template File(*.csv)"));
    if (strFile.isEmpty())
        return;
    CsvWriter::File file(strFile);
    if (!file.Open() || !file.WriteLine(VehicleMemberCsv::TemplateFields()) || !file.Commit()) {
        FaceNotice::Warn(tr("Failed to open file."));
        return;
    }
    PopInfo::GetInstance()->ShowFileMsg(file.Path(), tr("Template downloaded successfully"));
}
