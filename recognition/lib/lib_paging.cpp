/*
 * Keeps the page edit, the page count and the four buttons in step. Attach must come first, as the
 * other methods use its pointers unchecked. Step and ClampEdit only rewrite the edit; the page
 * counts as shown once Update has read it back.
 */
#include "recognition/lib/lib_paging.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

void LibPaging::Attach(QLineEdit* pEdit, QLabel* pPages, QPushButton* pFirst, QPushButton* pPrev,
                       QPushButton* pNext, QPushButton* pLast)
{
    m_pEdit = pEdit;
    m_pPages = pPages;
    m_pButtons[kFirst] = pFirst;
    m_pButtons[kPrev] = pPrev;
    m_pButtons[kNext] = pNext;
    m_pButtons[kLast] = pLast;
}

int LibPaging::EditPage() const
{
    // Text that is no number gives 0, which ClampEdit raises to 1.
    return m_pEdit->text().toInt();
}

void LibPaging::Reset()
{
    m_nCurPage = 1;
    m_nPageCount = 1;
    m_pEdit->setText(QStringLiteral("1"));
    m_pPages->setText(QStringLiteral("/1"));
}

void LibPaging::Update(int nTotal, int nPageSize)
{
    // Rounds up: 41 members at 20 a page give (41 + 19) / 20 = 3. No members give 0, raised to 1
    // below.
    m_nPageCount = (nTotal + nPageSize - 1) / nPageSize;
    if (m_nPageCount <= 0)
        m_nPageCount = 1;
    m_pPages->setText(QStringLiteral("/%1").arg(m_nPageCount));
    m_nCurPage = EditPage();
    m_pButtons[kFirst]->setEnabled(m_nCurPage != 1);
    m_pButtons[kPrev]->setEnabled(m_nCurPage != 1);
    m_pButtons[kNext]->setEnabled(m_nCurPage != m_nPageCount);
    m_pButtons[kLast]->setEnabled(m_nCurPage != m_nPageCount);
}

bool LibPaging::Step(Nav nav)
{
    const int nPage = EditPage();
    int nTo = 1;
    switch (nav) {
    case kFirst:
        nTo = 1;
        break;
    case kPrev:
        if (nPage <= 1)
            return false;
        nTo = nPage - 1;
        break;
    // The limit is the count from the last Update or Reset.
    case kNext:
        if (nPage >= m_nPageCount)
            return false;
        nTo = nPage + 1;
        break;
    case kLast:
        nTo = m_nPageCount;
        break;
    }
    m_pEdit->setText(QString::number(nTo));
    return true;
}

bool LibPaging::ClampEdit()
{
    const int nPage = qBound(1, EditPage(), m_nPageCount);
    m_pEdit->setText(QString::number(nPage));
    return nPage != m_nCurPage;
}

void LibPaging::ShowCurrent()
{
    m_pEdit->setText(QString::number(m_nCurPage));
}
