#include "polish_watch.h"

#include <QApplication>
#include <QEvent>
#include <QDynamicPropertyChangeEvent>
#include <QSet>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>

#include <vector>

PolishWatch::PolishWatch()
{
    qApp->installEventFilter(this);
}

PolishWatch::~PolishWatch()
{
    qApp->removeEventFilter(this);
}

QStringList PolishWatch::NamesUp(const QWidget* pWidget)
{
    QStringList lst;
    for (const QWidget* w = pWidget; w; w = w->isWindow() ? nullptr : w->parentWidget())
        lst << w->objectName();
    return lst;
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
        m_vecPolished.push_back(Polished{pWidget, QStringList(), 0});
        pEntry = &m_vecPolished.back();
    }
    pEntry->lstNames = NamesUp(pWidget);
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
        {
            PropertyChange& oChange = m_hashPropertySeq[static_cast<QWidget*>(pWatched)];
            oChange.nSeq = ++m_nSeq;
            oChange.setNames.insert(static_cast<QDynamicPropertyChangeEvent*>(pEvent)->propertyName());
        }
        break;
    default:
        break;
    }
    return false;
}

// The object names a style sheet's selectors pick: on the widget a rule is
// for, and on the widgets above it ("#a QPushButton#b": b, a).
struct PolishWatch::SheetNames
{
    QSet<QString> setOwn;
    QSet<QString> setAbove;
    bool bAll = false; // selects on the name otherwise ([objectName~=...])
    // The properties tested on the widgets above the one a rule is for
    // ("QFrame[a=\"1\"] QLabel": a); bPropsAbove: one not read.
    QSet<QByteArray> setPropsAbove;
    bool bPropsAbove = false;
};

namespace {

using SheetNames = PolishWatch::SheetNames;

bool IsNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('-');
}

// The names in one compound selector ("QPushButton#a", "[objectName=\"a\"]").
// The properties an upper compound selector tests ("[a=\"1\"]", "[b]").
void AddProperties(const QString& strCompound, SheetNames& oNames)
{
    for (int i = strCompound.indexOf(QLatin1Char('[')); i >= 0; i = strCompound.indexOf(QLatin1Char('['), i + 1)) {
        int j = i + 1;
        while (j < strCompound.size() && IsNameChar(strCompound.at(j)))
            ++j;
        if (j == i + 1) {
            oNames.bPropsAbove = true;
            continue;
        }
        oNames.setPropsAbove.insert(strCompound.mid(i + 1, j - i - 1).toLatin1());
    }
}

void AddNames(const QString& strCompound, QSet<QString>& setNames, bool& bAll)
{
    for (int i = strCompound.indexOf(QLatin1Char('#')); i >= 0; i = strCompound.indexOf(QLatin1Char('#'), i + 1)) {
        int j = i + 1;
        while (j < strCompound.size() && IsNameChar(strCompound.at(j)))
            ++j;
        setNames.insert(strCompound.mid(i + 1, j - i - 1));
    }
    const QLatin1String strAttr("objectName");
    for (int i = strCompound.indexOf(strAttr); i >= 0; i = strCompound.indexOf(strAttr, i + 1)) {
        int j = i + strAttr.size();
        if (strCompound.midRef(j, 2) != QLatin1String("=\"")) {
            bAll = true; // another test of the name than equality
            continue;
        }
        j += 2;
        const int nEnd = strCompound.indexOf(QLatin1Char('"'), j);
        if (nEnd < 0) {
            bAll = true;
            continue;
        }
        setNames.insert(strCompound.mid(j, nEnd - j));
    }
}

