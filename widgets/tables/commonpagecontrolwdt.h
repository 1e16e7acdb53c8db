#pragma once
// The paging bar under the result tables of the record searches. It never
// fetches anything: page_search asks the page for a slice, and the page
// answers with SetPageInfo after its search. The labels, the page count and
// the button states change only in that answer.
//
// When an answer shows that the current page no longer exists (the total
// shrank), the bar moves to the last page and asks for it. While no page size
// is chosen (empty per-page list) it asks for nothing.

#include <QMap>
#include <QString>
#include <QWidget>

namespace Ui {
class CommonPageControlWdt;
}

class CommonPageControlWdt : public QWidget
{
    Q_OBJECT
public:
    explicit CommonPageControlWdt(QWidget* parent = nullptr);
    ~CommonPageControlWdt() override;

    // Back to "Total 0", page 1 of 1, buttons disabled; the per-page list stays.
    void Reset();
    // The answer to a search: first item shown (0-based), items shown, total.
    void SetPageInfo(uint start, uint count, uint total);
    // One entry per element, in map order: text = key, item data = value.
    void SetPerPageItems(QMap<QString, uint> items);
    // Item data of the selected per-page entry (0 when none is selected).
    uint GetPerPageNum();
    uint GetTotalNum();
    void SetPerPageVisible(bool visible);

    // 1-based page the bar considers current.
    uint GetCurrentPage() const { return m_ulCurPage; }

    // Pages needed for total items at perPage items a page; at least 1.
    static uint PageCount(uint total, uint perPage);
    // First item (0-based) of a 1-based page.
    static uint StartItem(uint page, uint perPage);
    // A typed page number (unsigned decimal; anything else counts as 0)
    // pulled into 1..pageCount.
    static uint PageFromText(const QString& text, uint pageCount);

signals:
    void page_search(uint ulStartItem, uint lPerNumber);

private slots:
    void OnHomeBtnClicked();
    void OnLastBtnClicked();
    void OnNextBtnClicked();
    void OnPerBtnClicked();
    void OnCurrentPageEdit();
    void OnPerPageNumChanged(int index);

private:
    uint PageSize() const;
    uint ShownPage() const;
    uint ShownPageCount() const;
    void UpdateButtons(uint pageCount);
    void GoToPage(uint page);

    Ui::CommonPageControlWdt* m_pUi = nullptr;
    uint m_ulCurPage = 1;
    uint m_ulTotal = 0;
};
