/*
 * Edits the live view action in two modes: a table with one row per channel and its own play time,
 * or one play time for the alarm source's own channel. SetLinkActions fills the widgets from the
 * beans and GetLinkActions builds new beans from them. The mode is applied in slotChangeState,
 * which works from the check box, so code that alters the box itself calls it afterwards.
 */
#include "alarmconfig_linklive.h"

#include "alarmlink_panels.h"

#include "widgets/buttons/customcheck.h"
#include "widgets/inputs/customedit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace {

// A play time box's seconds; an empty box is the row's default.
int playTimeOf(const QString& text)
{
    // The flag tells text that is no number from a real 0: "45" gives 45 and "0" gives 0, while ""
    // takes the play time of a newly built bean.
    bool bOk = false;
    const int n = text.toInt(&bOk);
    return bOk ? n : CLinkLiveBean().m_nPlayTime;
}

} // namespace

AlarmConfigLinkLive::AlarmConfigLinkLive(QWidget* parent)
    : AlarmLinkTab(new LinkLivePanel, {QStringLiteral("√"), tr("Channel"), tr("Play Time(s)")}, parent)
{
    setObjectName(QStringLiteral("AlarmConfigLinkLive"));
    resize(577, 394);
    auto* pRow1 = new QHBoxLayout;
    pRow1->setSpacing(6);
    m_pLinkSrc = new CustomCheck(this);
    m_pLinkSrc->setObjectName(QStringLiteral("enableLinkAlarmSrc"));
    m_pLinkSrc->setText(tr("Link Alarm Source"));
    pRow1->addWidget(m_pLinkSrc);
    pRow1->addStretch(1);
    auto* pRow2 = new QHBoxLayout;
    pRow2->setSpacing(0);
    m_pPlayLabel = new QLabel(tr("Play Time(s) "), this);
    m_pPlayLabel->setObjectName(QStringLiteral("lblPlayTime"));
    m_pLinkTime = new CustomEdit(this);
    m_pLinkTime->setObjectName(QStringLiteral("linktimeEdit"));
    m_pLinkTime->setFixedWidth(100);
    m_pLinkTime->setText(QStringLiteral("30"));
    pRow2->addWidget(m_pPlayLabel);
    pRow2->addWidget(m_pLinkTime);
    pRow2->addStretch(1);
    m_pTopLayout->addLayout(pRow1);
    m_pTopLayout->addLayout(pRow2);
    m_pPlayLabel->hide();
    m_pLinkTime->hide();
    connect(m_pLinkSrc, QOverload<>::of(&CustomCheck::clicked), this, &AlarmConfigLinkLive::slotChangeState);
    m_pLinkTime->SetNumRange(3600, 5, nullptr);
}

qint32 AlarmConfigLinkLive::OtherCount()
{
    // The signal's reference argument serves as a return value: a directly connected slot writes
    // into n before emit returns. With no slot connected the count stays 0.
    qint32 n = 0;
    emit link_live_changed(n);
    return n;
}

void AlarmConfigLinkLive::AddChnRow(int nRow, qint64 lChnId)
{
    FillChannelCells(nRow, lChnId);
    auto* pEdit = new CustomEdit(m_pTable);
    pEdit->SetNumRange(3600, 5, nullptr);
    // A starting value, which SetLinkActions replaces when the bean has a time of its own.
    pEdit->setText(QStringLiteral("30"));
    m_pTable->setCellWidget(nRow, 2, pEdit);
}

void AlarmConfigLinkLive::slotChangeState()
{
    // A checked but disabled box counts as off, so disabling it brings the channel table back.
    const bool bOn = m_pLinkSrc->isChecked() && m_pLinkSrc->isEnabled();
    m_pPlayLabel->setVisible(bOn);
    m_pLinkTime->setVisible(bOn);
    m_pBtnAdd->setVisible(!bOn);
    m_pBtnDel->setVisible(!bOn);
    m_pTableFrame->setVisible(!bOn);
    m_pTree->setVisible(!bOn);
    m_bLinkSrcMode = bOn;
    // Drops a check left on a disabled box, so enabling it later does not return to link mode by
    // itself.
    if (!bOn)
        m_pLinkSrc->setChecked(false);
}

void AlarmConfigLinkLive::SetLinkSrcEnable(bool bEnable)
{
    m_pLinkSrc->setEnabled(bEnable);
    slotChangeState();
}

void AlarmConfigLinkLive::SetLinkActions(const std::list<CLinkLiveBean>& lstLive, const bool& bLinkSrc)
{
    ClearTable();
    m_pLinkSrc->setChecked(bLinkSrc);
    // Has to follow setChecked, because the mode is worked out from the box.
    slotChangeState();
    for (const CLinkLiveBean& oLive : lstLive) {
        // In link mode the first bean alone counts: its time goes to the single box and no row is
        // made.
        if (bLinkSrc) {
            m_pLinkTime->setText(QString::number(oLive.m_nPlayTime));
            break;
        }
        const int nRow = m_pTable->rowCount();
        m_pTable->insertRow(nRow);
        AddChnRow(nRow, oLive.m_lChnId);
        // A time of -1 leaves the 30 that AddChnRow put in the row.
        if (oLive.m_nPlayTime != -1) {
            if (auto* pEdit = qobject_cast<CustomEdit*>(m_pTable->cellWidget(nRow, 2)))
                pEdit->setText(QString::number(oLive.m_nPlayTime));
        }
    }
}

void AlarmConfigLinkLive::GetLinkActions(std::list<CLinkLiveBean>& lstLive, qint64 lSrcChnId, bool& bLinkSrc)
{
    lstLive.clear();
    if (m_bLinkSrcMode) {
        bLinkSrc = true;
        CLinkLiveBean oLive;
        // The table plays no part in this mode, so the channel has to come from the caller.
        oLive.m_lChnId = lSrcChnId;
        oLive.m_nPlayTime = playTimeOf(m_pLinkTime->text());
        m_lLinkPlayTime = oLive.m_nPlayTime;
        lstLive.push_back(oLive);
        return;
    }
    bLinkSrc = false;
    for (int row = 0; row < m_pTable->rowCount(); ++row) {
        if (!m_pTable->item(row, 1))
            continue;
        CLinkLiveBean oLive;
        oLive.m_lChnId = RowId(row);
        if (auto* pEdit = qobject_cast<CustomEdit*>(m_pTable->cellWidget(row, 2)))
            oLive.m_nPlayTime = playTimeOf(pEdit->text());
        lstLive.push_back(oLive);
    }
}