SheetNames ReadNames(const QString& strSheet)
{
    SheetNames oNames;
    QString strText = strSheet;
    for (int i = strText.indexOf(QLatin1String("/*")); i >= 0; i = strText.indexOf(QLatin1String("/*"), i)) {
        const int j = strText.indexOf(QLatin1String("*/"), i + 2);
        strText.remove(i, j < 0 ? strText.size() - i : j + 2 - i);
    }
    // A sheet set on a widget may be a block's body alone: no selectors.
    int nFrom = 0;
    for (int nOpen = strText.indexOf(QLatin1Char('{')); nOpen >= 0; nOpen = strText.indexOf(QLatin1Char('{'), nFrom)) {
        const QString strSelectors = strText.mid(nFrom, nOpen - nFrom);
        const int nClose = strText.indexOf(QLatin1Char('}'), nOpen);
        nFrom = nClose < 0 ? strText.size() : nClose + 1;
        for (QString strSelector : strSelectors.split(QLatin1Char(','))) {
            strSelector.replace(QLatin1Char('>'), QLatin1Char(' '));
            const QStringList lstParts = strSelector.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
            for (int n = 0; n < lstParts.size(); ++n) {
                const bool bOwn = n + 1 == lstParts.size();
                AddNames(lstParts.at(n), bOwn ? oNames.setOwn : oNames.setAbove, oNames.bAll);
                if (!bOwn)
                    AddProperties(lstParts.at(n), oNames);
            }
        }
        if (nClose < 0)
            break;
    }
    return oNames;
}

const SheetNames& NamesOf(const QString& strSheet)
{
    static QHash<QString, SheetNames> s_hashRead;
    auto it = s_hashRead.find(strSheet);
    if (it == s_hashRead.end())
        it = s_hashRead.insert(strSheet, ReadNames(strSheet));
    return *it;
}

} // namespace

bool PolishWatch::IsStale(const Polished& oEntry, const SheetNames& oAppNames) const
{
    const QWidget* pWidget = oEntry.pWidget.data();
    const QStringList lstNow = NamesUp(pWidget);
    if (lstNow.size() != oEntry.lstNames.size())
        return true;
    if (lstNow != oEntry.lstNames) {
        // A changed name counts when a sheet that reaches the widget picks
        // it (or the name it had) at its place.
        std::vector<const SheetNames*> vecSheets{&oAppNames};
        for (const QWidget* w = pWidget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
            if (!w->styleSheet().isEmpty())
                vecSheets.push_back(&NamesOf(w->styleSheet()));
        }
        for (int i = 0; i < lstNow.size(); ++i) {
            if (lstNow.at(i) == oEntry.lstNames.at(i))
                continue;
            for (const SheetNames* pNames : vecSheets) {
                const QSet<QString>& setPicked = i == 0 ? pNames->setOwn : pNames->setAbove;
                if (pNames->bAll || setPicked.contains(lstNow.at(i)) || setPicked.contains(oEntry.lstNames.at(i)))
                    return true;
            }
        }
    }
    // A property set on the widget itself since its polish counts; one set
    // on a widget above it when a sheet that reaches it tests that property
    // above the widget a rule is for.
    std::vector<const SheetNames*> vecSheets{&oAppNames};
    for (const QWidget* w = pWidget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        if (!w->styleSheet().isEmpty())
            vecSheets.push_back(&NamesOf(w->styleSheet()));
    }
    for (const QWidget* w = pWidget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        auto it = m_hashPropertySeq.constFind(w);
        if (it == m_hashPropertySeq.constEnd() || it->nSeq <= oEntry.nSeq)
            continue;
        if (w == pWidget)
            return true;
        for (const SheetNames* pNames : vecSheets) {
            if (pNames->bPropsAbove || pNames->setPropsAbove.intersects(it->setNames))
                return true;
        }
    }
    return false;
}

int PolishWatch::Repolish(QWidget* pRoot)
{
    if (!pRoot)
        return 0;
    // In the order they were polished: a parent before its children.
    std::vector<QWidget*> vecStale;
    const SheetNames& oAppNames = NamesOf(qApp->styleSheet());
    for (const Polished& oEntry : m_vecPolished) {
        QWidget* pWidget = oEntry.pWidget.data();
        if (pWidget && (pWidget == pRoot || pRoot->isAncestorOf(pWidget)) && IsStale(oEntry, oAppNames))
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

QWidget* TabPageParent(QTabWidget* pTabs)
{
    // Qt names the stack it makes for the pages; a tab widget without one
    // (never seen) takes its pages itself.
    auto* pStack = pTabs->findChild<QStackedWidget*>(QStringLiteral("qt_tabwidget_stackedwidget"),
                                                     Qt::FindDirectChildrenOnly);
    return pStack ? static_cast<QWidget*>(pStack) : pTabs;
}
