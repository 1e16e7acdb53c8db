#include "csubtabwidget.h"

#include "widgets/buttons/csubtabbutton.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStackedLayout>
#include <QStyleOption>
#include <QVBoxLayout>

CSubTabWidget::CSubTabWidget(QWidget* parent)
    : QWidget(parent)
{
    m_pTabBar = new QLabel(this);
    m_pTabBar->setObjectName(QStringLiteral("SubCustomTabBar"));
    m_pTabBarLayout = new QHBoxLayout(m_pTabBar);
    m_pTabBarLayout->setContentsMargins(5, 0, 5, 0);
    m_pTabBarLayout->setSpacing(10);
    m_pTabBarLayout->addStretch();

    m_pPageContainer = new QWidget(this);
    m_pPageLayout = new QStackedLayout(m_pPageContainer);
    m_pPageLayout->setContentsMargins(0, 0, 0, 0);

    auto* pMainLayout = new QVBoxLayout(this);
    pMainLayout->setSpacing(0);
    pMainLayout->setContentsMargins(0, 0, 0, 0);
    pMainLayout->addWidget(m_pTabBar);
    pMainLayout->addWidget(m_pPageContainer);
}

CSubTabWidget::~CSubTabWidget() = default;

void CSubTabWidget::AddTab(const QString& strText, QWidget* pPage)
{
    if (!pPage || m_pPageLayout->indexOf(pPage) >= 0) {
        qWarning() << "CSubTabWidget::AddTab: refused a null page or one already added" << strText;
        return;
    }
    const int nIndex = m_lstTabBtn.size();
    auto* pBtn = new CSubTabButton(this);
    pBtn->setObjectName(QStringLiteral("CustomTabBtn"));
    connect(pBtn, QOverload<int>::of(&CSubTabButton::clicked), this, &CSubTabWidget::on_tabbar_clicked);
    pBtn->SetTabText(strText);
    pBtn->SetIndex(nIndex);
    m_pTabBarLayout->insertWidget(nIndex, pBtn);
    m_lstTabBtn.append(pBtn);
    m_pPageLayout->addWidget(pPage);
    SetCurrentTab(nIndex);
}

void CSubTabWidget::RemoveAllTabs()
{
    for (CSubTabButton* pBtn : qAsConst(m_lstTabBtn)) {
        m_pTabBarLayout->removeWidget(pBtn);
        pBtn->disconnect(this);
        pBtn->hide();
        pBtn->deleteLater();
    }
    m_lstTabBtn.clear();
    while (m_pPageLayout->count() > 0) {
        QWidget* pPage = m_pPageLayout->widget(0);
        m_pPageLayout->removeWidget(pPage);
        pPage->hide();
        pPage->deleteLater();
    }
    m_nCurrentIndex = -1;
}

void CSubTabWidget::SetCurrentTab(int nIndex)
{
    if (nIndex < 0 || nIndex >= m_lstTabBtn.size()) {
        qDebug() << "CSubTabWidget::SetCurrentTab error!!!" << nIndex;
        return;
    }
    m_nCurrentIndex = nIndex;
    m_pTabBar->show();
    for (int i = 0; i < m_lstTabBtn.size(); ++i) {
        CSubTabButton* pBtn = m_lstTabBtn.at(i);
        pBtn->SetIndex(i);
        pBtn->show();
        pBtn->setChecked(i == m_nCurrentIndex);
    }
    m_pPageLayout->setCurrentIndex(m_nCurrentIndex);
}

void CSubTabWidget::SetCurrentWidget(QWidget* pPage)
{
    if (!pPage)
        return;
    const int nIndex = m_pPageLayout->indexOf(pPage);
    if (nIndex >= 0)
        SetCurrentTab(nIndex);
}

int CSubTabWidget::GetCurrentIndex() const
{
    return m_nCurrentIndex;
}

QWidget* CSubTabWidget::GetTabWidget(int nIndex) const
{
    if (nIndex < 0 || nIndex >= m_pPageLayout->count())
        return nullptr;
    return m_pPageLayout->widget(nIndex);
}

int CSubTabWidget::GetTabCount() const
{
    return m_lstTabBtn.size();
}

void CSubTabWidget::on_tabbar_clicked(int nIndex)
{
    if (nIndex < 0 || nIndex >= m_lstTabBtn.size())
        return;
    emit sendTabIndex(nIndex);
    // A receiver may have removed the tabs.
    if (nIndex >= m_lstTabBtn.size())
        return;
    SetCurrentTab(nIndex);
}

void CSubTabWidget::paintEvent(QPaintEvent* /*event*/)
{
    QStyleOption opt;
    opt.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &opt, &painter, this);
}
