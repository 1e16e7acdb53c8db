#pragma once
// Paints the Edit and Delete icons of the member table's Operation column
// and tells the view where the cell was painted.

#include "framework/nofocusdelegate.h"

class FaceLibMemberViewEx;

class FaceLibMemberDelegate : public NoFocusDelegate
{
    Q_OBJECT
public:
    FaceLibMemberDelegate(FaceLibMemberViewEx* pView, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    FaceLibMemberViewEx* m_pView = nullptr;
};
