#include "recognition/record/recognition_recordpage.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <limits>

RecognitionRecordPage::RecognitionRecordPage(QWidget* parent) : QWidget(parent)
{
}

int RecognitionRecordPage::PagesOf(quint32 total, int nPageSize)
{
    if (nPageSize <= 0)
        return 1;
    const quint64 pages = (quint64(total) + quint64(nPageSize) - 1) / quint64(nPageSize);
    return int(std::clamp<quint64>(pages, 1, quint64(std::numeric_limits<int>::max())));
}

int RecognitionRecordPage::ClampPage(int nPage, int nPageCount)
{
    return std::clamp(nPage, 1, std::max(1, nPageCount));
}

void RecognitionRecordPage::SetPagingBar(QLineEdit* pEdit, QLabel* pCount, QPushButton* pHome, QPushButton* pPrev,
                                         QPushButton* pNext, QPushButton* pLast)
{
    m_pEdit = pEdit;
    m_pCount = pCount;
    m_pHome = pHome;
    m_pPrev = pPrev;
    m_pNext = pNext;
    m_pLast = pLast;
}

int RecognitionRecordPage::EditPage() const
{
    bool bOk = false;
    const int n = m_pEdit->text().toInt(&bOk);
    return bOk ? n : 1;
}

void RecognitionRecordPage::SetEditPage(int nPage)
{
    m_pEdit->setText(QString::number(nPage));
}

void RecognitionRecordPage::UpdatePaging(quint32 total, int nPageSize)
{
    m_nPageCount = PagesOf(total, nPageSize);
    m_pCount->setText(QStringLiteral("/%1").arg(m_nPageCount));
    m_nCurPage = EditPage();
    const bool bMay = MayPage();
    m_pHome->setEnabled(bMay && m_nCurPage != 1);
    m_pPrev->setEnabled(bMay && m_nCurPage != 1);
    m_pNext->setEnabled(bMay && m_nCurPage != m_nPageCount);
    m_pLast->setEnabled(bMay && m_nCurPage != m_nPageCount);
}

void RecognitionRecordPage::on_homeBtn_clicked()
{
    if (MayPage())
        GoToPage(1);
}

void RecognitionRecordPage::on_prevBtn_clicked()
{
    const int nPage = EditPage();
    if (!MayPage() || nPage < 2)
        return;
    GoToPage(ClampPage(nPage - 1, m_nPageCount));
}

void RecognitionRecordPage::on_nextBtn_clicked()
{
    const int nPage = EditPage();
    if (!MayPage() || nPage >= m_nPageCount)
        return;
    GoToPage(nPage + 1);
}

void RecognitionRecordPage::on_lastBtn_clicked()
{
    if (MayPage())
        GoToPage(m_nPageCount);
}

void RecognitionRecordPage::setCurrentPage()
{
    const int nPage = ClampPage(EditPage(), m_nPageCount);
    SetEditPage(nPage);
    if (MayPage() && nPage != m_nCurPage)
        GoToPage(nPage);
}

void RecognitionRecordPage::OnPerPageChanged(int)
{
    if (!MayPage())
        return;
    SetEditPage(1);
    GoToPage(1);
}
