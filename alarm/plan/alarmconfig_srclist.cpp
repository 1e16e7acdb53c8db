/*
 * Keeps the sources of a plan as numbered entries and shows them in a table that can be filtered
 * by type and keyword. The model works directly on m_lstAlarmSrc, so each change to the list is
 * followed by a Reload. Checks refer to an entry's nNo and not to its row, which lets deletion and
 * the checking order survive shifting rows. Filtering just hides rows in the view: GetAlarmSrcList
 * still returns the hidden ones.
 */
#include "alarmconfig_srclist.h"

#include "plan_notice.h"

#include "alarm/history/alarm_typecombobox.h"
#include "framework/tableviewex.h"
#include "svc/servicemanager.h"
#include "trees/keywordedit.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

AlarmConfigSrcList::AlarmConfigSrcList(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AlarmConfigSrcList"));
    resize(482, 551);
    setMinimumWidth(482);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setSpacing(10);
    pLayout->setContentsMargins(0, 0, 0, 0);
    auto* pRow = new QHBoxLayout;
    pRow->setSpacing(10);
    m_pBtnDel = new QPushButton(this);
    m_pBtnDel->setObjectName(QStringLiteral("btnDel"));
    m_pBtnDel->setFixedSize(24, 24);
    m_pBtnDel->setIconSize(QSize(24, 24));
    m_pBtnDel->setToolTip(tr("Delete"));
    m_pCopyLabel = new QLabel(tr("Copy To"), this);
    m_pCopyLabel->setObjectName(QStringLiteral("label_3"));
    auto* pTypeLabel = new QLabel(tr("Alarm Type"), this);
    m_pTypeCbx = new AlarmTypeComboBox(this);
    m_pTypeCbx->setObjectName(QStringLiteral("oAlarmTypeCbx"));
    m_pTypeCbx->setMinimumWidth(160);
    auto* pKeyLabel = new QLabel(tr("Keywords"), this);
    m_pKeyEdit = new KeywordEdit(this);
    m_pKeyEdit->setObjectName(QStringLiteral("oKeyEdit"));
    m_pKeyEdit->setMinimumWidth(65);
    auto* pSearch = new QPushButton(this);
    pSearch->setObjectName(QStringLiteral("btnSearch"));
    pSearch->setFixedSize(24, 24);
    pSearch->setIconSize(QSize(24, 24));
    pRow->addWidget(m_pBtnDel);
    pRow->addWidget(m_pCopyLabel);
    pRow->addStretch(1);
    pRow->addWidget(pTypeLabel);
    pRow->addWidget(m_pTypeCbx);
    pRow->addWidget(pKeyLabel);
    pRow->addWidget(m_pKeyEdit);
    pRow->addWidget(pSearch);
    pLayout->addLayout(pRow);
    m_pTable = new TableViewEx(this);
    m_pTable->setObjectName(QStringLiteral("oAlarmSrcTable"));
    m_pTable->setFrameShape(QFrame::NoFrame);
    pLayout->addWidget(m_pTable, 1);
    // The slots are found by the names btnDel, btnSearch and oKeyEdit, so this must come before
    // the two buttons are renamed below.
    QMetaObject::connectSlotsByName(this);

    m_pModel = new AlarmSrcModel(m_pTable, &m_lstAlarmSrc);
    m_pTable->setModel(m_pModel);
    m_pTable->setColumnWidth(0, 20);
    m_pTable->setColumnWidth(1, 100);
    m_pTable->setColumnWidth(2, 200);
    m_pBtnDel->setObjectName(QStringLiteral("IconToolBtn_Del"));
    pSearch->setObjectName(QStringLiteral("IconToolBtn_Search"));
    m_pCopyLabel->hide();
    m_pTypeCbx->SetShowAll(true);
    connect(m_pTable, &QAbstractItemView::clicked, this, &AlarmConfigSrcList::OnClickTable);
    connect(m_pTable->horizontalHeader(), &QHeaderView::sectionPressed, this,
            &AlarmConfigSrcList::onTableViewHeaderClicked);
}

AlarmConfigSrcList::~AlarmConfigSrcList()
{
    // The table is destroyed after this body, with the other child widgets, so it is detached
    // before its model is deleted.
    m_pTable->setModel(nullptr);
    delete m_pModel;
}

void AlarmConfigSrcList::SetListMode(bool bCheckable, bool bCopyTo)
{
    m_pTable->setColumnHidden(0, !bCheckable);
    m_pBtnDel->setVisible(bCheckable && !bCopyTo);
    m_pCopyLabel->setVisible(bCheckable && bCopyTo);
    // Kept as a separate flag because isVisible() of the button is also false while the page
    // itself is not shown.
    m_bDelHidden = !(bCheckable && !bCopyTo);
}

