#include "record_download.h"

#include "download_common.h"
#include "search_record_thread.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_rc.h"
#include "svc/commonutil.h"
#include "svc/servicemanager.h"
#include "svc/download/beans_download.h"
#include "widgets/inputs/customedit.h"
#include "widgets/buttons/customiconbtn.h"
#include "widgets/tables/customtablewdt.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QThread>
#include <QVBoxLayout>

#define RD_LOG(level, text) \
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), level, \
                            "record_download", __LINE__, text)

namespace {

const char kEditFormat[] = "yyyy/MM/dd HH:mm:ss";

enum { PLAYBACK_RECORDS = 0, PLAYBACK_TAGS = 100, PLAYBACK_LOCKS = 200, PLAYBACK_EVENTS = 1000, PLAYBACK_VCA = 3000 };

QString TimeText(N_TIME_T t)
{
    return QString::fromStdString(CCommonUtil::GetLocalTimeString(t));
}

QString LengthText(N_TIME_T lSeconds)
{
    std::string str;
    CCommonUtil::SecCountToString2(static_cast<int>(lSeconds), str);
    return QString::fromStdString(str);
}

QString RecordTypeName(int nType)
{
    switch (nType) {
    case RECTYPE_NORMAL:
        return RecordDownload::tr("Normal");
    case 1:
        return RecordDownload::tr("Event");
    case RECTYPE_VCA:
        return RecordDownload::tr("VCA");
    case RECTYPE_ALL:
        return RecordDownload::tr("All");
    default:
        return QString();
    }
}

qint64 CellValue(QTableWidget* pTable, int nRow, int nColumn)
{
    auto* pItem = dynamic_cast<ByFileItem*>(pTable->item(nRow, nColumn));
    return pItem ? pItem->m_lValue : 0;
}

void SetHeaders(CustomTableWdt* pTable, const QStringList& lstHeaders, const QList<int>& lstWidths)
{
    pTable->setColumnCount(lstHeaders.size());
    pTable->setHorizontalHeaderLabels(lstHeaders);
    for (int i = 0; i < lstWidths.size(); ++i)
        pTable->setColumnWidth(i, lstWidths.at(i));
    pTable->verticalHeader()->hide();
}

} // namespace

RecordDownload::RecordDownload(const QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>>& files, const CRecordBean& current,
                               const std::map<CHN_ID, RECORDTAG_LIST>& tags,
                               const std::map<CHN_ID, RECORDLOCK_LIST>& locks, int nPlaybackType, QWidget* parent)
    : DialogEx(parent)
{
    // 1.
    BuildForm();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    TxtRc::SetDefaultButton(m_pBtnDownload);
    m_pTypeGroup = new QButtonGroup(this);
    m_pTypeGroup->setExclusive(true);
    for (int i = 0; i < 4; ++i) {
        m_pTabButtons[i]->setCheckable(true);
        m_pTypeGroup->addButton(m_pTabButtons[i], i);
    }
    // 2.
    ShowDiskSpace();
    // 3.
    m_nPlaybackType = nPlaybackType;
    m_mapFileRecord = files;
    m_mapRecordTag = tags;
    m_mapRecordLock = locks;
    m_lChnId = current.lChnId;
    m_enType = current.nRecordType;
    m_lBeginTime = current.nStartTime;
    m_lEndTime = current.nEndTime;
    // 4.
    SetupTabs();
    // 5.
    for (QPushButton* pButton : m_pTabButtons) {
        pButton->setObjectName(QStringLiteral("CustomTabBtn2"));
        connect(pButton, &QPushButton::clicked, this, &RecordDownload::OnChangeType);
    }
    m_pBtnAdd->SetIconFiles(QStringLiteral(":/pic/button/add_normal.png"), QStringLiteral(":/pic/button/add_active.png"),
                            QString());
    connect(m_pBtnAdd, &QPushButton::clicked, this, &RecordDownload::OnAddTimeRow);
    connect(m_pBtnDownload, &QPushButton::clicked, this, &RecordDownload::OnDownBtnClicked);
    connect(m_pBtnCancel, &QPushButton::clicked, this, &RecordDownload::on_btnCancel_clicked);
    // 6.
    LoadSpeed();
}

