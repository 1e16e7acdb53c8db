#include "polish_watch.h"

#include <QApplication>
#include <QEvent>
#include <QDynamicPropertyChangeEvent>
#include <QStyle>

PolishWatch::PolishWatch()
{
    qApp->installEventFilter(this);
}

PolishWatch::~PolishWatch()
{
    qApp->removeEventFilter(this);
}

QString PolishWatch::NamesUp(const QWidget* pWidget)
{
    QString str;
    for (const QWidget* w = pWidget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        str += w->objectName();
        str += QLatin1Char('/');
    }
    return str;
}

bool PolishWatch::IsNoted(const QWidget* pWidget) const
{
    auto it = m_hashIndex.constFind(pWidget);
    return it != m_hashIndex.constEnd() && m_vecPolished[*it].pWidget == pWidget;
}

void PolishWatch::Note(QWidget* pWidget)
{
    Polished* pEntry = nullptr;
    if (IsNoted(pWidget)) {
        pEntry = &m_vecPolished[m_hashIndex.value(pWidget)];
    } else {
        // A new widget (or a new one at a freed address).
        m_hashIndex.insert(pWidget, m_vecPolished.size());
        m_vecPolished.push_back(Polished{pWidget, QString(), 0});
        pEntry = &m_vecPolished.back();
    }
    pEntry->strNames = NamesUp(pWidget);
    pEntry->nSeq = ++m_nSeq;
}

bool PolishWatch::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    switch (pEvent->type()) {
    case QEvent::Polish:
        if (pWatched->isWidgetType())
            Note(static_cast<QWidget*>(pWatched));
        break;
    case QEvent::StyleChange:
        // Polished again by the style (a new parent, a sheet of its own),
        // when it was polished before.
        if (pWatched->isWidgetType() && IsNoted(static_cast<QWidget*>(pWatched)))
            Note(static_cast<QWidget*>(pWatched));
        break;
    case QEvent::DynamicPropertyChange:
        // Qt's own ("_q_...") are set by the polish itself.
        if (pWatched->isWidgetType()
            && !static_cast<QDynamicPropertyChangeEvent*>(pEvent)->propertyName().startsWith("_q_"))
            m_hashPropertySeq.insert(static_cast<QWidget*>(pWatched), ++m_nSeq);
        break;
    default:
        break;
    }
    return false;
}

bool PolishWatch::IsStale(const Polished& oEntry) const
{
    const QWidget* pWidget = oEntry.pWidget.data();
    if (NamesUp(pWidget) != oEntry.strNames)
        return true;
    for (const QWidget* w = pWidget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        auto it = m_hashPropertySeq.constFind(w);
        if (it != m_hashPropertySeq.constEnd() && *it > oEntry.nSeq)
            return true;
    }
    return false;
}

int PolishWatch::Repolish(QWidget* pRoot)
{
    if (!pRoot)
        return 0;
    // In the order they were polished: a parent before its children.
    std::vector<QWidget*> vecStale;
    for (const Polished& oEntry : m_vecPolished) {
        QWidget* pWidget = oEntry.pWidget.data();
        if (pWidget && (pWidget == pRoot || pRoot->isAncestorOf(pWidget)) && IsStale(oEntry))
            vecStale.push_back(pWidget);
    }
    for (QWidget* pWidget : vecStale) {
        QStyle* pStyle = pWidget->style();
        pStyle->unpolish(pWidget);
        pStyle->polish(pWidget);
    }
    // Every widget hears of its style, as on a move into a parent: sizes
    // taken from the style while it was built (a header's sections, a
    // frame's margins) follow the fonts and rules it has now. Parents first.
    QWidgetList lstAll{pRoot};
    lstAll += pRoot->findChildren<QWidget*>();
    for (QWidget* pWidget : qAsConst(lstAll)) {
        QEvent oChange(QEvent::StyleChange);
        QCoreApplication::sendEvent(pWidget, &oChange);
    }
    return int(vecStale.size());
}
