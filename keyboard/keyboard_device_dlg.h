#pragma once
// "Add Item" of the keyboard's cameras: the camera groups, each with its
// online cameras not on the keyboard yet ("Default Group" for group 0). A
// camera node's value is its channel id: a camera in two groups shows under
// both and is sent once. Offline cameras, cameras of cloud devices and
// cameras whose channel or device cannot be read are left out; a group left
// without cameras is not shown.

#include "keyboard/keyboard_pickerdlg.h"

class Keyboard_Device_Dlg : public KeyboardPickerDlg
{
    Q_OBJECT
public:
    explicit Keyboard_Device_Dlg(QWidget* parent = nullptr);

protected:
    void BuildTree() override;
    int PickedType() const override;
    QString NothingText() const override;
    int Send(std::list<qint64>& lstIds) override;
};