RecordDownload::~RecordDownload() = default;

void RecordDownload::BuildForm()
{
    setObjectName(QStringLiteral("DialogBK"));
    setWindowTitle(tr("Download Recording"));
    SetTitle(tr("Download Recording"));
    resize(928, 670);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(14, kTitleHeight + 10, 14, 14);

    auto* pFrameBtn = new QFrame(this);
    pFrameBtn->setObjectName(QStringLiteral("frame_Btn"));
    pFrameBtn->setFrameShape(QFrame::NoFrame);
    auto* pTabs = new QHBoxLayout(pFrameBtn);
    pTabs->setContentsMargins(0, 0, 0, 0);
    const QStringList lstTabs = {tr("By File"), tr("By Time"), tr("By Tag"), tr("By Lock")};
    for (int i = 0; i < 4; ++i) {
        m_pTabButtons[i] = new QPushButton(lstTabs.at(i), pFrameBtn);
        pTabs->addWidget(m_pTabButtons[i]);
    }
    pTabs->addStretch();
    pLayout->addWidget(pFrameBtn);

    m_pStack = new QStackedWidget(this);
    m_pStack->setObjectName(QStringLiteral("stackedWidget"));
    for (int i = 0; i < 4; ++i) {
        auto* pPage = new QWidget(m_pStack);
        auto* pPageLayout = new QVBoxLayout(pPage);
        pPageLayout->setContentsMargins(0, 0, 0, 0);
        auto* pFrame = new QFrame(pPage);
        pFrame->setFrameShape(QFrame::NoFrame);
        auto* pFrameLayout = new QVBoxLayout(pFrame);
        pFrameLayout->setContentsMargins(0, 0, 0, 0);
        if (i == TYPE_TIME) {
            auto* pRow = new QHBoxLayout;
            m_pBtnAdd = new CustomIconBtn(pFrame);
            m_pBtnAdd->setObjectName(QStringLiteral("btn_Add"));
            m_pBtnAdd->setText(tr("Add"));
            m_pBtnAdd->setIconSize(QSize(24, 24));
            pRow->addWidget(m_pBtnAdd);
            pRow->addStretch();
            pFrameLayout->addLayout(pRow);
        }
        m_pTables[i] = new CustomTableWdt(pFrame);
        pFrameLayout->addWidget(m_pTables[i]);
        pPageLayout->addWidget(pFrame);
        m_pStack->addWidget(pPage);
    }
    m_pTables[TYPE_FILE]->setObjectName(QStringLiteral("FileTableWdt"));
    m_pTables[TYPE_TIME]->setObjectName(QStringLiteral("TimeTableWdt"));
    m_pTables[TYPE_TAG]->setObjectName(QStringLiteral("TagTableWdt"));
    m_pTables[TYPE_LOCK]->setObjectName(QStringLiteral("LockTableWdt"));
    pLayout->addWidget(m_pStack, 1);

    auto* pSpeed = new QHBoxLayout;
    pSpeed->addWidget(new QLabel(tr("Download Speed"), this));
    m_pRadioInstant = new QRadioButton(tr("Top Speed"), this);
    m_pRadioHigh = new QRadioButton(tr("High Speed"), this);
    m_pRadioLow = new QRadioButton(tr("Normal Speed"), this);
    pSpeed->addWidget(m_pRadioInstant);
    pSpeed->addWidget(m_pRadioHigh);
    pSpeed->addWidget(m_pRadioLow);
    pSpeed->addStretch();
    pLayout->addLayout(pSpeed);

    auto* pDisk = new QHBoxLayout;
    pDisk->addWidget(new QLabel(tr("Remaining disk space"), this));
    m_pLblDiskSpace = new QLabel(this);
    m_pLblDiskSpace->setObjectName(QStringLiteral("label_diskSpace"));
    pDisk->addWidget(m_pLblDiskSpace);
    pDisk->addStretch();
    pLayout->addLayout(pDisk);

    auto* pButtons = new QHBoxLayout;
    pButtons->addStretch();
    m_pBtnDownload = new QPushButton(tr("Download"), this);
    m_pBtnDownload->setObjectName(QStringLiteral("btnOk"));
    m_pBtnCancel = new QPushButton(tr("Cancel"), this);
    m_pBtnCancel->setObjectName(QStringLiteral("btnCancel"));
    pButtons->addWidget(m_pBtnDownload);
    pButtons->addWidget(m_pBtnCancel);
    pLayout->addLayout(pButtons);
}

