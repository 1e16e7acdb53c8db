#pragma once
// The custom split-screen layout editor: up to eight layouts (numbers 22 to
// 29) listed with their icons and window counts, one of them drawn in the
// grid for editing (rows, columns, combine, undo). OK stores all eight
// records; Cancel stores nothing.

#include "framework/dialogex.h"
#include "svc/view/beans_view.h"

#include <QList>

class QFrame;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QSpinBox;
class ViewCustomLayWidget;

class ViewCustomLayoutdlg : public DialogEx
{
    Q_OBJECT
public:
    enum
    {
        kFirstLayout = 22,
        kLastLayout = 29,
        kSlots = 8
    };

    explicit ViewCustomLayoutdlg(QWidget* parent = nullptr);
    ~ViewCustomLayoutdlg() override;

    // The layout shown last in the grid; -1 while none is (no custom layout,
    // or the last one was deleted).
    int m_nCurLayout = -1;
    // The layout to hand back: the current one while it is still in use,
    // else -1.
    int GetCurrentLayout() const;

    // Makes this dialog the custom layout editor of every layout picker.
    static void InstallAsEditor();

    // The lowest number 22..29 no used record has; -1 when all are used.
    static int FreeLayoutNumber(const QList<CCustomLayout>& lstLayouts);
    // The text of a list entry: twenty blanks and the window count.
    static QString EntryText(int nWndNum);

    // For tests.
    const QList<CCustomLayout>& Records() const { return m_lstLayouts; }
    ViewCustomLayWidget* Grid() const { return Layoutwidget; }
    QListWidget* List() const { return LayoutlistWidget; }
    QSpinBox* RowSpin() const { return spinbox_Row; }
    QSpinBox* ColSpin() const { return spinbox_Col; }
    QPushButton* AddButton() const { return btnAdd; }
    QPushButton* DelButton() const { return btnDel; }
    QPushButton* JoinButton() const { return btn_Join; }
    QPushButton* UndoButton() const { return btn_SpliceCancel; }
    QPushButton* OkButton() const { return btn_Ok; }

public slots:
    void slotBtnAddClicked();
    void slotBtnDelClicked();
    void OnLayoutItemClicked(QListWidgetItem* pItem);
    void OnCurrentLayoutChange(CCustomLayout& oLayout);

private slots:
    void on_btn_Join_clicked();
    void on_btn_SpliceCancel_clicked();
    void on_btn_Ok_clicked();
    void on_btn_Cancel_clicked();

private:
    void BuildForm();
    void AppendEntry(CCustomLayout& oLayout);
    void SetEditing(bool bEnabled);
    // Shows a record in the grid with the spin boxes set under the lock.
    void ShowRecord(CCustomLayout& oLayout);
    CCustomLayout* Record(int nLayout);

    QList<CCustomLayout> m_lstLayouts;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnDel = nullptr;
    QLabel* label_Split = nullptr;
    QSpinBox* spinbox_Row = nullptr;
    QLabel* label_3 = nullptr;
    QSpinBox* spinbox_Col = nullptr;
    QPushButton* btn_Join = nullptr;
    QPushButton* btn_SpliceCancel = nullptr;
    QListWidget* LayoutlistWidget = nullptr;
    ViewCustomLayWidget* Layoutwidget = nullptr;
    QLabel* label_explain = nullptr;
    QFrame* frame_3 = nullptr;
    QPushButton* btn_Ok = nullptr;
    QPushButton* btn_Cancel = nullptr;
};
