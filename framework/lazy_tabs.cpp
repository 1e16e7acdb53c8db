/*
 * Fills a tab widget with pages that are created on demand. Builders are registered first, and
 * each gets a row number that stays valid because rows are only appended. Laying out then gives
 * each shown row a tab holding either its finished page or an empty holder. When a holder's tab
 * becomes current, the holder is matched back to its row and the page takes its place, so row
 * numbers never depend on tab positions.
 */
#include "lazy_tabs.h"

#include "polish_watch.h"

#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>

LazyTabs::LazyTabs(QTabWidget* pTabs) : QObject(pTabs), m_pTabs(pTabs)
{
    connect(m_pTabs, &QTabWidget::currentChanged, this, &LazyTabs::OnCurrentChanged);
}

LazyTabs::~LazyTabs() = default;

int LazyTabs::Add(std::function<QWidget*(QWidget*)> fnBuild)
{
    Row row;
    row.fnBuild = std::move(fnBuild);
    m_vecRows.push_back(std::move(row));
    return int(m_vecRows.size()) - 1;
}

void LazyTabs::Lay(const std::vector<Shown>& vecShown)
{
    ++m_nLayout;
    // clear() and the first addTab() change the current tab; without this flag OnCurrentChanged
    // would build a page in the middle of the layout.
    m_bLaying = true;
    // clear() takes the tabs away but does not delete their widgets, so pages and holders can be
    // added again below.
    m_pTabs->clear();
    std::vector<bool> vecLaid(m_vecRows.size(), false);
    for (const Shown& shown : vecShown) {
        if (shown.nRow < 0 || shown.nRow >= int(m_vecRows.size()))
            continue;
        Row& row = m_vecRows[size_t(shown.nRow)];
        vecLaid[size_t(shown.nRow)] = true;
        if (row.pPage) {
            m_pTabs->addTab(row.pPage, shown.strTitle);
            continue;
        }
        if (!row.pHolder)
            row.pHolder = new QWidget(TabPageParent(m_pTabs));
        m_pTabs->addTab(row.pHolder, shown.strTitle);
    }
    for (size_t i = 0; i < m_vecRows.size(); ++i) {
        if (!vecLaid[i] && m_vecRows[i].pPage)
            m_vecRows[i].pPage->hide();
        if (!vecLaid[i] && m_vecRows[i].pHolder)
            m_vecRows[i].pHolder->hide();
    }
    m_bLaying = false;
    if (m_pTabs->count() == 0)
        return;
    m_pTabs->setCurrentIndex(0);
    const int nRow = RowOfHolder(m_pTabs->widget(0));
    if (nRow >= 0) {
        // The counter is captured by value: if Lay runs again before this fires, the numbers
        // differ and the old first row is not built needlessly.
        QTimer::singleShot(0, this, [this, nRow, nLayout = m_nLayout] {
            if (nLayout == m_nLayout)
                Page(nRow);
        });
    }
}

QWidget* LazyTabs::Built(int nRow) const
{
    if (nRow < 0 || nRow >= int(m_vecRows.size()))
        return nullptr;
    return m_vecRows[size_t(nRow)].pPage;
}

QWidget* LazyTabs::Page(int nRow)
{
    if (nRow < 0 || nRow >= int(m_vecRows.size()))
        return nullptr;
    Row& row = m_vecRows[size_t(nRow)];
    if (row.pPage)
        return row.pPage;
    // Built in the tabs' own stack: not moved (and styled again) by insertTab.
    row.pPage = row.fnBuild(TabPageParent(m_pTabs));
    // It waits hidden until its tab shows it.
    row.pPage->hide();
    // A row outside the current layout gives -1 here; its page is built but stays hidden until a
    // later Lay adds it.
    const int nAt = row.pHolder ? m_pTabs->indexOf(row.pHolder) : -1;
    if (nAt >= 0) {
        // The page takes the placeholder's place; the tab stays current
        // when it was.
        const QSignalBlocker block(m_pTabs);
        const bool bCurrent = m_pTabs->currentIndex() == nAt;
        // Inserted before the holder is removed: with the holder at tab 2, the page becomes tab 2
        // and the holder moves to 3, which is the one removed.
        m_pTabs->insertTab(nAt, row.pPage, m_pTabs->tabText(nAt));
        if (bCurrent)
            m_pTabs->setCurrentIndex(nAt);
        m_pTabs->removeTab(nAt + 1);
    }
    delete row.pHolder;
    row.pHolder = nullptr;
    emit built(nRow);
    return row.pPage;
}

int LazyTabs::RowOfHolder(const QWidget* pWidget) const
{
    for (size_t i = 0; i < m_vecRows.size(); ++i) {
        // Rows without a holder store null, so a null widget would otherwise match the first of
        // them.
        if (pWidget && m_vecRows[i].pHolder == pWidget)
            return int(i);
    }
    return -1;
}

void LazyTabs::OnCurrentChanged(int nIndex)
{
    if (m_bLaying || nIndex < 0)
        return;
    const int nRow = RowOfHolder(m_pTabs->widget(nIndex));
    if (nRow >= 0)
        Page(nRow);
}