CustomTableWdt* RecordDownload::Table(int nType) const
{
    return nType >= 0 && nType < 4 ? m_pTables[nType] : nullptr;
}

QPushButton* RecordDownload::TabButton(int nType) const
{
    return nType >= 0 && nType < 4 ? m_pTabButtons[nType] : nullptr;
}

QPushButton* RecordDownload::AddButton() const
{
    return m_pBtnAdd;
}

QRadioButton* RecordDownload::SpeedRadio(int nSpeed) const
{
    switch (nSpeed) {
    case DOWNLOAD_SPEED_NORMAL:
        return m_pRadioLow;
    case DOWNLOAD_SPEED_HIGH:
        return m_pRadioHigh;
    case DOWNLOAD_SPEED_TOP:
        return m_pRadioInstant;
    default:
        return nullptr;
    }
}

QString RecordDownload::DiskSpaceText() const
{
    return m_pLblDiskSpace->text();
}

void RecordDownload::ShowDiskSpace()
{
    CServiceManager::GetInstance()->GetSysConfig(SYSCFG_RECORD, m_oRecordCfg);
    m_strDownloadPath = m_oRecordCfg.strDownloadPath;
    QString strConverted;
    CCommonUtil::ConvertFolderPath(m_strDownloadPath, strConverted);
    m_pLblDiskSpace->setText(DownloadCommon::FreeSpaceText(strConverted));
}

QString RecordDownload::ChannelName(CHN_ID lChnId)
{
    auto it = m_mapNames.find(lChnId);
    if (it == m_mapNames.end()) {
        CChannelBean oChn;
        const QString strName = CServiceManager::GetInstance()->GetChnInfo(lChnId, oChn) == 0
                                    ? QString::fromStdString(oChn.strName)
                                    : QString();
        it = m_mapNames.insert(lChnId, strName);
    }
    return it.value();
}

void RecordDownload::AddCheckCell(CustomTableWdt* pTable, int nRow)
{
    pTable->setCellWidget(nRow, 0, new QCheckBox);
}

void RecordDownload::AddTextCell(CustomTableWdt* pTable, int nRow, int nColumn, const QString& strText,
                                 qint64 lValue)
{
    auto* pItem = new ByFileItem(lValue);
    pItem->setText(strText);
    pItem->setTextAlignment(Qt::AlignCenter);
    pItem->setFlags(Qt::NoItemFlags);
    pTable->setItem(nRow, nColumn, pItem);
}

int RecordDownload::AddChannelRow(CustomTableWdt* pTable, const QString& strName, CHN_ID lChnId)
{
    const int nRow = pTable->rowCount();
    pTable->insertRow(nRow);
    AddCheckCell(pTable, nRow);
    AddTextCell(pTable, nRow, 1, strName, lChnId);
    return nRow;
}

void RecordDownload::AddSpanCells(CustomTableWdt* pTable, int nRow, N_TIME_T lBegin, N_TIME_T lEnd)
{
    AddTextCell(pTable, nRow, 2, TimeText(lBegin), lBegin);
    AddTextCell(pTable, nRow, 3, TimeText(lEnd), lEnd);
    AddTextCell(pTable, nRow, 4, LengthText(lEnd - lBegin), lEnd - lBegin);
}

