#pragma once
// The live page's match and no-match alarm tables: models over the page's
// shown lists, views that report the selected row.

#include "framework/modelex.h"
#include "recognition/live/recognition_livetableview.h"
#include "svc/recognition/beans_recognition.h"

#include <QList>

// The rows both tables share: the page's shown list, newest first.
class FaceLiveRecordModel : public ModelEx
{
    Q_OBJECT
public:
    FaceLiveRecordModel(QAbstractItemView* view, QList<CFaceRecordLogInfo>* records, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // Puts the record first and drops the rows beyond nCap, telling the
    // view row by row (no reset: the view repaints only what moved). With
    // a sort or a filter in force the model is refreshed instead.
    void PrependRecord(const CFaceRecordLogInfo& record, int nCap);

protected:
    QList<CFaceRecordLogInfo>* m_pRecords;
};

class FaceMatchAlarmRecordModel : public FaceLiveRecordModel
{
    Q_OBJECT
public:
    FaceMatchAlarmRecordModel(QAbstractItemView* view, QList<CFaceRecordLogInfo>* records, QObject* parent = nullptr);
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

class FaceNoMatchAlarmRecordModel : public FaceLiveRecordModel
{
    Q_OBJECT
public:
    FaceNoMatchAlarmRecordModel(QAbstractItemView* view, QList<CFaceRecordLogInfo>* records, QObject* parent = nullptr);
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

class FaceMatchAlarmRecordEx : public RecognitionLiveTableView
{
    Q_OBJECT
public:
    explicit FaceMatchAlarmRecordEx(QWidget* parent = nullptr) : RecognitionLiveTableView(parent) {}
};

class FaceNoMatchAlarmRecordEx : public RecognitionLiveTableView
{
    Q_OBJECT
public:
    explicit FaceNoMatchAlarmRecordEx(QWidget* parent = nullptr) : RecognitionLiveTableView(parent) {}
};
