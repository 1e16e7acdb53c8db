#include "recognition/page/recognition_tabpage.h"

#include "framework/user_rights.h"
#include "svc/servicemanager.h"

#include <QCoreApplication>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>


RecognitionTabPage::RecognitionTabPage(QWidget* parent) : PageForm(parent)
{
    m_pLayout = new QVBoxLayout(this);
    m_pLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_pTabWidget = new QTabWidget(this);
    m_pTabWidget->setObjectName(QStringLiteral("tabWidget"));
    m_pLayout->addWidget(m_pTabWidget);
    connect(m_pTabWidget, &QTabWidget::currentChanged, this, &RecognitionTabPage::OnCurrentChanged);
}

RecognitionTabPage::~RecognitionTabPage()
{
    // A page leaving the tab widget selects the next tab: nothing is built
    // for it now (the subclass that builds is gone already).
    disconnect(m_pTabWidget, nullptr, this, nullptr);
    // The pages go before the tab widget that parents them.
    for (Row& row : m_vecRows) {
        delete row.pPage;
        row.pPage = nullptr;
    }
}

void RecognitionTabPage::SetTabs(std::vector<Tab> vecTabs)
{
    m_vecRows.clear();
    m_vecRows.reserve(vecTabs.size());
    for (Tab& tab : vecTabs) {
        Row row;
        row.tab = std::move(tab);
        m_vecRows.push_back(std::move(row));
    }
}

void RecognitionTabPage::InitPage()
{
    ++m_nLayout;
    m_bLaying = true;
    while (m_pTabWidget->count() > 0)
        m_pTabWidget->removeTab(0);
    const char* pszContext = metaObject()->className();
    for (Row& row : m_vecRows) {
        row.bResetDue = false;
        if (!UserRights::Holds(row.tab.eRight)) {
            // A refused tab keeps nothing of the previous user, and nothing
            // runs behind it.
            if (row.pPage) {
                row.pPage->hide();
                if (row.tab.fnHidden)
                    row.tab.fnHidden(row.pPage);
            }
            continue;
        }
        const QString strTitle = QCoreApplication::translate(pszContext, row.tab.pszTitle);
        if (row.pPage) {
            delete row.pHolder;
            row.pHolder = nullptr;
            row.pPage->show();
            row.tab.fnReset(row.pPage);
            m_pTabWidget->addTab(row.pPage, strTitle);
            continue;
        }
        if (!row.pHolder)
            row.pHolder = new QWidget(m_pTabWidget);
        m_pTabWidget->addTab(row.pHolder, strTitle);
    }
    m_bLaying = false;
    if (m_pTabWidget->count() == 0)
        return;
    m_pTabWidget->setCurrentIndex(0);
    // The page shows at once; the first tab's page follows in three turns
    // of the event loop (built, put in place, reset), each short. Asked for
    // or selected before, it is finished there and then.
    const int nRow = RowOfHolder(m_pTabWidget->widget(0));
    if (nRow >= 0)
        QTimer::singleShot(0, this, [this, nRow, nLayout = m_nLayout] { FollowFirst(nRow, nLayout, 0); });
}

void RecognitionTabPage::FollowFirst(int nRow, int nLayout, int nStep)
{
    if (nLayout != m_nLayout)
        return;
    Row& row = m_vecRows[size_t(nRow)];
    switch (nStep) {
    case 0:
        Build(row);
        break;
    case 1:
        Place(row);
        break;
    default:
        FinishReset(row);
        return;
    }
    QTimer::singleShot(0, this, [this, nRow, nLayout, nStep] { FollowFirst(nRow, nLayout, nStep + 1); });
}

void RecognitionTabPage::OnPageClose()
{
    for (Row& row : m_vecRows) {
        if (row.pPage && row.tab.fnClose)
            row.tab.fnClose(row.pPage);
    }
}

QWidget* RecognitionTabPage::BuiltPage(int nRow) const
{
    if (nRow < 0 || nRow >= int(m_vecRows.size()))
        return nullptr;
    return m_vecRows[size_t(nRow)].pPage;
}

QWidget* RecognitionTabPage::Page(int nRow)
{
    if (nRow < 0 || nRow >= int(m_vecRows.size()))
        return nullptr;
    Row& row = m_vecRows[size_t(nRow)];
    Build(row);
    Place(row);
    FinishReset(row);
    return row.pPage;
}

void RecognitionTabPage::Build(Row& row)
{
    if (row.pPage)
        return;
    // Built under a window never shown, as it would be before the page
    // shows: no native window (a video pane's) is made before the page
    // takes its place in the tab widget.
    if (!m_pNursery)
        m_pNursery.reset(new QWidget);
    row.pPage = row.tab.fnBuild(m_pNursery.get());
    row.pPage->setParent(m_pTabWidget);
    // It waits hidden until its tab is granted and shown.
    row.pPage->hide();
}

void RecognitionTabPage::Place(Row& row)
{
    const int nAt = row.pHolder ? m_pTabWidget->indexOf(row.pHolder) : -1;
    if (!row.pPage || nAt < 0)
        return;
    {
        // The page takes the placeholder's place; the tab stays current
        // when it was, and no other page is shown in between.
        const QSignalBlocker block(m_pTabWidget);
        const bool bCurrent = m_pTabWidget->currentIndex() == nAt;
        m_pTabWidget->insertTab(nAt, row.pPage, m_pTabWidget->tabText(nAt));
        if (bCurrent)
            m_pTabWidget->setCurrentIndex(nAt);
        m_pTabWidget->removeTab(nAt + 1);
    }
    delete row.pHolder;
    row.pHolder = nullptr;
    row.bResetDue = true;
}

void RecognitionTabPage::FinishReset(Row& row)
{
    if (!row.bResetDue)
        return;
    row.bResetDue = false;
    row.tab.fnReset(row.pPage);
}

int RecognitionTabPage::RowOfHolder(const QWidget* pWidget) const
{
    for (size_t i = 0; i < m_vecRows.size(); ++i) {
        if (pWidget && m_vecRows[i].pHolder == pWidget)
            return int(i);
    }
    return -1;
}

void RecognitionTabPage::OnCurrentChanged(int nIndex)
{
    if (m_bLaying || nIndex < 0)
        return;
    const int nRow = RowOfHolder(m_pTabWidget->widget(nIndex));
    if (nRow >= 0)
        Page(nRow);
}
