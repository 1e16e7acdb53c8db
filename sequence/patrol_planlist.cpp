#include "patrol_planlist.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "svc/servicemanager.h"
#include "svc/wall/beans_wall.h"
#include "widgets/buttons/customiconbtn.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <QThread>
#include <QTime>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <map>

namespace {

const char* const kPlanTimeFormat = "hh:mm:ss";

} // namespace

PatrolPlanList::PatrolPlanList(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PatrolPlanList"));
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setSpacing(10);
    pLayout->setContentsMargins(0, 0, 0, 0);
    widget = new QWidget(this);
    auto* pBar = new QHBoxLayout(widget);
    pBar->setContentsMargins(0, 0, 0, 0);
    auto makeBtn = [this](const char* pszName, const QString& strText) {
        auto* pBtn = new CustomIconBtn(widget);
        pBtn->setObjectName(QLatin1String(pszName));
        pBtn->setText(strText);
        pBtn->setMinimumWidth(75);
        return pBtn;
    };
    btnDel = makeBtn("btnDel", tr("Delete"));
    btnDel->setIcon(QIcon(QStringLiteral(":/png/del.png")));
    btnDel->setIconSize(QSize(24, 24));
    pBar->addWidget(btnDel);
    pBar->addStretch();
    for (auto p : {std::make_pair("btnTop", tr("Top")), std::make_pair("btnUp", tr("Up")),
                   std::make_pair("btnDown", tr("Down")), std::make_pair("btnBottom", tr("Bottom"))})
        pBar->addWidget(makeBtn(p.first, p.second));
    pLayout->addWidget(widget);
    tableWidget = new QTableWidget(this);
    tableWidget->setObjectName(QStringLiteral("tableWidget"));
    tableWidget->setFrameShape(QFrame::NoFrame);
    tableWidget->horizontalHeader()->setStretchLastSection(true);
    tableWidget->verticalHeader()->hide();
    pLayout->addWidget(tableWidget);
    QMetaObject::connectSlotsByName(this);

    InitTableHeader();
    widget->setObjectName(QStringLiteral("FarmBackGround"));
    connect(tableWidget->horizontalHeader(), &QHeaderView::sectionClicked, this, &PatrolPlanList::checkAll);
}

PatrolPlanList::~PatrolPlanList() = default;

void PatrolPlanList::InitTableHeader()
{
    const QString strName = m_nPlanType == 0 ? tr("Scene Name") : tr("View Name");
    QStringList lstLabels;
    QList<int> lstWidths;
    if (m_nSequenceMode == 0) {
        if (m_bShowCheck) {
            lstLabels << QStringLiteral("√") << strName;
            lstWidths << 30 << 395;
        } else {
            lstLabels << strName;
            lstWidths << 425;
        }
    } else if (m_bShowCheck) {
        lstLabels << QStringLiteral("√") << strName << tr("Start Time");
        lstWidths << 30 << 345 << 50;
    } else {
        lstLabels << strName << tr("Start Time");
        lstWidths << 345 << 80;
    }
    tableWidget->setColumnCount(lstLabels.size());
    tableWidget->setHorizontalHeaderLabels(lstLabels);
    for (int i = 0; i < lstWidths.size(); ++i)
        tableWidget->setColumnWidth(i, lstWidths[i]);
    tableWidget->setMouseTracking(true);
    tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableWidget->setSelectionMode(QAbstractItemView::NoSelection);
}

void PatrolPlanList::SetEditMode(bool bEdit)
{
    widget->setVisible(bEdit);
    if (!bEdit) {
        tableWidget->verticalScrollBar()->setObjectName(QStringLiteral("TimelineScrollbarVertical"));
        tableWidget->horizontalScrollBar()->setObjectName(QStringLiteral("WallScrollbarHorizontal"));
        tableWidget->setObjectName(QStringLiteral("TableViewframe"));
        tableWidget->setStyleSheet(QStringLiteral(
            "QHeaderView::section{background: #3E3E3E; color: #FFFFFF; border-bottom: 1px solid #555555;"
            " border-right: 1px solid #555555;} QTableView{background-color: #353535; gridline-color: #3E3E3E;"
            " color: #FFFFFF; border: 0px; border-left: 1px solid #000000;} QWidget{background-color: #353535;}"));
    }
}

void PatrolPlanList::SetCheckVisible(bool bVisible)
{
    m_bShowCheck = bVisible;
}

void PatrolPlanList::SetTimeEditable(bool bEditable)
{
    m_bTimeEditable = bEditable;
}

void PatrolPlanList::SetPlanType(int nPlanType)
{
    m_nPlanType = nPlanType;
}

void PatrolPlanList::SetWallId(qint64 lWallId)
{
    m_lWallId = lWallId;
}

void PatrolPlanList::SetSequenceMode(int nMode)
{
    m_nSequenceMode = nMode;
    InitTableHeader();
}

void PatrolPlanList::SetTableObjectName(const QString& strName)
{
    tableWidget->setObjectName(strName);
}

