#include "trees/parentdelegate.h"

ParentDelegate::ParentDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

ParentDelegate::~ParentDelegate() = default;
