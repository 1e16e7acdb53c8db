#pragma once
// Widgets built straight into the parent they are shown in are polished once,
// but a widget polished while it is built (a size asked for, a child shown)
// keeps the style sheet rules of that moment: an object name or a dynamic
// property set afterwards, on it or on a widget above it, changes nothing.
// A PolishWatch, alive while a page is built, notes each widget's names as
// it is polished; Repolish() polishes again those for which a name that a
// style sheet picks changed since (theirs or one above them) or a dynamic
// property was set since, as a move into another parent would have (for
// every widget).

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <vector>

class QTabWidget;

// The widget a tab widget keeps its pages in. A page built with it as its
// parent is not moved when its tab is added, so it is not styled a second
// time (a move styles the whole moved tree again, and polishes again what
// was polished already).
QWidget* TabPageParent(QTabWidget* pTabs);

class PolishWatch : public QObject
{
    Q_OBJECT
public:
    PolishWatch();
    ~PolishWatch() override;

    // Polishes again the widgets under pRoot (pRoot too) whose rules may have
    // changed since their polish; answers how many. The watch goes on.
    int Repolish(QWidget* pRoot);

    struct SheetNames;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    struct Polished
    {
        QPointer<QWidget> pWidget;
        QStringList lstNames; // the object names from it up to its window
        quint64 nSeq = 0; // the event count at its polish
    };
    bool IsNoted(const QWidget* pWidget) const;
    void Note(QWidget* pWidget);
    bool IsStale(const Polished& oEntry, const SheetNames& oAppNames) const;
    static QStringList NamesUp(const QWidget* pWidget);

    std::vector<Polished> m_vecPolished;
    QHash<const QWidget*, size_t> m_hashIndex;
    // The event count at each widget's last dynamic property change, with
    // the names of the properties changed since its first one.
    struct PropertyChange
    {
        quint64 nSeq = 0;
        QSet<QByteArray> setNames;
    };
    QHash<const QWidget*, PropertyChange> m_hashPropertySeq;
    quint64 m_nSeq = 0;
};