void PatrolPlanList::InsertRow(int nId, const QString& strName, const QString& strTime, bool bWithTime)
{
    const int nRow = tableWidget->rowCount();
    if (nRow >= kMaxRows)
        return;
    tableWidget->insertRow(nRow);
    tableWidget->setRowHeight(nRow, 25);
    if (m_bShowCheck)
        tableWidget->setCellWidget(nRow, 0, new QCheckBox(tableWidget));
    auto* pName = new QTableWidgetItem(strName);
    pName->setData(Qt::UserRole, nId);
    pName->setTextAlignment(Qt::AlignCenter);
    tableWidget->setItem(nRow, NameColumn(), pName);
    if (!bWithTime)
        return;
    if (m_bTimeEditable) {
        auto* pEdit = new QTimeEdit(tableWidget);
        pEdit->setMinimumHeight(25);
        pEdit->setMaximumHeight(25);
        pEdit->setDisplayFormat(QLatin1String(kPlanTimeFormat));
        pEdit->setTime(QTime::fromString(strTime, QLatin1String(kPlanTimeFormat)));
        tableWidget->setCellWidget(nRow, TimeColumn(), pEdit);
    } else {
        auto* pTime = new QTableWidgetItem(strTime);
        pTime->setTextAlignment(Qt::AlignCenter);
        tableWidget->setItem(nRow, TimeColumn(), pTime);
    }
}

void PatrolPlanList::FillRows(const std::vector<std::pair<qint64, QString>>& vecRows, bool bWithTime)
{
    tableWidget->setRowCount(0);
    // The names of the candidates; an id without one keeps its row under a
    // stand-in name, so that saving the plan again does not lose it.
    std::map<qint64, QString> mapName;
    CServiceManager* pSvc = CServiceManager::GetInstance();
    int nRet = 0;
    if (m_nPlanType == 0) {
        std::list<CVideoWallSceneInfo> lst;
        nRet = pSvc->VideoWallGetSceneList(m_lWallId, lst);
        for (const CVideoWallSceneInfo& s : lst)
            mapName[s.m_lSceneId] = QString::fromStdString(s.m_strName);
    } else {
        std::list<CViewBean> lst;
        nRet = pSvc->ViewQueryElement(lst, 1);
        for (const CViewBean& v : lst)
            mapName[v.lViewId] = QString::fromStdString(v.strName);
    }
    if (nRet != 0) {
        CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 4, "patrol_planlist",
                                __LINE__, QStringLiteral("Plan items not looked up: %1").arg(nRet));
    }
    for (const auto& row : vecRows) {
        auto it = mapName.find(row.first);
        const QString strName = it != mapName.end() ? it->second : tr("Unknown item (%1)").arg(row.first);
        InsertRow(int(row.first), strName, row.second, bWithTime);
    }
}

void PatrolPlanList::SetItems(const CPatrolIntervalInfo& oInfo)
{
    std::vector<std::pair<qint64, QString>> vecRows;
    for (qint64 lId : oInfo.lstResId)
        vecRows.emplace_back(lId, QString());
    FillRows(vecRows, false);
}

void PatrolPlanList::SetTimeTable(const CPatrolPlanTimeTableInfo& oInfo)
{
    std::vector<std::pair<qint64, QString>> vecRows;
    for (const CPatrolTimeTableInfo& e : oInfo.lstTimeTable)
        vecRows.emplace_back(e.lResId, QString::fromStdString(e.strStartTime));
    FillRows(vecRows, true);
}

bool PatrolPlanList::GetItemIds(CPatrolIntervalInfo& oInfo)
{
    if (tableWidget->rowCount() == 0)
        return false;
    for (int i = 0; i < tableWidget->rowCount(); ++i) {
        if (QTableWidgetItem* pItem = tableWidget->item(i, NameColumn()))
            oInfo.lstResId.push_back(pItem->data(Qt::UserRole).toInt());
    }
    return true;
}

bool PatrolPlanList::GetTimeTable(CPatrolPlanTimeTableInfo& oInfo)
{
    if (tableWidget->rowCount() == 0)
        return false;
    for (int i = 0; i < tableWidget->rowCount(); ++i) {
        QTableWidgetItem* pItem = tableWidget->item(i, NameColumn());
        if (!pItem)
            continue;
        CPatrolTimeTableInfo e;
        e.lResId = pItem->data(Qt::UserRole).toInt();
        e.strStartTime = RowTime(i).toStdString();
        oInfo.lstTimeTable.push_back(e);
    }
    return true;
}

void PatrolPlanList::AddItem(int nId, QString strName, QString strTime, bool bWithTime)
{
    InsertRow(nId, strName, strTime, bWithTime);
}

void PatrolPlanList::MakeEvenStartTimes(unsigned n, std::vector<QString>& vecOut)
{
    vecOut.clear();
    if (n == 0)
        return;
    const int nStep = 86400000 / int(n);
    QTime t(8, 0, 0);
    for (unsigned i = 0; i < n; ++i) {
        vecOut.push_back(t.toString(QLatin1String(kPlanTimeFormat)));
        t = t.addMSecs(nStep);
    }
}

