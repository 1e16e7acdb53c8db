#pragma once
// "Background Image": the wall control panel's list of the wall's background
// pictures, one row per picture with its enable toggle, edit and delete
// buttons, and a preview of the clicked row's thumbnail. The tab calls no
// service: every action leaves it as a signal for the canvas. A row's
// buttons act on their own row; deleting asks first.

#include "framework/nofocusdelegate.h"
#include "svc/wall/beans_wall.h"

#include <QList>
#include <QMetaType>
#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;

Q_DECLARE_METATYPE(CVideoWallBaseMapStatus)

class WallMapDelegate : public NoFocusDelegate
{
    Q_OBJECT
public:
    explicit WallMapDelegate(QObject* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

class WallCtrlMap : public QWidget
{
    Q_OBJECT
public:
    explicit WallCtrlMap(QWidget* parent = nullptr);
    ~WallCtrlMap() override;

    void SetBaseMapList(const QList<CVideoWallBaseMapStatus>& lstBaseMap);
    // The id of the first selected row; -1 without a selection.
    qint64 GetSelectedId() const;
    QTableWidget* Table() const { return m_pTable; }
    QLabel* Preview() const { return m_pLabZoom; }
    QPushButton* AddButton() const { return m_pBtnAdd; }
    // The buttons of a row: 0 enable toggle, 1 edit, 2 delete; null outside.
    QPushButton* RowButton(int nRow, int nButton) const;

signals:
    void sig_AddBaseMap();
    void sig_EditBaseMap(CVideoWallBaseMapStatus oBaseMap);
    void sig_DeleteBaseMap(COMMON_ID lMapId);
    void sig_EnableBaseMap(COMMON_ID lMapId, bool bEnable);
    void sig_ChangBaseMapName(CVideoWallBaseMapStatus oBaseMap);

private slots:
    void OnCellPressed(int nRow, int nColumn);
    void OnCellDoubleClicked(int nRow, int nColumn);
    void OnClickEnable();
    void OnClickEdit();
    void OnClickDelete();

private:
    void FillTable();
    void AddRow(int nRow, const CVideoWallBaseMapStatus& oBaseMap);
    // The row of the button that sent the click, selected and previewed;
    // its picture id, -1 when the button sits in no row.
    qint64 GetSenderRowId();
    void ShowPreview(int nRow);
    // The first record with that id; null when none has it.
    const CVideoWallBaseMapStatus* FindBaseMap(qint64 lId) const;

    QList<CVideoWallBaseMapStatus> m_lstBaseMap;
    QTableWidget* m_pTable = nullptr;
    QLabel* m_pLabZoom = nullptr;
    QPushButton* m_pBtnAdd = nullptr;
};