void RecordDownload::SetFileColumns()
{
    SetHeaders(m_pTables[TYPE_FILE],
               {QStringLiteral("\u221A"), tr("Video Channel"), tr("Start Time"), tr("End Time"), tr("Total Length"),
                tr("Recording Type"), tr("Source")},
               {20, 180, 140, 140, 120, 120, 100});
}

void RecordDownload::FillFiles()
{
    CustomTableWdt* pTable = m_pTables[TYPE_FILE];
    for (auto it = m_mapFileRecord.constBegin(); it != m_mapFileRecord.constEnd(); ++it) {
        const QString strName = ChannelName(it.key());
        for (auto src = it.value().constBegin(); src != it.value().constEnd(); ++src) {
            for (const CRecordBean& oRecord : src.value()) {
                const int nRow = AddChannelRow(pTable, strName, it.key());
                AddSpanCells(pTable, nRow, oRecord.nStartTime, oRecord.nEndTime);
                AddTextCell(pTable, nRow, 5, RecordTypeName(oRecord.nRecordType), oRecord.nRecordType);
                AddTextCell(pTable, nRow, 6, TxtRc::StorageSourceText(oRecord.nRecordSrc), oRecord.nRecordSrc);
            }
        }
    }
}

void RecordDownload::SetTimeColumns()
{
    SetHeaders(m_pTables[TYPE_TIME], {QStringLiteral("\u221A"), tr("Start Time"), tr("End Time"), tr("Source"), tr("Operation")},
               {20, 200, 200});
    m_pTables[TYPE_TIME]->setColumnHidden(3, true);
}

void RecordDownload::SetTagColumns()
{
    SetHeaders(m_pTables[TYPE_TAG],
               {QStringLiteral("\u221A"), tr("Channel Name"), tr("Tag Name"), tr("Tag Time"), tr("Start Before(s)"),
                tr("Stop After(s)")},
               {20, 180, 180, 150, 150});
}

void RecordDownload::FillTags()
{
    CustomTableWdt* pTable = m_pTables[TYPE_TAG];
    for (const auto& entry : m_mapRecordTag) {
        const QString strName = ChannelName(entry.first);
        for (const CPlaybackTagInfo& oTag : entry.second) {
            const int nRow = AddChannelRow(pTable, strName, entry.first);
            AddTextCell(pTable, nRow, 2, QString::fromStdString(oTag.strTagName), oTag.lTagTime);
            AddTextCell(pTable, nRow, 3, TimeText(oTag.lTagTime), oTag.lTagTime);
            for (int nColumn : {4, 5}) {
                auto* pEdit = new CustomEdit;
                pEdit->SetNumRange(600, 5, nullptr);
                pEdit->setText(QStringLiteral("30"));
                pTable->setCellWidget(nRow, nColumn, pEdit);
            }
        }
    }
}

void RecordDownload::SetLockColumns()
{
    SetHeaders(m_pTables[TYPE_LOCK],
               {QStringLiteral("\u221A"), tr("Channel Name"), tr("Start Time"), tr("End Time"), tr("Total Length"),
                tr("Remarks")},
               {20, 180, 140, 140, 150, 100});
}

void RecordDownload::FillLocks()
{
    CustomTableWdt* pTable = m_pTables[TYPE_LOCK];
    for (const auto& entry : m_mapRecordLock) {
        const QString strName = ChannelName(entry.first);
        for (const CPlaybackLockInfo& oLock : entry.second) {
            const int nRow = AddChannelRow(pTable, strName, entry.first);
            AddSpanCells(pTable, nRow, oLock.nStartTime, oLock.nEndTime);
            AddTextCell(pTable, nRow, 5, QString::fromStdString(oLock.strRemarks), 0);
        }
    }
}

