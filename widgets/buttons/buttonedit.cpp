/*
 * Lays a help button over the right end of the edit and ties it to a separate tip window that is
 * created once and then shown or closed by clicks. The shown flag and the window's real visibility
 * together decide what a click does, and closing the tip by its title bar resets the flag through
 * the rejected signal.
 */
#include "buttonedit.h"

#include "framework/dialogex.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

ButtonEdit::ButtonEdit(QWidget* parent)
    : CustomEdit(parent)
{
    m_pHelpBtn = new QToolButton(this);
    m_pHelpBtn->setObjectName(QStringLiteral("HelpBtn"));
    m_pHelpBtn->setCursor(Qt::PointingHandCursor);
    auto* pLayout = new QHBoxLayout(this);
    pLayout->addStretch();
    pLayout->addWidget(m_pHelpBtn);
    pLayout->setAlignment(Qt::AlignRight);
    pLayout->setContentsMargins(0, 0, 5, 0);
    connect(m_pHelpBtn, &QToolButton::clicked, this, &ButtonEdit::on_btnInfo_clicked);

    // The tip has no parent: it floats above whatever window the edit is in.
    m_pTipWidget = new DialogEx(nullptr);
    m_pTipWidget->setWindowTitle(tr("Prompt message"));
    m_pTextEdit = new QTextEdit(m_pTipWidget);
    m_pTextEdit->setWordWrapMode(QTextOption::WrapAnywhere);
    auto* pGrid = new QGridLayout();
    pGrid->setContentsMargins(0, 0, 0, 0);
    pGrid->addWidget(m_pTextEdit, 0, 0);
    auto* pTipLayout = new QVBoxLayout(m_pTipWidget);
    pTipLayout->setContentsMargins(0, DialogEx::kTitleHeight, 0, 0); // below the title bar
    pTipLayout->addLayout(pGrid);
    m_pTipWidget->setContentsMargins(0, 0, 0, 0);
    m_pTipWidget->setWindowModality(Qt::WindowModal);
    m_pTipWidget->setWindowFlags(
        (m_pTipWidget->windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)) | Qt::Tool
        | Qt::WindowStaysOnTopHint);
    // Closed through its own title bar: the next click opens it again.
    connect(m_pTipWidget, &QDialog::rejected, this, &ButtonEdit::on_tipWidght_colse);
}

ButtonEdit::~ButtonEdit()
{
    m_pTipWidget->close();
    // Without a parent the tip is not deleted along with the edit, so it is done here. The text
    // edit must go first: deleting the tip would delete it as a child and leave this pointer
    // dangling.
    delete m_pTextEdit;
    delete m_pTipWidget;
}

void ButtonEdit::SetHelpText(QString strText)
{
    m_strHelpText = strText;
}

void ButtonEdit::SetText(QString strText)
{
    setText(strText);
}

void ButtonEdit::on_btnInfo_clicked()
{
    // Refilled on every click, so a help text set while the tip is open does not appear in it
    // straight away.
    m_pTextEdit->clear();
    m_pTextEdit->append(m_strHelpText);
    m_pTextEdit->append(QStringLiteral("\r\n"));
    m_pTextEdit->setReadOnly(true);
    // Both must hold to close: if the tip was hidden some other way and the flag is still true,
    // the click shows it again.
    if (m_bShown && m_pTipWidget->isVisible()) {
        m_pTipWidget->close();
        m_bShown = false;
    } else {
        m_pTipWidget->show();
        m_pTipWidget->raise();
        m_bShown = true;
    }
}

void ButtonEdit::on_tipWidght_colse()
{
    m_pTipWidget->close();
    m_bShown = false;
}
