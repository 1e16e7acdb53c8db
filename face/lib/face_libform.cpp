#include "face/lib/face_libform.h"

#include "face/lib/face_batchadddlg.h"
#include "face/lib/face_customproperty.h"
#include "face/lib/face_exportmember.h"
#include "face/lib/face_importdlg.h"
#include "face/lib/face_liblist.h"
#include "face/lib/face_libmemberdelegate.h"
#include "face/lib/face_libmemberdlg.h"
#include "face/lib/face_libmembermodel.h"
#include "face/lib/face_libmemberview.h"
#include "recognition/common/face_notice.h"
#include "face/lib/face_showpicturewdt.h"
#include "face/lib/face_wipeindlg.h"
#include "framework/mymessagbox.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/progressbardialog.h"
#include "framework/txt_errcode.h"
#include "widgets/dialogs/file_dialogs.h"
#include "framework/user_rights.h"
#include "svc/servicemanager.h"
#include "svc/mixed/beans_mixed.h"
#include "svc/session/beans_session.h"
#include "widgets/buttons/customcheck.h"
#include "widgets/dialogs/customdownloadnetwork.h"
#include "widgets/inputs/customedit.h"
#include "widgets/buttons/customiconbtn.h"
#include "widgets/pictures/pictablewidget.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <memory>

