#pragma once
// The paging bar the record searches share: first, previous, next and last
// page, the page box and its "/N" count. Each kind says whether it pages
// now (one may wait for its first search) and how it fetches a page.

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

class RecognitionRecordPage : public QWidget
{
    Q_OBJECT
public:
    int PageCount() const { return m_nPageCount; }
    int CurrentPage() const { return m_nCurPage; }

    // The pages total records fill at nPageSize a page: at least 1.
    static int PagesOf(quint32 total, int nPageSize);
    static int ClampPage(int nPage, int nPageCount);

public slots:
    void on_homeBtn_clicked();
    void on_prevBtn_clicked();
    void on_nextBtn_clicked();
    void on_lastBtn_clicked();
    // The page box was edited: within the count, and fetched when it moved.
    void setCurrentPage();
    void OnPerPageChanged(int nIndex);

protected:
    explicit RecognitionRecordPage(QWidget* parent = nullptr);

    void SetPagingBar(QLineEdit* pEdit, QLabel* pCount, QPushButton* pHome, QPushButton* pPrev, QPushButton* pNext,
                      QPushButton* pLast);
    // Whether the bar pages now.
    virtual bool MayPage() const { return true; }
    // Fetches page nPage of the kept search.
    virtual void GoToPage(int nPage) = 0;

    // The count for total records, the current page from the box, and the
    // buttons that can step from it.
    void UpdatePaging(quint32 total, int nPageSize);
    // The page box's number; 1 when it holds none.
    int EditPage() const;
    void SetEditPage(int nPage);

private:
    QLineEdit* m_pEdit = nullptr;
    QLabel* m_pCount = nullptr;
    QPushButton* m_pHome = nullptr;
    QPushButton* m_pPrev = nullptr;
    QPushButton* m_pNext = nullptr;
    QPushButton* m_pLast = nullptr;
    int m_nPageCount = 1;
    int m_nCurPage = 1;
};
