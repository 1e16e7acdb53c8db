/*
 * Fills the labels of a form made by setupUi; the note owns the form object and deletes it.
 */
#include "cinfornote.h"

#include "ui_cinfornote.h"

CInfornote::CInfornote(QWidget* parent)
    : QFrame(parent)
    , m_pUi(new Ui::CInfornote)
{
    m_pUi->setupUi(this);
    // Must follow setupUi, which gives the widgets names of its own. The three labels share one
    // name, so one style sheet selector matches them all.
    setObjectName(QStringLiteral("InfoBody"));
    m_pUi->lab_AxiX->setObjectName(QStringLiteral("Infolabel"));
    m_pUi->lab_enterdnum->setObjectName(QStringLiteral("Infolabel"));
    m_pUi->lab_leftnum->setObjectName(QStringLiteral("Infolabel"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

CInfornote::~CInfornote()
{
    delete m_pUi;
}

void CInfornote::SetAxisText(const QString& strText)
{
    m_pUi->lab_AxiX->setText(strText);
}

void CInfornote::SetEnterNum(const QString& strNum)
{
    m_pUi->lab_enterdnum->setText(strNum);
    m_pUi->lab_enterdnum->show();
}

void CInfornote::SetLeftNum(const QString& strNum)
{
    m_pUi->lab_leftnum->setText(strNum);
    m_pUi->lab_leftnum->show();
}

// Lasts until the next SetEnterNum or SetLeftNum, which shows its label again.
void CInfornote::SetNumVisible(bool bVisible)
{
    m_pUi->lab_enterdnum->setVisible(bVisible);
    m_pUi->lab_leftnum->setVisible(bVisible);
}
