#pragma once
// The operation log's table: time, user and a readable description of each
// record of the page on screen (the page's list, which the model reads).

#include "framework/modelex.h"
#include "svc/oplog/beans_oplog.h"

#include <QList>
#include <QStringList>

class LogModel : public ModelEx
{
    Q_OBJECT
public:
    LogModel(QAbstractItemView* pView, QList<CLogBean>* pRecords, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // The description the table shows for a record.
    static QString Description(const CLogBean& rec);
    // The description of the export: the template with the record's two
    // parameters, nothing of what the table adds.
    static QString ExportDescription(const CLogBean& rec);
    // Fills the template's placeholders in one pass (the lowest-numbered
    // with the first argument, and so on); placeholders without an argument
    // become empty, or stay as they are with bKeepRest.
    static QString FillTemplate(const QString& strTemplate, const QStringList& lstArgs, bool bKeepRest = false);

private slots:
    void OnChangePos(int lRow1, int lRow2);

private:
    void InitHeader();
    static QString BaseText(const CLogBean& rec);

    QList<CLogBean>* m_pLogList = nullptr;
};