namespace {

// One result per id, in the same order, for a batch call to fill in.
std::list<CBatchTaskResult> resultsFor(const std::list<qint64>& lstIds)
{
    std::list<CBatchTaskResult> lstResult;
    for (qint64 lId : lstIds) {
        CBatchTaskResult result;
        result.lId = lId;
        lstResult.push_back(result);
    }
    return lstResult;
}

QSpacerItem* hSpacer(int w = 40)
{
    return new QSpacerItem(w, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

} // namespace

FaceLibForm::FaceLibForm(QWidget* parent)
    : WaitTaskWidget(parent, true, false)
{
    InitForm();
    m_bManage = true;
    m_bRefreshLater = false;
    m_lCurLibId = -1;
    SetManageMode(true);
    InitConnect();
    std::list<tagEventGroup> groups{EVENT_GROUP_FACE_LIB, EVENT_GROUP_FACE_TASK};
    CServiceManager::GetInstance()->AttachServiceEvent(this, groups);
}

FaceLibForm::~FaceLibForm()
{
    std::list<tagEventGroup> groups{EVENT_GROUP_FACE_LIB, EVENT_GROUP_FACE_TASK};
    CServiceManager::GetInstance()->DetachServiceEvent(this, groups);
    // Stops a running export and waits for the page under way.
    delete m_pExportThread;
    m_pTableView->setModel(nullptr);
    delete m_pModel;
}

void FaceLibForm::InitForm()
{
    setObjectName(QStringLiteral("FaceLibForm"));
    resize(1091, 500);
    auto* pMain = new QHBoxLayout(this);
    pMain->setObjectName(QStringLiteral("horizontalLayout_10"));
    pMain->setContentsMargins(0, 0, 0, 0);
    m_pLeftPanel = new QFrame(this);
    m_pLeftPanel->setFixedWidth(250);
    BuildLeftPanel(m_pLeftPanel);
    m_pLeftPanel->setObjectName(QStringLiteral("PanelBackgroud2_1"));
    pMain->addWidget(m_pLeftPanel);
    pMain->addWidget(BuildRightPart(), 1);

    m_pLabelTotal->setText(tr("Total 0"));
    m_pPerPage->addItems({QStringLiteral("16"), QStringLiteral("24"), QStringLiteral("32")});
    m_pPerPage->setCurrentIndex(0);
    m_pPageEdit->setValidator(new QIntValidator(m_pPageEdit));
    m_pPageEdit->setText(QStringLiteral("1"));
    m_pPageEdit->setMinimumWidth(40);
    m_pPageEdit->setMaximumWidth(60);

    m_pModel = new FaceLibMemeberModel(m_pTableView, &m_listMember);
    m_pTableView->setModel(m_pModel);
    m_pDelegate = new FaceLibMemberDelegate(m_pTableView, this);
    m_pTableView->setItemDelegate(m_pDelegate);
    m_pTableView->horizontalHeader()->setStretchLastSection(true);
    const int kWidths[][2] = {{0, 20}, {1, 100}, {2, 80}, {3, 110}, {7, 100}, {8, 130}, {9, 100}, {10, 90}};
    for (const auto& w : kWidths)
        m_pTableView->setColumnWidth(w[0], w[1]);
    // The place columns share what is left, so that the Operation column
    // stays in view.
    m_pTableView->horizontalHeader()->setMinimumSectionSize(20);
    for (int nColumn : {4, 5, 6})
        m_pTableView->horizontalHeader()->setSectionResizeMode(nColumn, QHeaderView::Stretch);

    m_pBtnTable->setCheckable(true);
    m_pBtnPic->setCheckable(true);
    m_pBtnTable->setChecked(true);
    m_pPicTable->hide();
    m_pAllChk->hide();
}

void FaceLibForm::BuildLeftPanel(QWidget* pPanel)
{
    auto* pLayout = new QVBoxLayout(pPanel);
    pLayout->setObjectName(QStringLiteral("verticalLayout"));
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);
    m_pLibTitle = new QPushButton(tr("Face Library"), pPanel);
    m_pLibTitle->setObjectName(QStringLiteral("PanelCtrl"));
    pLayout->addWidget(m_pLibTitle);
    m_pLibList = new FaceLibList(pPanel);
    m_pLibList->setObjectName(QStringLiteral("oLibList"));
    pLayout->addWidget(m_pLibList, 1);
    m_pAttrFrame = new QFrame(pPanel);
    m_pAttrFrame->setObjectName(QStringLiteral("frame_Attribute"));
    auto* pAttr = new QVBoxLayout(m_pAttrFrame);
    pAttr->setObjectName(QStringLiteral("verticalLayout_3"));
    pAttr->setSpacing(0);
    pAttr->setContentsMargins(0, 0, 0, 0);
    m_pAttrTitle = new QPushButton(tr("Custom Attribute"), m_pAttrFrame);
    m_pAttrTitle->setCheckable(true);
    m_pAttrTitle->setChecked(true);
    m_pAttrTitle->setObjectName(QStringLiteral("CustomAttributes"));
    pAttr->addWidget(m_pAttrTitle);
    m_pProperty = new FaceCustomProperty(m_pAttrFrame);
    m_pProperty->setObjectName(QStringLiteral("oProperty"));
    m_pProperty->setFixedHeight(5 * 30 + 8);
    pAttr->addWidget(m_pProperty);
    pLayout->addWidget(m_pAttrFrame);
}

QWidget* FaceLibForm::BuildRightPart()
{
    auto* pRight = new QWidget(this);
    auto* pLayout = new QVBoxLayout(pRight);
    pLayout->setObjectName(QStringLiteral("verticalLayout_4"));
    pLayout->setContentsMargins(9, 6, 9, 0);

    auto* pCond = new QFrame(pRight);
    pCond->setObjectName(QStringLiteral("frame_3"));
    pCond->setFrameShape(QFrame::NoFrame);
    auto* pCondLayout = new QVBoxLayout(pCond);
    pCondLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    pCondLayout->setContentsMargins(0, 6, 0, 3);
    auto* pRow1 = new QHBoxLayout;
    pRow1->setObjectName(QStringLiteral("horizontalLayout_3"));
    auto* pName = new QLabel(tr("Name"), pCond);
    pName->setObjectName(QStringLiteral("label"));
    m_pNameEdit = new QLineEdit(pCond);
    m_pNameEdit->setObjectName(QStringLiteral("liNameEdit"));
    m_pNameEdit->setMinimumWidth(120);
    auto* pId = new QLabel(tr("ID No."), pCond);
    pId->setObjectName(QStringLiteral("label_2"));
    m_pIdEdit = new QLineEdit(pCond);
    m_pIdEdit->setObjectName(QStringLiteral("liIDEdit"));
    m_pIdEdit->setMinimumWidth(120);
    pRow1->addWidget(pName);
    pRow1->addWidget(m_pNameEdit);
    pRow1->addSpacing(17);
    pRow1->addWidget(pId);
    pRow1->addWidget(m_pIdEdit);
    pRow1->addSpacing(17);
    auto* pGender = new QHBoxLayout;
    pGender->setObjectName(QStringLiteral("horizontalLayout_8"));
    pGender->setSpacing(10);
    auto* pGenderLabel = new QLabel(tr("Gender"), pCond);
    pGenderLabel->setObjectName(QStringLiteral("label_3"));
    m_pGenderAll = new QRadioButton(tr("All"), pCond);
    m_pGenderAll->setObjectName(QStringLiteral("rabtnunlimit"));
    m_pGenderMale = new QRadioButton(tr("Male"), pCond);
    m_pGenderMale->setObjectName(QStringLiteral("rabtnmale"));
    m_pGenderFemale = new QRadioButton(tr("Female"), pCond);
    m_pGenderFemale->setObjectName(QStringLiteral("rabtnfemale"));
    m_pGenderUnidentified = new QRadioButton(tr("Unidentified"), pCond);
    m_pGenderUnidentified->setObjectName(QStringLiteral("radioUnidentified"));
    m_pGenderGroup = new QButtonGroup(this);
    m_pGenderGroup->setObjectName(QStringLiteral("buttonGroup"));
    pGender->addWidget(pGenderLabel);
    for (QRadioButton* pRadio : {m_pGenderAll, m_pGenderMale, m_pGenderFemale, m_pGenderUnidentified}) {
        m_pGenderGroup->addButton(pRadio);
        pGender->addWidget(pRadio);
    }
    m_pGenderAll->setChecked(true);
    pRow1->addLayout(pGender);
    pRow1->addItem(hSpacer());
    pCondLayout->addLayout(pRow1);
    auto* pRow2 = new QHBoxLayout;
    pRow2->setObjectName(QStringLiteral("horizontalLayout_9"));
    pRow2->addItem(hSpacer());
    m_pBtnQuery = new QPushButton(tr(" Search"), pCond);
    m_pBtnReset = new QPushButton(tr("Reset"), pCond);
    pRow2->addWidget(m_pBtnQuery);
    pRow2->addWidget(m_pBtnReset);
    m_pBtnQuery->setObjectName(QStringLiteral("btnFirst"));
    m_pBtnReset->setObjectName(QStringLiteral("btnFour"));
    pCondLayout->addLayout(pRow2);
    pLayout->addWidget(pCond);

    auto* pLine = new QFrame(pRight);
    pLine->setObjectName(QStringLiteral("line"));
    pLine->setFrameShape(QFrame::HLine);
    pLine->setFrameShadow(QFrame::Sunken);
    pLayout->addWidget(pLine);

    auto* pActions = new QHBoxLayout;
    pActions->setObjectName(QStringLiteral("horizontalLayout"));
    pActions->setSpacing(6);
    m_pAllChk = new CustomCheck(pRight);
    m_pAllChk->setObjectName(QStringLiteral("AllChk"));
    m_pAllChk->setText(tr("Select All"));
    pActions->addWidget(m_pAllChk);
    m_pActionFrame = new QFrame(pRight);
    m_pActionFrame->setObjectName(QStringLiteral("frame"));
    auto* pButtons = new QHBoxLayout(m_pActionFrame);
    pButtons->setObjectName(QStringLiteral("horizontalLayout_5"));
    pButtons->setContentsMargins(0, 0, 0, 0);
    struct ButtonRow
    {
        CustomIconBtn** ppButton;
        const char* pszName;
        QString strText;
        int nMinWidth;
        const char* pszIcon;
    };
    const ButtonRow kButtons[] = {
        {&m_pBtnBatchAdd, "btnBatchAdd", tr("Batch Add"), 80, "add"},
        {&m_pBtnDel, "btnDel", tr("Delete"), 80, "del"},
        {&m_pBtnWipeIn, "btnWipeIn", tr("Assign"), 80, "divide"},
        {&m_pBtnRemove, "btnRemove", tr("Remove"), 80, "cancel"},
        {&m_pBtnImport, "btnImport", tr("Import"), 100, "play_on_screen"},
        {&m_pBtnExport, "btnBatchExport", tr("Export"), 80, "export"},
        {&m_pBtnDownload, "btnDownload", tr("Download Template"), 100, "download"},
    };
    for (const ButtonRow& row : kButtons) {
        auto* pBtn = new CustomIconBtn(m_pActionFrame);
        pBtn->setObjectName(QLatin1String(row.pszName));
        pBtn->setText(row.strText);
        pBtn->setMinimumWidth(row.nMinWidth);
        pBtn->setMaximumHeight(30);
        pBtn->setIconSize(QSize(24, 24));
        pBtn->SetIconFiles(QStringLiteral(":/pic/button/%1_normal.png").arg(QLatin1String(row.pszIcon)),
                           QStringLiteral(":/pic/button/%1_active.png").arg(QLatin1String(row.pszIcon)), QString());
        pButtons->addWidget(pBtn);
        *row.ppButton = pBtn;
    }
    pActions->addWidget(m_pActionFrame);
    pActions->addItem(hSpacer());
    auto* pModes = new QHBoxLayout;
    pModes->setObjectName(QStringLiteral("horizontalLayout_6"));
    pModes->setSpacing(1);
    m_pBtnTable = new QPushButton(pRight);
    m_pBtnTable->setObjectName(QStringLiteral("btnTable"));
    m_pBtnTable->setToolTip(tr("List"));
    m_pBtnPic = new QPushButton(pRight);
    m_pBtnPic->setObjectName(QStringLiteral("btnPic"));
    m_pBtnPic->setToolTip(tr("Picture"));
    pModes->addWidget(m_pBtnTable);
    pModes->addWidget(m_pBtnPic);
    pActions->addLayout(pModes);
    pLayout->addLayout(pActions);

    auto* pViews = new QFrame(pRight);
    pViews->setObjectName(QStringLiteral("frame_2"));
    auto* pViewLayout = new QHBoxLayout(pViews);
    pViewLayout->setObjectName(QStringLiteral("horizontalLayout_7"));
    pViewLayout->setSpacing(0);
    pViewLayout->setContentsMargins(0, 0, 0, 0);
    m_pPicTable = new PicTableWidget(pViews);
    m_pPicTable->setObjectName(QStringLiteral("tableWidget"));
    m_pPicTable->verticalHeader()->hide();
    m_pTableView = new FaceLibMemberViewEx(pViews);
    m_pTableView->setObjectName(QStringLiteral("tableView"));
    pViewLayout->addWidget(m_pPicTable);
    pViewLayout->addWidget(m_pTableView);
    pLayout->addWidget(pViews, 1);

    auto* pPaging = new QFrame(pRight);
    pPaging->setObjectName(QStringLiteral("frameRightB"));
    pPaging->setFixedHeight(45);
    auto* pPagingLayout = new QHBoxLayout(pPaging);
    pPagingLayout->setObjectName(QStringLiteral("horizontalLayout_16"));
    pPagingLayout->setSpacing(6);
    pPagingLayout->setContentsMargins(9, 9, 9, 9);
    pPagingLayout->addItem(hSpacer());
    m_pLabelTotal = new QLabel(pPaging);
    m_pLabelTotal->setObjectName(QStringLiteral("labelTotal"));
    pPagingLayout->addWidget(m_pLabelTotal);
    pPagingLayout->addSpacing(40);
    m_pPerPage = new QComboBox(pPaging);
    m_pPerPage->setObjectName(QStringLiteral("perPageNumberCombo"));
    m_pPerPage->setMaximumWidth(50);
    pPagingLayout->addWidget(m_pPerPage);
    auto* pPerPage = new QLabel(tr("Per Page"), pPaging);
    pPerPage->setObjectName(QStringLiteral("label_10"));
    pPagingLayout->addWidget(pPerPage);
    pPagingLayout->addSpacing(40);
    m_pHomeBtn = new QPushButton(pPaging);
    m_pPrevBtn = new QPushButton(pPaging);
    m_pNextBtn = new QPushButton(pPaging);
    m_pLastBtn = new QPushButton(pPaging);
    const char* const kPageNames[4] = {"FirstPage", "PrevPage", "NextPage", "LastPage"};
    const QString kPageTips[4] = {tr("First Page"), tr("Previous Page"), tr("Next Page"), tr("Last Page")};
    int i = 0;
    for (QPushButton* pBtn : {m_pHomeBtn, m_pPrevBtn, m_pNextBtn, m_pLastBtn}) {
        pBtn->setObjectName(QLatin1String(kPageNames[i]));
        pBtn->setToolTip(kPageTips[i]);
        pPagingLayout->addWidget(pBtn);
        ++i;
    }
    pPagingLayout->addSpacing(15);
    m_pPageEdit = new CustomEdit(pPaging);
    m_pPageEdit->setObjectName(QStringLiteral("pageEdit"));
    pPagingLayout->addWidget(m_pPageEdit);
    m_pTotalPages = new QLabel(QStringLiteral("/1"), pPaging);
    m_pTotalPages->setObjectName(QStringLiteral("totalNumberLable"));
    pPagingLayout->addWidget(m_pTotalPages);
    m_oPaging.Attach(m_pPageEdit, m_pTotalPages, m_pHomeBtn, m_pPrevBtn, m_pNextBtn, m_pLastBtn);
    pPagingLayout->addItem(hSpacer(20));
    pLayout->addWidget(pPaging);
    setTabOrder(m_pBtnPic, m_pPicTable);
    setTabOrder(m_pPicTable, m_pTableView);
    setTabOrder(m_pTableView, m_pPerPage);
    setTabOrder(m_pPerPage, m_pHomeBtn);
    setTabOrder(m_pHomeBtn, m_pPrevBtn);
    setTabOrder(m_pPrevBtn, m_pNextBtn);
    setTabOrder(m_pNextBtn, m_pLastBtn);
    setTabOrder(m_pLastBtn, m_pPageEdit);
    return pRight;
}

void FaceLibForm::InitConnect()
{
    connect(m_pLibList, &FaceLibList::query_lib, this, &FaceLibForm::OnQueryLib);
    connect(m_pLibList, &FaceLibList::sig_del_lib, this, &FaceLibForm::slot_OnDelLib);
    connect(m_pBtnQuery, &QPushButton::clicked, this, &FaceLibForm::on_btnQuery_clicked);
    connect(m_pBtnReset, &QPushButton::clicked, this, &FaceLibForm::on_btnReset_clicked);
    connect(m_pPerPage, QOverload<int>::of(&QComboBox::activated), this,
            &FaceLibForm::on_perPageNumberCombo_activated);
    connect(m_pHomeBtn, &QPushButton::clicked, this, &FaceLibForm::on_homeBtn_clicked);
    connect(m_pPrevBtn, &QPushButton::clicked, this, &FaceLibForm::on_prevBtn_clicked);
    connect(m_pNextBtn, &QPushButton::clicked, this, &FaceLibForm::on_nextBtn_clicked);
    connect(m_pLastBtn, &QPushButton::clicked, this, &FaceLibForm::on_lastBtn_clicked);
    connect(m_pPageEdit, &QLineEdit::editingFinished, this, &FaceLibForm::OnCurrentPageChanged);
    connect(m_pBtnTable, &QPushButton::clicked, this, &FaceLibForm::on_btnTable_clicked);
    connect(m_pBtnPic, &QPushButton::clicked, this, &FaceLibForm::on_btnPic_clicked);
    connect(m_pAllChk, QOverload<>::of(&CustomCheck::clicked), this, &FaceLibForm::OnAllChkChanged);
    connect(m_pTableView->horizontalHeader(), &QHeaderView::sectionPressed, this, &FaceLibForm::OnCheckAll);
    connect(m_pTableView, &QAbstractItemView::entered, this, &FaceLibForm::mouseEnterEncView);
    connect(m_pTableView, &FaceLibMemberViewEx::signalEdit, this, &FaceLibForm::OnEditMember);
    connect(m_pTableView, &FaceLibMemberViewEx::signalDel, this, &FaceLibForm::OnDelMember);
    connect(m_pAttrTitle, &QPushButton::toggled, this, &FaceLibForm::OnoTitleclicked);
    connect(m_pBtnDel, &QPushButton::clicked, this, &FaceLibForm::on_btnDel_clicked);
    connect(m_pBtnRemove, &QPushButton::clicked, this, &FaceLibForm::on_btnRemove_clicked);
    qRegisterMetaType<FaceLibFormNotice>("FaceLibFormNotice");
    connect(this, &FaceLibForm::report_event, this, &FaceLibForm::OnReportEvent, Qt::QueuedConnection);
    UserRights::Guard(m_pBtnDel, "BatchFaceDelete");
    UserRights::Guard(m_pBtnRemove, "FaceWipeFaceCancel");
    connect(m_pBtnImport, &QPushButton::clicked, this, &FaceLibForm::on_btnImport_clicked);
    connect(m_pBtnExport, &QPushButton::clicked, this, &FaceLibForm::on_btnBatchExport_clicked);
    UserRights::Guard(m_pBtnImport, "BatchAddFace");
    connect(m_pBtnDownload, &QPushButton::clicked, this, &FaceLibForm::on_btnDownload_clicked);
    connect(m_pBtnBatchAdd, &QPushButton::clicked, this, &FaceLibForm::on_btnBatchAdd_clicked);
    connect(m_pBtnWipeIn, &QPushButton::clicked, this, &FaceLibForm::on_btnWipeIn_clicked);
    UserRights::Guard(m_pBtnBatchAdd, "BatchAddFace");
    UserRights::Guard(m_pBtnWipeIn, "FaceWipeFaceInfo");
}

void FaceLibForm::SetManageMode(bool bManage)
{
    m_bManage = bManage;
    m_pLibList->SetManageMode(bManage);
    if (!bManage) {
        m_pAttrFrame->hide();
        m_pActionFrame->hide();
        m_pTableView->hideColumn(FaceLibMemberViewEx::OPERATION_COLUMN);
    }
}

bool FaceLibForm::IsPictureMode() const
{
    return m_pBtnPic->isChecked();
}

void FaceLibForm::ResetPage()
{
    m_lCurLibId = -1;
    m_listMember.clear();
    m_nTotalNum = 0;
    m_pAllChk->setChecked(false);
    m_pPerPage->setCurrentIndex(0);
    m_oPaging.Reset();
    m_pLabelTotal->setText(tr("Total 0"));
    UpdatePageCtrl();
    ShowMembers();
    std::list<CCustomProperty> lstProperty;
    for (int i = 1; i <= 5; ++i) {
        CCustomProperty property;
        property.m_lPropertyId = i;
        property.m_strName = DefaultAttributeName(i).toStdString();
        lstProperty.push_back(property);
    }
    CServiceManager::GetInstance()->InitCustomProperty(lstProperty);
    m_pLibList->InitLibList();
    m_pProperty->Refresh();
}

void FaceLibForm::GetCheckedIds(QList<COMMON_ID>& lstIds) const
{
    lstIds.clear();
    if (IsPictureMode())
        m_pPicTable->GetCheckedIds(lstIds);
    else
        lstIds = m_pModel->CheckedIds();
}

void FaceLibForm::GetCheckedMembers(QList<CFaceInfo>& lstOut) const
{
    lstOut.clear();
    QList<COMMON_ID> lstIds;
    GetCheckedIds(lstIds);
    for (const CFaceInfo& face : m_listMember) {
        if (lstIds.contains(face.m_lFaceId))
            lstOut.append(face);
    }
}

void FaceLibForm::UncheckAll()
{
    if (IsPictureMode()) {
        m_pPicTable->CheckAll(false);
    } else {
        m_pModel->CheckedIds().clear();
        m_pModel->Refresh();
    }
}

int FaceLibForm::PageSize() const
{
    const int n = m_pPerPage->currentText().toInt();
    return n > 0 ? n : 16;
}

int FaceLibForm::PageEditNumber() const
{
    return m_pPageEdit->text().toInt();
}

CAlarmQueryCond FaceLibForm::BuildQueryCond(int nPageSize, int nStart) const
{
    CAlarmQueryCond cond;
    cond.nCount = static_cast<quint32>(nPageSize);
    cond.nStart = static_cast<quint32>(qMax(0, nStart));
    auto add = [&cond](int nKey, int nOperator, const std::string& strValue) {
        CAlarmQueryCondItem item;
        item.nKey = nKey;
        item.nOperator = nOperator;
        item.strValue = strValue;
        cond.lstItem.push_back(item);
    };
    add(FaceKey::kLibrary, CondOp::kEqual, std::to_string(m_lCurLibId));
    if (!m_pNameEdit->text().isEmpty())
        add(FaceKey::kName, CondOp::kContains, m_pNameEdit->text().toStdString());
    if (!m_pIdEdit->text().isEmpty())
        add(FaceKey::kIdNumber, CondOp::kContains, m_pIdEdit->text().toStdString());
    if (!m_pGenderAll->isChecked())
        add(FaceKey::kGender, CondOp::kEqual, m_pGenderMale->isChecked() ? "0" : m_pGenderFemale->isChecked() ? "1" : "2");
    return cond;
}

void FaceLibForm::QueryMemberPage()
{
    const int nPageSize = PageSize();
    const int nPage = qMax(1, PageEditNumber());
    const int nStart = (nPage - 1) * nPageSize;
    const CAlarmQueryCond cond = BuildQueryCond(nPageSize, nStart);
    std::list<CFaceInfo> lstFace;
    int nTotal = 0;
    const int nRet = CServiceManager::GetInstance()->FaceQueryLib(m_lCurLibId, cond, nTotal, lstFace);
    if (nRet != 0) {
        FaceNotice::Error(nRet);
        return;
    }
    m_nTotalNum = nTotal;
    m_listMember.clear();
    m_listMember.reserve(static_cast<int>(lstFace.size()));
    for (CFaceInfo& face : lstFace)
        m_listMember.append(std::move(face));
    if (m_listMember.isEmpty())
        m_pLabelTotal->setText(tr("Total 0"));
    else
        m_pLabelTotal->setText(
            tr("%1 - %2 Total %3").arg(nStart + 1).arg(nStart + m_listMember.size()).arg(m_nTotalNum));
}

void FaceLibForm::UpdatePageCtrl()
{
    m_oPaging.Update(m_nTotalNum, PageSize());
}

void FaceLibForm::RefreshMembers()
{
    QueryMemberPage();
    UpdatePageCtrl();
    ShowMembers();
}

void FaceLibForm::ShowMembers()
{
    if (IsPictureMode()) {
        BuildPicTable();
    } else {
        m_pModel->CheckedIds().clear();
        m_pModel->Refresh();
    }
}

void FaceLibForm::BuildPicTable()
{
    m_pPicTable->clear();
    m_pAllChk->setChecked(false);
    m_pPicTable->setRowCount(0);
    m_pPicTable->setColumnCount(PIC_COLUMNS);
    const int nRows = (m_listMember.size() + PIC_COLUMNS - 1) / PIC_COLUMNS;
    m_pPicTable->setRowCount(nRows);
    for (int i = 0; i < m_listMember.size(); ++i) {
        CFaceInfo& face = m_listMember[i];
        auto* pTile = new FaceShowPictrueWdt(face.m_lFaceId, true, m_bManage, 0, m_pPicTable);
        pTile->slot_OnFaceInfoEdit(face);
        connect(pTile, &FaceShowPictrueWdt::sig_editFaceInfo, this, &FaceLibForm::slot_OnEditFaceInfo);
        connect(pTile, &FaceShowPictrueWdt::checkStateChanged, this, &FaceLibForm::OnPicCheckStateChanged);
        connect(pTile, &FaceShowPictrueWdt::sig_delFaceShowPictrue, this, &FaceLibForm::slot_OnDelFaceInfo);
        m_pPicTable->setCellWidget(i / PIC_COLUMNS, i % PIC_COLUMNS, pTile);
    }
    m_pPicTable->resizeRowsToContents();
    m_pPicTable->resizeColumnsToContents();
}

void FaceLibForm::ShowAction(QWidget* pButton, bool bShow)
{
    pButton->setVisible(bShow && !m_lstLaterActions.contains(pButton));
}

void FaceLibForm::UpdateButtons()
{
    if (m_lCurLibId == FaceNotice::kRootLibId) {
        ShowAction(m_pBtnWipeIn, true);
        ShowAction(m_pBtnBatchAdd, true);
        m_pBtnRemove->hide();
    } else {
        m_pBtnRemove->show();
    }
}

bool FaceLibForm::ConfirmDropSelection()
{
    if (m_bManage)
        return true;
    QList<CFaceInfo> lstChecked;
    GetCheckedMembers(lstChecked);
    if (lstChecked.isEmpty())
        return true;
    return MyMessagBox::ShowMsg(MyMessagBox::KindOkCancel,
                                tr("The selected face(s) are not added to the monitoring list. Do you want to "
                                   "cancel the selection and continue the current operation?"))
        == 1;
}

void FaceLibForm::OnQueryLib(COMMON_ID lLibId)
{
    if (!ConfirmDropSelection())
        return;
    m_oPaging.Reset();
    m_lCurLibId = lLibId;
    m_nTotalNum = 0;
    if (lLibId == -1) {
        m_listMember.clear();
        m_pLabelTotal->setText(tr("Total 0"));
        UpdatePageCtrl();
        ShowMembers();
        return;
    }
    RefreshMembers();
    UpdateButtons();
}

void FaceLibForm::on_btnQuery_clicked()
{
    OnQueryLib(m_lCurLibId);
}

void FaceLibForm::on_btnReset_clicked()
{
    m_pNameEdit->clear();
    m_pIdEdit->clear();
    m_pGenderAll->setChecked(true);
}

void FaceLibForm::on_perPageNumberCombo_activated(int)
{
    m_pPageEdit->setText(QStringLiteral("1"));
    RefreshMembers();
}

void FaceLibForm::on_homeBtn_clicked()
{
    GoTo(LibPaging::kFirst);
}

void FaceLibForm::on_prevBtn_clicked()
{
    GoTo(LibPaging::kPrev);
}

void FaceLibForm::on_nextBtn_clicked()
{
    GoTo(LibPaging::kNext);
}

void FaceLibForm::on_lastBtn_clicked()
{
    GoTo(LibPaging::kLast);
}

void FaceLibForm::GoTo(LibPaging::Nav nav)
{
    if (ConfirmDropSelection() && m_oPaging.Step(nav))
        RefreshMembers();
}

void FaceLibForm::OnCurrentPageChanged()
{
    if (!ConfirmDropSelection()) {
        m_oPaging.ShowCurrent(); // the shown page stays
        return;
    }
    if (m_oPaging.ClampEdit() && m_lCurLibId != -1)
        RefreshMembers();
}

void FaceLibForm::on_btnPic_clicked()
{
    const QList<qint64> lstKept = m_pModel->CheckedIds();
    m_pBtnPic->setChecked(true);
    m_pBtnTable->setChecked(false);
    m_pPicTable->show();
    m_pTableView->hide();
    m_pAllChk->show();
    BuildPicTable();
    m_pPicTable->SetCheckedIds(lstKept);
    m_pAllChk->setChecked(m_pPicTable->IsAllChecked());
}

void FaceLibForm::on_btnTable_clicked()
{
    QList<COMMON_ID> lstIds;
    if (IsPictureMode())
        m_pPicTable->GetCheckedIds(lstIds);
    else
        lstIds = m_pModel->CheckedIds();
    m_pBtnTable->setChecked(true);
    m_pBtnPic->setChecked(false);
    m_pTableView->show();
    m_pPicTable->hide();
    m_pAllChk->hide();
    m_pModel->CheckedIds() = lstIds;
    m_pModel->Refresh();
}

void FaceLibForm::OnAllChkChanged()
{
    m_pPicTable->CheckAll(m_pAllChk->isChecked());
}

void FaceLibForm::OnPicCheckStateChanged()
{
    m_pAllChk->setChecked(m_pPicTable->IsAllChecked());
}

void FaceLibForm::OnCheckAll(int nColumn)
{
    if (nColumn == 0)
        m_pModel->CheckAll();
}

void FaceLibForm::mouseEnterEncView(QModelIndex index)
{
    m_pModel->SetHoverRow(index.row());
}

void FaceLibForm::OnoTitleclicked(bool bChecked)
{
    m_pProperty->setVisible(bChecked);
}

void FaceLibForm::OnRefreshLater(bool bLater, bool bRefresh)
{
    m_bRefreshLater = bLater;
    if (!bLater && bRefresh)
        OnQueryLib(m_lCurLibId);
}

bool FaceLibForm::IsMemberOnPage(qint64 lFaceId) const
{
    for (const CFaceInfo& face : m_listMember) {
        if (face.m_lFaceId == lFaceId)
            return true;
    }
    return false;
}

void FaceLibForm::Update(CEventBean* pEvent)
{
    if (!pEvent)
        return;
    switch (pEvent->nType) {
    case 90:
    case 91: {
        // The id list lives only during this call: the notice gets its own.
        FaceLibFormNotice oNotice{*pEvent, {}};
        if (const auto* pList = reinterpret_cast<const std::list<qint64>*>(pEvent->lParam1))
            oNotice.lstIds = *pList;
        oNotice.oEvent.lParam1 = 0;
        emit report_event(oNotice);
        break;
    }
    case 89:
    case 95:
        emit report_event(FaceLibFormNotice{*pEvent, {}});
        break;
    default:
        break;
    }
}

void FaceLibForm::OnReportEvent(const FaceLibFormNotice& oNotice)
{
    const CEventBean& oEvent = oNotice.oEvent;
    switch (oEvent.nType) {
    case 90:
        if (m_bRefreshLater)
            break;
        if (oEvent.lParam2 != 0) {
            for (qint64 lId : oNotice.lstIds) {
                if (IsMemberOnPage(lId)) {
                    OnQueryLib(m_lCurLibId);
                    break;
                }
            }
        } else if (m_lCurLibId == FaceNotice::kRootLibId) {
            OnQueryLib(m_lCurLibId);
        }
        break;
    case 91:
        for (qint64 lLibId : oNotice.lstIds) {
            if (m_lCurLibId == FaceNotice::kRootLibId) {
                RefreshMembers();
                break;
            }
            if (lLibId == m_lCurLibId) {
                if (!m_bRefreshLater)
                    OnQueryLib(m_lCurLibId);
                break;
            }
        }
        break;
    case 95:
        if (!m_bRefreshLater && m_lCurLibId != -1)
            OnQueryLib(m_lCurLibId);
        break;
    default:
        break;
    }
}

void FaceLibForm::EditMember(const CFaceInfo& face)
{
    CFaceInfo copy = face;
    FaceLibMemberDlg dlg(&copy, FaceLibMemberDlg::MODE_EDIT, this);
    dlg.exec();
}

void FaceLibForm::OnEditMember(int nRow)
{
    if (nRow >= 0 && nRow < m_listMember.size())
        EditMember(m_listMember.at(nRow));
}

void FaceLibForm::slot_OnEditFaceInfo(COMMON_ID lFaceId)
{
    for (const CFaceInfo& face : m_listMember) {
        if (face.m_lFaceId == lFaceId) {
            EditMember(face);
            return;
        }
    }
    FaceNotice::Refuse(tr("No matches found."));
}

void FaceLibForm::DeleteOne(qint64 lFaceId)
{
    if (!FaceNotice::ConfirmInUse(m_lCurLibId))
        return;
    if (!FaceNotice::Ask(tr("Are you sure you want to delete it?")))
        return;
    DeleteMembers({lFaceId});
}

void FaceLibForm::OnDelMember(int nRow)
{
    if (nRow >= 0 && nRow < m_listMember.size())
        DeleteOne(m_listMember.at(nRow).m_lFaceId);
}

void FaceLibForm::slot_OnDelFaceInfo(COMMON_ID lFaceId)
{
    if (IsMemberOnPage(lFaceId))
        DeleteOne(lFaceId);
}

void FaceLibForm::on_btnDel_clicked()
{
    if (!FaceNotice::ConfirmInUse(m_lCurLibId))
        return;
    QList<COMMON_ID> lstIds;
    GetCheckedIds(lstIds);
    if (lstIds.isEmpty()) {
        FaceNotice::Warn(tr("Please select at least one item."));
        return;
    }
    DeleteMembers(std::list<qint64>(lstIds.begin(), lstIds.end()));
}

void FaceLibForm::DeleteMembers(const std::list<qint64>& lstIds)
{
    if (lstIds.empty())
        return;
    std::list<qint64> ids = lstIds;
    std::list<CBatchTaskResult> lstResult = resultsFor(ids);
    const int nRet = CServiceManager::GetInstance()->BatchFaceDelete(m_lCurLibId, ids, lstResult);
    if (nRet == 0)
        PopInfo::GetInstance()->ShowErrCode(lstResult, false);
    else
        FaceNotice::Error(nRet);
}

void FaceLibForm::on_btnRemove_clicked()
{
    if (!FaceNotice::ConfirmInUse(m_lCurLibId))
        return;
    QList<COMMON_ID> lstIds;
    GetCheckedIds(lstIds);
    if (lstIds.isEmpty()) {
        FaceNotice::Warn(tr("Please select at least one item."));
        return;
    }
    std::list<qint64> ids(lstIds.begin(), lstIds.end());
    std::list<CBatchTaskResult> lstResult = resultsFor(ids);
    const int nRet = CServiceManager::GetInstance()->FaceWipeFaceCancel(ids, m_lCurLibId, lstResult);
    if (nRet != 0)
        FaceNotice::Error(nRet);
    else
        PopInfo::GetInstance()->ShowErrCode(lstResult, false);
}

void FaceLibForm::slot_OnDelLib(COMMON_ID lLibId)
{
    int nWithFaces = 1;
    if (lLibId != FaceNotice::kRootLibId) {
        CFaceLibInfo lib;
        const int nRet = CServiceManager::GetInstance()->FaceGetLibInfo(lLibId, lib);
        if (nRet != 0) {
            FaceNotice::Error(nRet);
            return;
        }
        nWithFaces = 0;
        if (lib.m_nFaceCount != 0 && FaceNotice::Ask(tr("Do you also want to delete all the faces in the library?")))
            nWithFaces = 1;
    }
    const int nRet = CServiceManager::GetInstance()->FaceDeleteLib(lLibId, nWithFaces);
    if (nRet != 0)
        FaceNotice::Error(nRet);
}

void FaceLibForm::on_btnImport_clicked()
{
    if (m_lCurLibId < 0)
        return;
    if (CServiceManager::GetInstance()->isFaceLibMonitor(m_lCurLibId)) {
        MyMessagBox::ShowMsg(MyMessagBox::KindOk,
                             tr("This face library is in use for monitoring and cannot be edited."));
        return;
    }
    FaceImportDlg dlg(m_lCurLibId, this);
    connect(&dlg, &FaceImportDlg::RefreshLater, this, &FaceLibForm::OnRefreshLater);
    connect(&dlg, &FaceImportDlg::download_template, this, &FaceLibForm::on_btnDownload_clicked);
    dlg.exec();
}

void FaceLibForm::on_btnBatchExport_clicked()
{
    if (m_lCurLibId < 0)
        return;
    if (m_pExportThread && m_pExportThread->IsExporting())
        return;
    const QString strFile = FileDialogs::SaveFile(this, tr("Export To"), tr("Face Info"), FileDialogs::Documents,
                                                  tr("Face Info(*.csv)"));
    if (strFile.isEmpty())
        return;
    StartExport(strFile);
}

bool FaceLibForm::StartExport(const QString& strFile)
{
    if (!m_pExportThread) {
        m_pExportThread = new ExportFaceInfoThread;
        connect(m_pExportThread, &SuperExportThread::sig_exprotfinished, this, &FaceLibForm::OnExportFinished,
                Qt::QueuedConnection);
        connect(m_pExportThread, qOverload<int>(&SuperExportThread::sig_ShowErrMsg), this,
                [](int nCode) { FaceNotice::Error(nCode); }, Qt::QueuedConnection);
        connect(m_pExportThread, qOverload<PopMsg::Kind, QString>(&SuperExportThread::sig_ShowErrMsg), this,
                [](PopMsg::Kind eKind, QString strMsg) { PopInfo::GetInstance()->ShowMsg(PopMsg(eKind, strMsg)); },
                Qt::QueuedConnection);
        m_pExportDlg = new ProgressBarDialog(this, 100);
        m_pExportDlg->setWindowTitle(tr("Export Face Info"));
        m_pExportDlg->SetTitle(tr("Export Face Info"));
        connect(m_pExportThread, &SuperExportThread::sig_progress, m_pExportDlg,
                &ProgressBarDialog::OnChangeProgressByCurrentPos, Qt::QueuedConnection);
        connect(m_pExportDlg, &ProgressBarDialog::sig_stop, this, [this] { m_pExportThread->OnSetExportStop(true); });
    }
    if (!m_pExportThread->SetExportFile(strFile))
        return false;
    m_pExportThread->SetQuery(m_lCurLibId, BuildQueryCond(ExportFaceInfoThread::kPageSize, 0));
    m_pExportDlg->ResetProgress(100, true);
    m_pExportDlg->setWindowModality(Qt::ApplicationModal);
    m_pExportDlg->show();
    m_pExportThread->start(QThread::InheritPriority);
    return true;
}

void FaceLibForm::OnExportFinished(QString strFile, QString strPath, QString strConvertPath, int nResult)
{
    if (m_pExportDlg)
        m_pExportDlg->hide();
    Q_UNUSED(strPath);
    Q_UNUSED(strConvertPath);
    // A failure has shown its warning already; a stop shows nothing.
    if (nResult == SuperExportThread::EXPORT_SUCCEEDED)
        PopInfo::GetInstance()->ShowFileMsg(strFile, tr("Export finished."));
}

QString FaceLibForm::GetTemplateUrl()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CUserBean user;
    pSvc->SessionQueryUserInfo(user);
    std::string strLang;
    pSvc->GetSysConfig(14, &strLang);
    const QString strFormat = strLang == "Chs"
                                  ? QStringLiteral("%1/program/sysres/facetemplate/FaceTemplate_Chs.zip")
                                  : QStringLiteral("%1/program/sysres/facetemplate/FaceTemplate_Eng.zip");
    return strFormat.arg(QString::fromStdString(user.strWebUrl));
}

