#pragma once
// The small note a people-counting chart places beside the data point under
// the mouse: the x-axis value there and the numbers of people entering and
// leaving. Mouse events pass through it to the chart beneath.

#include <QFrame>

namespace Ui {
class CInfornote;
}

class CInfornote : public QFrame
{
    Q_OBJECT
public:
    explicit CInfornote(QWidget* parent = nullptr);
    ~CInfornote() override;

    void SetAxisText(const QString& strText);
    // Sets and shows the entering count.
    void SetEnterNum(const QString& strNum);
    // Sets and shows the leaving count.
    void SetLeftNum(const QString& strNum);
    // Shows or hides both counts.
    void SetNumVisible(bool bVisible);

private:
    Ui::CInfornote* m_pUi = nullptr;
};