void PatrolPlanList::SpreadStartTimes()
{
    SpreadStartTimesFrom(0);
}

void PatrolPlanList::SpreadStartTimesFrom(int nFirstRow)
{
    const int n = tableWidget->rowCount();
    std::vector<QString> vecTimes;
    MakeEvenStartTimes(unsigned(n), vecTimes);
    for (int i = qMax(0, nFirstRow); i < n; ++i) {
        auto* pEdit = qobject_cast<QTimeEdit*>(tableWidget->cellWidget(i, TimeColumn()));
        if (!pEdit)
            continue;
        if (m_nSequenceMode == 1) {
            pEdit->setTime(QTime::fromString(vecTimes[size_t(i)], QLatin1String(kPlanTimeFormat)));
            pEdit->setEnabled(true);
        } else {
            pEdit->setTime(QTime(0, 0, 0));
            pEdit->setEnabled(false);
        }
    }
}

int PatrolPlanList::RowCount() const
{
    return tableWidget->rowCount();
}

bool PatrolPlanList::IsRowChecked(int nRow) const
{
    auto* pCheck = m_bShowCheck ? qobject_cast<QCheckBox*>(tableWidget->cellWidget(nRow, 0)) : nullptr;
    return pCheck && pCheck->isChecked();
}

void PatrolPlanList::SetRowChecked(int nRow, bool bChecked)
{
    if (auto* pCheck = m_bShowCheck ? qobject_cast<QCheckBox*>(tableWidget->cellWidget(nRow, 0)) : nullptr)
        pCheck->setChecked(bChecked);
}

QString PatrolPlanList::RowTime(int nRow) const
{
    if (auto* pEdit = qobject_cast<QTimeEdit*>(tableWidget->cellWidget(nRow, TimeColumn())))
        return pEdit->time().toString(QLatin1String(kPlanTimeFormat));
    if (QTableWidgetItem* pItem = tableWidget->item(nRow, TimeColumn()))
        return pItem->text();
    return QString();
}

void PatrolPlanList::SetRowTime(int nRow, const QString& strTime)
{
    if (auto* pEdit = qobject_cast<QTimeEdit*>(tableWidget->cellWidget(nRow, TimeColumn())))
        pEdit->setTime(QTime::fromString(strTime, QLatin1String(kPlanTimeFormat)));
}

void PatrolPlanList::checkAll(int nCol)
{
    if (nCol != 0 || !m_bShowCheck)
        return;
    bool bAll = true;
    for (int i = 0; i < tableWidget->rowCount(); ++i)
        bAll = bAll && IsRowChecked(i);
    for (int i = 0; i < tableWidget->rowCount(); ++i)
        SetRowChecked(i, !bAll);
}

void PatrolPlanList::on_btnDel_clicked()
{
    bool bAny = false;
    for (int i = tableWidget->rowCount() - 1; i >= 0; --i) {
        if (IsRowChecked(i)) {
            tableWidget->removeRow(i);
            bAny = true;
        }
    }
    if (!bAny)
        PopInfo::Notify(PopMsg::Kind::Failure, tr("Please select one or more items."));
}

int PatrolPlanList::GetCheckedRow()
{
    int nRow = -1;
    int nCount = 0;
    for (int i = 0; i < tableWidget->rowCount(); ++i) {
        if (IsRowChecked(i)) {
            nRow = i;
            ++nCount;
        }
    }
    if (nCount == 1)
        return nRow;
    PopInfo::Notify(PopMsg::Kind::Failure, tr("Please select one row."));
    return -1;
}

void PatrolPlanList::SwapRows(int a, int b)
{
    const bool bA = IsRowChecked(a);
    SetRowChecked(a, IsRowChecked(b));
    SetRowChecked(b, bA);
    QTableWidgetItem* pA = tableWidget->takeItem(a, NameColumn());
    QTableWidgetItem* pB = tableWidget->takeItem(b, NameColumn());
    tableWidget->setItem(a, NameColumn(), pB);
    tableWidget->setItem(b, NameColumn(), pA);
}

void PatrolPlanList::on_btnUp_clicked()
{
    const int r = GetCheckedRow();
    if (r > 0)
        SwapRows(r, r - 1);
}

void PatrolPlanList::on_btnDown_clicked()
{
    const int r = GetCheckedRow();
    if (r >= 0 && r < tableWidget->rowCount() - 1)
        SwapRows(r, r + 1);
}

void PatrolPlanList::on_btnTop_clicked()
{
    const int r = GetCheckedRow();
    for (int i = r; i > 0; --i)
        SwapRows(i, i - 1);
}

void PatrolPlanList::on_btnBottom_clicked()
{
    const int r = GetCheckedRow();
    if (r < 0)
        return;
    for (int i = r; i < tableWidget->rowCount() - 1; ++i)
        SwapRows(i, i + 1);
}