void RecordDownload::SetupTabs()
{
    SetFileColumns();
    QList<int> lstHidden;
    int nShown = -1;
    switch (m_nPlaybackType) {
    case PLAYBACK_RECORDS:
        FillFiles();
        SetTimeColumns();
        OnAddTimeRow();
        lstHidden = {TYPE_TAG, TYPE_LOCK};
        nShown = TYPE_FILE;
        break;
    case PLAYBACK_TAGS:
        SetTagColumns();
        FillTags();
        lstHidden = {TYPE_FILE, TYPE_TIME, TYPE_LOCK};
        nShown = TYPE_TAG;
        break;
    case PLAYBACK_LOCKS:
        SetLockColumns();
        FillLocks();
        lstHidden = {TYPE_FILE, TYPE_TIME, TYPE_TAG};
        nShown = TYPE_LOCK;
        break;
    case PLAYBACK_EVENTS:
    case PLAYBACK_VCA:
        FillFiles();
        lstHidden = {TYPE_TIME, TYPE_TAG, TYPE_LOCK};
        nShown = TYPE_FILE;
        break;
    default:
        break;
    }
    for (int nType : lstHidden)
        m_pTabButtons[nType]->hide();
    if (nShown >= 0) {
        m_pStack->setCurrentIndex(nShown);
        m_pTabButtons[nShown]->setChecked(true);
    }
}

void RecordDownload::LoadSpeed()
{
    CServiceManager::GetInstance()->GetSysConfig(SYSCFG_RECORD, m_oRecordCfg);
    m_pRadioInstant->hide();
    QRadioButton* pRadio = SpeedRadio(m_oRecordCfg.nDownloadSpeed);
    (pRadio ? pRadio : m_pRadioHigh)->setChecked(true);
}

int RecordDownload::CurrentSpeed() const
{
    if (m_pRadioLow->isChecked())
        return DOWNLOAD_SPEED_NORMAL;
    if (m_pRadioInstant->isChecked())
        return DOWNLOAD_SPEED_TOP;
    return DOWNLOAD_SPEED_HIGH;
}

void RecordDownload::SaveSpeed()
{
    DownloadCommon::SaveSpeed(CurrentSpeed());
    CServiceManager::GetInstance()->GetSysConfig(SYSCFG_RECORD, m_oRecordCfg);
}

int RecordDownload::CurrentType() const
{
    for (int i = TYPE_FILE; i < TYPE_LOCK; ++i) {
        if (m_pTabButtons[i]->isChecked())
            return i;
    }
    return TYPE_LOCK;
}

void RecordDownload::OnChangeType()
{
    m_pStack->setCurrentIndex(CurrentType());
}

void RecordDownload::on_btnCancel_clicked()
{
    reject();
}

void RecordDownload::OnAddTimeRow()
{
    CustomTableWdt* pTable = m_pTables[TYPE_TIME];
    const int nRow = pTable->rowCount();
    pTable->insertRow(nRow);
    AddCheckCell(pTable, nRow);
    for (int nColumn : {1, 2}) {
        auto* pEdit = new QDateTimeEdit;
        pEdit->setDisplayFormat(QLatin1String(kEditFormat));
        pEdit->setCalendarPopup(true);
        pEdit->setObjectName(QStringLiteral("PopupDateTimeEdit"));
        pEdit->setDateTime(QDateTime::fromSecsSinceEpoch(nColumn == 1 ? m_lBeginTime : m_lEndTime));
        pTable->setCellWidget(nRow, nColumn, pEdit);
    }
    auto* pCell = new QWidget;
    auto* pCellLayout = new QHBoxLayout(pCell);
    pCellLayout->setContentsMargins(0, 0, 0, 0);
    pCellLayout->setAlignment(Qt::AlignCenter);
    auto* pDel = new QPushButton;
    pDel->setObjectName(QStringLiteral("IconOperatorBtn_Del"));
    pCellLayout->addWidget(pDel);
    pTable->setCellWidget(nRow, 4, pCell);
    connect(pDel, &QPushButton::clicked, this, &RecordDownload::OnBtnTimeloadItemDel);
}

