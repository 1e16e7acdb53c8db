#pragma once
// Common base of the program's item delegates. Adds nothing to
// QStyledItemDelegate.

#include <QStyledItemDelegate>

class ParentDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit ParentDelegate(QObject* parent = nullptr);
    ~ParentDelegate() override;
};
