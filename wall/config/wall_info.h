#pragma once
// The modal "Small Pixel Pitch LED" dialog of the wall editor: the pixel
// width of every screen column and the pixel height of every screen row of an
// LED wall, edited one by one in the border cells of a table or all at once
// from one LED screen size. Every size is bounded by the pixel size of one
// output at the wall's format. GetWallInfo writes the result into the record.

#include "framework/dialogex.h"
#include "svc/wall/beans_wall.h"

class QModelIndex;
class QTimer;
class WallTableModel;
class WallTableViewDelegate;

namespace Ui {
class WallInfo;
}

class WallInfo : public DialogEx
{
    Q_OBJECT
public:
    // Builds the table for the wall. A record whose sizes were never applied
    // (nSizeSet 0) gets one output width per column and one output height per
    // row at once, whether the dialog is confirmed or not. The capability and
    // the flag are not used.
    WallInfo(CVideoWallInfo& stWallInfo, CRXCCapability& stCapability, bool bAdd, QWidget* parent = nullptr);
    ~WallInfo() override;

    // Writes the size flag, the LED screen size, the size of the last screen
    // and the width of every column and height of every row into the record.
    void GetWallInfo(CVideoWallInfo& stWallInfo);

    // Pixel size of one output at the wall's format: from the format text of
    // a custom format (its first two runs of digits), else from the format
    // table. A part that neither gives takes the record's screen size, or
    // the largest size a cell accepts when that is not set either.
    static void OutputPixelSize(const CVideoWallInfo& stWallInfo, int& nWidth, int& nHeight);

    int GetPixelWidth() const { return m_nPixelWidth; }
    int GetPixelHeight() const { return m_nPixelHeight; }

    // "Apply To All": the LED size to every column and row. Connected by
    // hand to the button (named after another object than the button).
    void on_btnSetLedSize_clicked();

    // Rows and columns the table shows at most.
    enum
    {
        kMaxCount = 1024
    };

public slots:
    void setTableAllSize();
    void slot_tooltip(const QModelIndex& index);
    void OnRowChanged(const QString& strText);
    void OnColChanged(const QString& strText);
    void OnLedCheckToggled(bool bChecked);
    void SetRowCount(int nRows);
    void SetColCount(int nColumns);

private slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Return and Enter on a focused button do not press it either.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // An LED edit as a size: 0 when empty, else brought into 64..nMax.
    static int LedValue(const QString& strText, int nMax);
    // The size shown in a border cell, 0 when the cell does not exist.
    int ShownSize(int nRow, int nCol) const;

    Ui::WallInfo* ui;
    WallTableModel* m_pModel = nullptr;
    WallTableViewDelegate* m_pDelegate = nullptr;
    QTimer* m_pLayoutTimer = nullptr;
    QTimer* m_pApplyTimer = nullptr;
    int m_nPixelWidth = 0;
    int m_nPixelHeight = 0;
    int m_nColumns = 1;
    int m_nRows = 1;
    int m_nDelegateRows = -1;
    int m_nDelegateCols = -1;
};
