#include "cpasswordwdt.h"

#include "ui_cpasswordwdt.h"

CPasswordWdt::CPasswordWdt(QWidget* parent)
    : QWidget(parent)
    , m_pUi(new Ui::CPasswordWdt)
{
    m_pUi->setupUi(this);
    m_bFreshEntry = false;
    m_bWholeSelected = false;
    m_pUi->pushButton->hide();
    m_pUi->frame->setObjectName(QStringLiteral("frame_Pwd"));
    m_pUi->lineEdit->setStyleSheet(QStringLiteral("CustomEdit{border:0px;}"));
    // A password field hides what it holds until its owner says otherwise.
    m_pUi->lineEdit->SetInputLimit(4, kMaxLength, 0);

    connect(m_pUi->lineEdit, &QLineEdit::textChanged, this, &CPasswordWdt::slotLineEditTextChanged);
    connect(m_pUi->lineEdit, &QLineEdit::textChanged, this, &CPasswordWdt::textChanged);
    connect(m_pUi->lineEdit, &QLineEdit::selectionChanged, this, &CPasswordWdt::slotLineEditSelectChanged);
    connect(m_pUi->pushButton, &CPswdBtn::sigmouseEvent, this, &CPasswordWdt::slotShowPwd);
}

CPasswordWdt::~CPasswordWdt()
{
    delete m_pUi;
}

QString CPasswordWdt::text() const
{
    return m_pUi->lineEdit->text();
}

void CPasswordWdt::setText(const QString& strText)
{
    m_pUi->lineEdit->setText(strText);
    SetFreshEntry(strText.isEmpty());
}

void CPasswordWdt::SetInputLimit(int kind, int max, int min)
{
    m_pUi->lineEdit->SetInputLimit(kind, max, min);
}

void CPasswordWdt::setFocus()
{
    m_pUi->lineEdit->setFocus();
}

void CPasswordWdt::clear()
{
    m_pUi->lineEdit->clear();
}

void CPasswordWdt::SetFreshEntry(bool bFresh)
{
    const bool bWasFresh = m_bFreshEntry;
    m_bFreshEntry = bFresh;
    SetEyeVisible(bFresh);
    if (bWasFresh && !bFresh) {
        m_bWholeSelected = false;
        m_bWatchSelection = true;
    }
}

void CPasswordWdt::slotLineEditTextChanged(const QString& strText)
{
    if (m_bFreshEntry) {
        SetEyeVisible(!strText.isEmpty());
    } else if (strText.isEmpty()) {
        // The stored password was erased: what comes now is typed afresh.
        m_bFreshEntry = true;
        m_bWatchSelection = false;
    } else if (m_bWholeSelected) {
        // The whole stored password was selected and typed over.
        m_bFreshEntry = true;
        m_bWatchSelection = false;
        SetEyeVisible(true);
    }
}

void CPasswordWdt::slotLineEditSelectChanged()
{
    if (!m_bWatchSelection)
        return;
    const QString strText = m_pUi->lineEdit->text();
    m_bWholeSelected = !strText.isEmpty() && m_pUi->lineEdit->selectedText() == strText;
}

void CPasswordWdt::slotShowPwd(bool bShow)
{
    m_bRevealed = bShow;
    m_pUi->pushButton->SetEyeOpen(bShow);
    m_pUi->lineEdit->SetInputLimit(bShow ? 8 : 4, kMaxLength, 0);
}

void CPasswordWdt::SetEyeVisible(bool bVisible)
{
    m_pUi->pushButton->setVisible(bVisible);
    // A hidden eye never sees its release: hide the password here instead.
    if (!bVisible && m_bRevealed)
        slotShowPwd(false);
}