// Replaces the list and numbers the entries from 0.
void AlarmConfigSrcList::SetAlarmSrcList(const QList<CAlarmSrcBean>& lstSrc)
{
    m_lstAlarmSrc.clear();
    int nNo = 0;
    for (const CAlarmSrcBean& oSrc : lstSrc)
        m_lstAlarmSrc.append(CAlarmSrcItem{nNo++, oSrc});
    m_pModel->Reload();
    // The numbers start again at 0, so an old check would otherwise point at a different source.
    m_pModel->Checked().clear();
    // Without the Delete button the list serves to choose a source, so the first one is checked,
    // selected and announced as if clicked.
    if (m_bDelHidden && !m_lstAlarmSrc.isEmpty()) {
        m_pModel->Checked().append(m_lstAlarmSrc.first().nNo);
        m_pTable->selectRow(0);
        // The signal passes a non-const reference, so it gets a local copy that a receiver can
        // change without altering the list.
        CAlarmSrcBean oFirst = m_lstAlarmSrc.first().oSrc;
        emit click_alarm_src(oFirst);
    }
}

void AlarmConfigSrcList::AddAlarmSrcList(const QList<CAlarmSrcBean>& lstSrc)
{
    if (lstSrc.isEmpty())
        return;
    // New entries continue after the highest number in use, so no two share one: with 0, 1 and 4
    // listed the next gets 5. In an empty list the first gets 1.
    int nTop = 0;
    for (const CAlarmSrcItem& oItem : m_lstAlarmSrc)
        nTop = qMax(nTop, oItem.nNo);
    for (const CAlarmSrcBean& oSrc : lstSrc) {
        const bool bListed = std::any_of(m_lstAlarmSrc.begin(), m_lstAlarmSrc.end(),
                                         [&](const CAlarmSrcItem& o) { return o.oSrc == oSrc; });
        if (!bListed)
            m_lstAlarmSrc.append(CAlarmSrcItem{++nTop, oSrc});
    }
    m_pModel->Reload();
}

void AlarmConfigSrcList::GetAlarmSrcList(QList<CAlarmSrcBean>& lstSrc) const
{
    lstSrc.clear();
    for (const CAlarmSrcItem& oItem : m_lstAlarmSrc)
        lstSrc.append(oItem.oSrc);
}

void AlarmConfigSrcList::GetCheckedItems(QList<CAlarmSrcItem>& lstSel) const
{
    lstSel.clear();
    // The outer loop runs over the checks to keep the checking order; a number without an entry is
    // skipped.
    for (int nNo : m_pModel->Checked()) {
        for (const CAlarmSrcItem& oItem : m_lstAlarmSrc) {
            if (oItem.nNo == nNo) {
                lstSel.append(oItem);
                break;
            }
        }
    }
}

void AlarmConfigSrcList::on_btnSearch_clicked()
{
    // 1202 means no type filter, values from 1203 up are groups whose types the service lists, and
    // lower values are a single alarm type. An empty lstType lets each row pass.
    const qint64 v = m_pTypeCbx->currentData(Qt::UserRole).toLongLong();
    std::list<qint64> lstType;
    if (v >= 1203)
        CServiceManager::GetInstance()->GetAlarmType(static_cast<int>(v), lstType);
    else if (v != 1202 && m_pTypeCbx->currentIndex() >= 0)
        lstType.push_back(v);
    const QString strKey = m_pKeyEdit->text();
    for (int row = 0; row < m_lstAlarmSrc.size(); ++row) {
        bool bShow = lstType.empty()
                     || std::find(lstType.begin(), lstType.end(), qint64(m_lstAlarmSrc.at(row).oSrc.nAlarmType))
                            != lstType.end();
        if (bShow && !strKey.isEmpty()) {
            bShow = false;
            // The keyword is compared with the displayed text of the first four columns, without
            // regard to case; one match is enough.
            for (int col = 0; col < 4 && !bShow; ++col)
                bShow = m_pModel->index(row, col).data().toString().contains(strKey, Qt::CaseInsensitive);
        }
        m_pTable->setRowHidden(row, !bShow);
    }
    // A checked row may now be hidden, and Delete goes by the checks and not by what is visible.
    m_pModel->Checked().clear();
    m_pTable->viewport()->update();
}

void AlarmConfigSrcList::on_oKeyEdit_returnPressed()
{
    on_btnSearch_clicked();
}

void AlarmConfigSrcList::OnClickTable(QModelIndex index)
{
    if (!index.isValid() || index.row() >= m_lstAlarmSrc.size())
        return;
    CAlarmSrcBean oSrc = m_lstAlarmSrc.at(index.row()).oSrc;
    emit click_alarm_src(oSrc);
}

void AlarmConfigSrcList::on_btnDel_clicked()
{
    if (m_pModel->Checked().isEmpty()) {
        PlanNotice::Warn(tr("Please select at least one item."));
        return;
    }
    for (int nNo : m_pModel->Checked()) {
        // Each entry is looked up again by number because a removal shifts the rows: after row 0
        // goes, the entry of row 2 is in row 1 but keeps its number.
        for (int i = 0; i < m_lstAlarmSrc.size(); ++i) {
            if (m_lstAlarmSrc.at(i).nNo == nNo) {
                m_lstAlarmSrc.removeAt(i);
                break;
            }
        }
    }
    m_pModel->Checked().clear();
    m_pModel->Reload();
    // The rows have moved, so the filter is applied again to hide the right ones.
    on_btnSearch_clicked();
}

void AlarmConfigSrcList::onTableViewHeaderClicked(int column)
{
    if (column == 0)
        m_pModel->ToggleCheckAll();
}
