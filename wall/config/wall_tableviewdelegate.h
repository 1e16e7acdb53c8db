#pragma once
// Draws and edits the border cells of the LED size table: the size as
// centred text on the table's white base, the four corners filled like the
// screens, and a number editor of 1 to 10000 on a double click.

#include "svc/wall/beans_wall.h"

#include <QItemDelegate>

class WallTableViewDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    explicit WallTableViewDelegate(QObject* parent = nullptr);

    // The wall whose rows and columns place the corners.
    void SetWallInfo(CVideoWallInfo stWallInfo);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

    enum
    {
        kEditMin = 1,
        kEditMax = 10000
    };

private:
    bool IsCorner(const QModelIndex& index) const;

    CVideoWallInfo m_stWallInfo;
};
