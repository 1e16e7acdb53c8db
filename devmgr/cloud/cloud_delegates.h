#pragma once
// Item delegates of the cloud device lists. The page's two lists paint
// their operation pictures (rename and remote configuration) through the
// device lists' delegate; the details window's two lists draw a thin line
// under each cell.

#include "devmgr/dev_opdelegate.h"

#include <QStyledItemDelegate>

class DecodeManagerViewEx;

// Own managed devices: operation column 7.
class DecodeCloudDelegate : public DevOpDelegate
{
    Q_OBJECT
public:
    explicit DecodeCloudDelegate(DecodeManagerViewEx* pView, QObject* parent = nullptr);
};

// Shared managed devices: operation column 8.
class DecodeCloudShareDelegate : public DevOpDelegate
{
    Q_OBJECT
public:
    explicit DecodeCloudShareDelegate(DecodeManagerViewEx* pView, QObject* parent = nullptr);
};

// Every own device: no focus frame, the row's status colour kept when
// selected, a line in #2F363C under each cell; row 0 asks 24 pixels.
class CloudManageDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit CloudManageDelegate(QObject* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// Every shared device: painted as the own ones.
class CloudShareManageDelegate : public CloudManageDelegate
{
    Q_OBJECT
public:
    explicit CloudShareManageDelegate(QObject* parent = nullptr);
};
