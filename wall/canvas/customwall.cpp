/*
 * Fills two number fields with the current split, keeps OK from closing the dialog while one of
 * them is empty, and hands the texts over as integers.
 */
#include "customwall.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_rc.h"

#include "ui_customwall.h"

CustomWall::CustomWall(int nRows, int nCols, int nMaxRows, int nMaxCols, QWidget* parent)
    : DialogEx(parent)
    , m_pUi(new Ui::CustomWall)
{
    m_pUi->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The limit is raised to at least 1 before the cast: 0 would put the maximum below the
    // minimum, and -1 would become a huge unsigned number.
    m_pUi->oRow->SetNumRange(static_cast<quint64>(qMax(1, nMaxRows)), 1, nullptr);
    m_pUi->oCol->SetNumRange(static_cast<quint64>(qMax(1, nMaxCols)), 1, nullptr);
    m_pUi->btnOk->setText(tr("OK"));
    TxtRc::SetDefaultButton(m_pUi->btnOk);
    m_pUi->oCol->setText(QString::number(nCols));
    m_pUi->oRow->setText(QString::number(nRows));
}

CustomWall::~CustomWall()
{
    delete m_pUi;
}

void CustomWall::GetValues(int* pRows, int* pCols)
{
    if (pRows)
        *pRows = m_pUi->oRow->text().toInt(nullptr, 10);
    if (pCols)
        *pCols = m_pUi->oCol->text().toInt(nullptr, 10);
}

void CustomWall::on_btnOk_clicked()
{
    // An empty field would reach the caller as 0 through GetValues, so the dialog stays open
    // instead.
    if (m_pUi->oRow->text().isEmpty() || m_pUi->oCol->text().isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, tr("The row or column cannot be empty."), QString(), -1, QString()));
        return;
    }
    accept();
}

void CustomWall::on_btnCancel_clicked()
{
    reject();
}
