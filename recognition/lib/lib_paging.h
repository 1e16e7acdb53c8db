#pragma once
// The paging row of a library member page: the page edit, the "/N" label
// and the first, previous, next and last buttons. The page shown is the
// edit's number as it stood at the last Update.

class QLabel;
class QLineEdit;
class QPushButton;

class LibPaging
{
public:
    enum Nav
    {
        kFirst,
        kPrev,
        kNext,
        kLast
    };

    void Attach(QLineEdit* pEdit, QLabel* pPages, QPushButton* pFirst, QPushButton* pPrev, QPushButton* pNext,
                QPushButton* pLast);

    int PageCount() const { return m_nPageCount; }
    int CurPage() const { return m_nCurPage; }
    int EditPage() const;

    // Page 1 of 1, in the edit and the label.
    void Reset();
    // The page count of nTotal members at nPageSize (at least 1) into the
    // label; the edit's page becomes the shown one; the buttons follow.
    void Update(int nTotal, int nPageSize);
    // Sets the edit to the page the button leads to; false when there is
    // none (previous on the first page, next on the last).
    bool Step(Nav nav);
    // The edited number clamped to 1..count and written back; false when
    // that is the page shown.
    bool ClampEdit();
    // The edit back to the page shown.
    void ShowCurrent();

private:
    QLineEdit* m_pEdit = nullptr;
    QLabel* m_pPages = nullptr;
    QPushButton* m_pButtons[4] = {};
    int m_nPageCount = 1;
    int m_nCurPage = 1;
};