void FaceLibForm::on_btnDownload_clicked()
{
    DownloadTemplate(GetTemplateUrl());
}

void FaceLibForm::DownloadTemplate(const QString& strUrl)
{
    const QString strFile = FileDialogs::SaveFile(this, tr("Export To"), tr("Face Template"), FileDialogs::Downloads,
                                                  tr("Face Template(*.zip)"));
    if (strFile.isEmpty())
        return;
    if (!m_pDownload) {
        m_pDownload = new CustomDownloadNetWork(this);
        connect(m_pDownload, &CustomDownloadNetWork::sigDownloadSuccess, this,
                &FaceLibForm::slotTemplateDownloadComplete);
        connect(m_pDownload, &CustomDownloadNetWork::sigDownloadFail, this, &FaceLibForm::slotTemplateDownloadFail);
    }
    m_pDownload->SetSavePath(strFile);
    m_pDownload->SetUrl(strUrl);
    m_pDownload->DownloadFileByUrl();
}

void FaceLibForm::slotTemplateDownloadComplete(QString strDownloadFileName)
{
    PopInfo::GetInstance()->ShowFileMsg(strDownloadFileName, tr("Template downloaded successfully"));
}

void FaceLibForm::slotTemplateDownloadFail()
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Info, tr("Download failed.")));
}

