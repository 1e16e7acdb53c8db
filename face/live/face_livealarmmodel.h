#pragma once
// The live page's match and no-match alarm tables: models over the page's
// shown lists, views that report the selected row.

#include "framework/modelex.h"
#include "framework/tableviewex.h"
#include "svc/beans.h"

#include <QList>

class FaceMatchAlarmRecordModel : public ModelEx
{
    Q_OBJECT
public:
    FaceMatchAlarmRecordModel(QAbstractItemView* view, QList<CFaceRecordLogInfo>* records, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QList<CFaceRecordLogInfo>* m_pRecords;
};

class FaceNoMatchAlarmRecordModel : public ModelEx
{
    Q_OBJECT
public:
    FaceNoMatchAlarmRecordModel(QAbstractItemView* view, QList<CFaceRecordLogInfo>* records, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QList<CFaceRecordLogInfo>* m_pRecords;
};

// Single row selection and mouse tracking; reports the current row.
class FaceLiveAlarmView : public TableViewEx
{
    Q_OBJECT
public:
    explicit FaceLiveAlarmView(QWidget* parent = nullptr);
signals:
    void rowSelectChanged(int row);
protected:
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
};

class FaceMatchAlarmRecordEx : public FaceLiveAlarmView
{
    Q_OBJECT
public:
    explicit FaceMatchAlarmRecordEx(QWidget* parent = nullptr) : FaceLiveAlarmView(parent) {}
};

class FaceNoMatchAlarmRecordEx : public FaceLiveAlarmView
{
    Q_OBJECT
public:
    explicit FaceNoMatchAlarmRecordEx(QWidget* parent = nullptr) : FaceLiveAlarmView(parent) {}
};
