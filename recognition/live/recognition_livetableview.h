#pragma once
// The live tabs' match and no-match tables: single row selection and mouse
// tracking; reports the current row.

#include "framework/tableviewex.h"

class RecognitionLiveTableView : public TableViewEx
{
    Q_OBJECT
public:
    explicit RecognitionLiveTableView(QWidget* parent = nullptr);
signals:
    void rowSelectChanged(int row);
protected:
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
};
