#pragma once
// "Add Item" of the keyboard's walls: the decoding devices, each online one
// with its video walls not on the keyboard yet. An offline device shows with
// the offline icon and no walls; a device without walls to offer stays as a
// leaf. Device nodes carry the whole device id.

#include "keyboard/keyboard_pickerdlg.h"

class Keyboard_TKWall_Dlg : public KeyboardPickerDlg
{
    Q_OBJECT
public:
    explicit Keyboard_TKWall_Dlg(QWidget* parent = nullptr);

protected:
    void BuildTree() override;
    int PickedType() const override;
    QString NothingText() const override;
    int Send(std::list<qint64>& lstIds) override;
};