void RecordDownload::OnBtnTimeloadItemDel()
{
    auto* pButton = qobject_cast<QPushButton*>(sender());
    if (!pButton || !pButton->parentWidget())
        return;
    CustomTableWdt* pTable = m_pTables[TYPE_TIME];
    const int nRow = pTable->indexAt(pButton->parentWidget()->pos()).row();
    if (nRow >= 0)
        pTable->removeRow(nRow);
}

bool RecordDownload::CollectRequests(int nType, QList<Request>& lstOut)
{
    CustomTableWdt* pTable = m_pTables[nType];
    for (int nRow = 0; nRow < pTable->rowCount(); ++nRow) {
        if (!pTable->IsRowChecked(nRow))
            continue;
        Request oReq;
        if (nType == TYPE_TIME) {
            auto* pBegin = qobject_cast<QDateTimeEdit*>(pTable->cellWidget(nRow, 1));
            auto* pEnd = qobject_cast<QDateTimeEdit*>(pTable->cellWidget(nRow, 2));
            if (!pBegin || !pEnd) {
                RD_LOG(4, QStringLiteral("pDateTime is null"));
                return false;
            }
            oReq.lChnId = m_lChnId;
            oReq.nSource = RECSRC_DEVICE;
            oReq.nType = m_enType;
            oReq.lBegin = pBegin->dateTime().toSecsSinceEpoch();
            oReq.lEnd = pEnd->dateTime().toSecsSinceEpoch();
            if (oReq.lBegin >= oReq.lEnd) {
                PopInfo::Notify(PopMsg::Kind::Info, tr("The start time should be earlier than the end time."));
                return false;
            }
        } else {
            if (!pTable->item(nRow, 1)) {
                RD_LOG(4, QStringLiteral("pItem is null"));
                return false;
            }
            oReq.lChnId = CellValue(pTable, nRow, 1);
            if (nType == TYPE_FILE) {
                oReq.nSource = static_cast<int>(CellValue(pTable, nRow, 6));
                oReq.nType = static_cast<int>(CellValue(pTable, nRow, 5));
                oReq.lBegin = CellValue(pTable, nRow, 2);
                oReq.lEnd = CellValue(pTable, nRow, 3);
            } else if (nType == TYPE_TAG) {
                const N_TIME_T lTag = CellValue(pTable, nRow, 3);
                const auto margin = [pTable, nRow](int nColumn) {
                    auto* pEdit = qobject_cast<QLineEdit*>(pTable->cellWidget(nRow, nColumn));
                    return pEdit ? pEdit->text().toInt(nullptr, 10) : 0;
                };
                oReq.nSource = RECSRC_CENTER;
                oReq.nType = RECTYPE_ALL;
                oReq.lBegin = lTag - margin(4);
                oReq.lEnd = lTag + margin(5);
            } else {
                oReq.nSource = RECSRC_CENTER;
                oReq.nType = RECTYPE_ALL;
                oReq.lBegin = CellValue(pTable, nRow, 2);
                oReq.lEnd = CellValue(pTable, nRow, 3);
            }
        }
        lstOut.append(oReq);
    }
    return true;
}

void RecordDownload::OnDownBtnClicked()
{
    const int nSpeed = CurrentSpeed();
    QList<Request> lstRequests;
    // Every checked row is checked before the first download starts.
    if (!CollectRequests(CurrentType(), lstRequests))
        return;
    if (lstRequests.isEmpty()) {
        PopInfo::Notify(PopMsg::Kind::Failure, tr("Please select at least one item."));
        return;
    }
    DownloadCommon::StartTally oTally;
    CServiceManager* pSvc = CServiceManager::GetInstance();
    for (const Request& oReq : lstRequests)
        oTally.Add(pSvc->AvRecordStartDownload(oReq.lChnId, oReq.nSource, static_cast<tagRecordType>(oReq.nType),
                                               oReq.lBegin, oReq.lEnd, static_cast<tagDownloadSpeed>(nSpeed)));
    DownloadCommon::ShowTally(oTally);
    if (oTally.nStarted == 0)
        return;     // nothing runs: the dialog stays for another try
    SaveSpeed();
    accept();
}
