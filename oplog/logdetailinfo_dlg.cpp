/*
 * Builds a small dialog that shows the time, user and description of one log record. The
 * constructor lays out the empty fields, and SetInfo then fills them and can be called again for
 * another record. Nothing flows back from the fields: they are disabled, and the button just
 * closes the dialog.
 */
#include "logdetailinfo_dlg.h"

#include "framework/txt_rc.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

LogDetailInfoDlg::LogDetailInfoDlg(QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("LogDetailInfoDlg"));
    resize(412, 300);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addSpacing(30);
    auto* pGrid = new QGridLayout;
    m_pUserEdit = new QLineEdit(this);
    m_pUserEdit->setObjectName(QStringLiteral("userNameEdit"));
    m_pTimeEdit = new QLineEdit(this);
    m_pTimeEdit->setObjectName(QStringLiteral("logTimeEdit"));
    m_pDetailEdit = new QTextEdit(this);
    m_pDetailEdit->setObjectName(QStringLiteral("detailEdit"));
    // The casts give the braced list one common type, without which the loop could not deduce it.
    for (QWidget* pField : {static_cast<QWidget*>(m_pUserEdit), static_cast<QWidget*>(m_pTimeEdit),
                            static_cast<QWidget*>(m_pDetailEdit)}) {
        pField->setMinimumWidth(250);
        pField->setEnabled(false);
    }
    pGrid->addWidget(new QLabel(tr("Username"), this), 0, 0);
    pGrid->addWidget(m_pUserEdit, 0, 1);
    pGrid->addWidget(new QLabel(tr("Log Time"), this), 1, 0);
    pGrid->addWidget(m_pTimeEdit, 1, 1);
    pGrid->addWidget(new QLabel(tr("Description"), this), 2, 0, Qt::AlignTop);
    pGrid->addWidget(m_pDetailEdit, 2, 1);
    pLayout->addLayout(pGrid);
    auto* pRow = new QHBoxLayout;
    pRow->addStretch();
    auto* pClose = new QPushButton(tr("Close"), this);
    pRow->addWidget(pClose);
    pLayout->addLayout(pRow);
    connect(pClose, &QPushButton::clicked, this, &LogDetailInfoDlg::on_pushButton_clicked);
    pClose->setObjectName(QStringLiteral("btnPublic"));
    // The second name replaces the one given at creation, so a lookup or style rule must use
    // editPublic for both line edits; the text box keeps detailEdit.
    m_pTimeEdit->setObjectName(QStringLiteral("editPublic"));
    m_pUserEdit->setObjectName(QStringLiteral("editPublic"));
    setWindowTitle(tr("Log Details"));
    // Changing the flags hides a visible window, so this belongs here, before the dialog is shown.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    TxtRc::SetDefaultButton(pClose);
}

void LogDetailInfoDlg::SetInfo(QString strTime, QString strUserName, QString strDescription)
{
    m_strTime = strTime;
    m_strUserName = strUserName;
    m_strDescription = strDescription;
    m_pTimeEdit->setText(strTime);
    m_pUserEdit->setText(strUserName);
    // Set as plain text, so markup in a record appears as characters.
    m_pDetailEdit->setPlainText(strDescription);
}

void LogDetailInfoDlg::on_pushButton_clicked()
{
    close();
}
