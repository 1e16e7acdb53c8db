#pragma once
// The "Virtual LED" page of the wall control panel: an add button over a
// table of the current wall's LEDs, one row each with its description and
// edit, delete and enable/disable buttons. It keeps only a copy of the last
// list given; every action is a signal the panel forwards to the canvas.

#include "svc/wall/beans_wall.h"

#include <QWidget>

#include <list>

class QPushButton;
class QTableWidget;

class WallCtrlLed : public QWidget
{
    Q_OBJECT
public:
    explicit WallCtrlLed(QWidget* parent = nullptr);

    void SetLedList(const std::list<CVideoWallLEDBean>& lstLed);
    QTableWidget* Table() const { return m_pTable; }
    QPushButton* AddButton() const { return m_pBtnAdd; }
    // The description of an LED as its row shows it.
    static QString Description(const CVideoWallLEDBean& oLed);

signals:
    void sig_AddLed();
    void sig_EditLed(COMMON_ID lLedId);
    void sig_DelLed(COMMON_ID lLedId);
    void sig_EnableLed(COMMON_ID lLedId, bool bEnable);

private slots:
    void OnClickEdit();
    void OnClickDelete();
    void OnClickEnable();

private:
    void FillTable();
    void FillRow(int nRow, const CVideoWallLEDBean& oLed);
    // The id of the row whose button sent the click; -1 when none.
    COMMON_ID SenderLedId() const;
    QPushButton* RowButton(const QString& strTip, const QString& strPicture);

    QTableWidget* m_pTable = nullptr;
    QPushButton* m_pBtnAdd = nullptr;
    std::list<CVideoWallLEDBean> m_lstLed;
};
