/*
 * Builds a 20 pixel high black strip with a centred label and three 16 x 16 buttons in one row,
 * and hands these children to the owner, which connects them and decides what shows.
 */
#include "wall_paneledstatus.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

WallPaneLedStatus::WallPaneLedStatus(QWidget* parent)
    : QWidget(parent)
{
    setFixedHeight(20);
    setMinimumWidth(0);
    setMaximumWidth(16777215);
    QGridLayout* pGrid = new QGridLayout(this);
    pGrid->setContentsMargins(0, 0, 0, 0);
    // The frame carries the background and the row; the outer grid merely stretches it over the
    // strip's width.
    m_pFrame = new QFrame(this);
    m_pFrame->setObjectName(QStringLiteral("frame"));
    m_pFrame->setFixedHeight(20);
    m_pFrame->setStyleSheet(QStringLiteral("background-color: rgb(0, 0, 0);"));
    pGrid->addWidget(m_pFrame, 0, 0);
    QHBoxLayout* pRow = new QHBoxLayout(m_pFrame);
    pRow->setSpacing(2);
    pRow->setContentsMargins(0, 0, 0, 0);
    m_pLabelArea = new QLabel(m_pFrame);
    m_pLabelArea->setAlignment(Qt::AlignCenter);
    m_pBtnDisable = new QPushButton(m_pFrame);
    m_pBtnEdit = new QPushButton(m_pFrame);
    m_pBtnClose = new QPushButton(m_pFrame);
    for (QPushButton* pBtn : {m_pBtnDisable, m_pBtnEdit, m_pBtnClose}) {
        pBtn->setFixedSize(16, 16);
        // Without a focus policy, a click on a button leaves the keyboard focus where it was.
        pBtn->setFocusPolicy(Qt::NoFocus);
    }
    pRow->addWidget(m_pLabelArea);
    pRow->addWidget(m_pBtnDisable);
    pRow->addWidget(m_pBtnEdit);
    pRow->addWidget(m_pBtnClose);

    m_pBtnDisable->setObjectName(QStringLiteral("DisableIcon"));
    m_pBtnClose->setObjectName(QStringLiteral("CloseBtn3"));
    m_pBtnEdit->setObjectName(QStringLiteral("EditIcon"));
    m_pLabelArea->setObjectName(QStringLiteral("labelWndNo"));
    // The toggle has no tool tip until SetEnableState is called.
    m_pBtnDisable->setCheckable(true);
    m_pBtnEdit->setToolTip(tr("Edit"));
    m_pBtnClose->setToolTip(tr("Close"));
}

// Changes the tool tip alone; the button's checked state is left to the caller.
void WallPaneLedStatus::SetEnableState(bool bEnabled)
{
    m_pBtnDisable->setToolTip(bEnabled ? tr("Disable") : tr("Enable"));
}
