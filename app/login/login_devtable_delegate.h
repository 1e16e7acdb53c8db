#pragma once
// Paints the cells of a direct-login device list: the state dot, the device
// icon, the tick on the current device and the edit and delete icons (whose
// cell it reports to the view for the click test).

#include "framework/nofocusdelegate.h"

class LoginDevViewEx;

class LoginDevItemDelegate : public NoFocusDelegate
{
    Q_OBJECT
public:
    LoginDevItemDelegate(LoginDevViewEx* pView, QObject* parent = nullptr);
    ~LoginDevItemDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    LoginDevViewEx* m_pView = nullptr;
};
