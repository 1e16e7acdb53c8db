#pragma once
// The pages of a tab widget built when first needed: a page is built the
// first time its tab becomes current or the page is asked for; until then
// its tab holds an empty placeholder. The tab current when the tabs are laid
// out gets its page in a later turn of the event loop, so that the tab
// widget paints first.

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QTabWidget;
class QWidget;

class LazyTabs : public QObject
{
    Q_OBJECT
public:
    // The helper is pTabs' child.
    explicit LazyTabs(QTabWidget* pTabs);
    ~LazyTabs() override;

    // A page built by fnBuild for the given parent; returns its row.
    int Add(std::function<QWidget*(QWidget*)> fnBuild);

    struct Shown
    {
        int nRow;
        QString strTitle;
    };
    // The tab widget shows these rows' tabs, in this order, the first one
    // current; every other built page is hidden.
    void Lay(const std::vector<Shown>& vecShown);

    // Row nRow's page, built (and put into its tab) now when it is not yet.
    QWidget* Page(int nRow);
    // Row nRow's page when built, else null.
    QWidget* Built(int nRow) const;

signals:
    // Row nRow's page has been built and put in place.
    void built(int nRow);

private:
    struct Row
    {
        std::function<QWidget*(QWidget*)> fnBuild;
        QWidget* pPage = nullptr;
        QWidget* pHolder = nullptr;
    };
    void OnCurrentChanged(int nIndex);
    int RowOfHolder(const QWidget* pWidget) const;

    QTabWidget* m_pTabs = nullptr;
    std::vector<Row> m_vecRows;
    bool m_bLaying = false;
    int m_nLayout = 0; // a follow-up of an older layout does nothing
};
