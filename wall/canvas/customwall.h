#pragma once
// Asks for the rows and columns of a custom split of the wall, each from 1
// to its limit.

#include "framework/dialogex.h"

namespace Ui {
class CustomWall;
}

class CustomWall : public DialogEx
{
    Q_OBJECT
public:
    CustomWall(int nRows, int nCols, int nMaxRows, int nMaxCols, QWidget* parent = nullptr);
    ~CustomWall() override;

    // After OK: the two numbers as typed (an unreadable text gives 0).
    void GetValues(int* pRows, int* pCols);

private slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();

private:
    Ui::CustomWall* m_pUi = nullptr;
};