void FaceLibForm::on_btnBatchAdd_clicked()
{
    if (m_lCurLibId < 0 || !FaceNotice::ConfirmInUse(m_lCurLibId))
        return;
    FaceBatchAdddlg dlg(m_lCurLibId);
    dlg.exec();
    RefreshMembers();
}

void FaceLibForm::on_btnWipeIn_clicked()
{
    QList<COMMON_ID> lstIds;
    GetCheckedIds(lstIds);
    if (lstIds.isEmpty()) {
        FaceNotice::Warn(tr("Please select at least one item."));
        return;
    }
    // Notices may rebuild the page while the dialog runs: the checks as
    // they were when Assign was pressed.
    m_lstWipeIds = lstIds;
    FaceWipeInDlg dlg(m_lCurLibId);
    connect(&dlg, &FaceWipeInDlg::sig_BatchWipeIn, this, &FaceLibForm::slot_OnWipeFaceLib);
    dlg.exec();
    m_lstWipeIds.clear();
}

void FaceLibForm::slot_OnWipeFaceLib(QList<COMMON_ID>& lstMembers, QList<COMMON_ID>& lstLibs)
{
    if (lstMembers.isEmpty())
        lstMembers = m_lstWipeIds;
    if (lstMembers.isEmpty())
        GetCheckedIds(lstMembers);
    std::list<qint64> ids(lstMembers.begin(), lstMembers.end());
    for (COMMON_ID lLib : lstLibs) {
        std::list<CBatchTaskResult> lstResult = resultsFor(ids);
        CServiceManager::GetInstance()->FaceWipeFaceInfo(ids, lLib, lstResult);
        // Item failures of every call, whether the call failed or not.
        PopInfo::GetInstance()->ShowErrCode(lstResult, false);
    }
}
