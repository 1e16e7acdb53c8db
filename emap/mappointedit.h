#pragma once
// "Hot Spot Info": renames a hot spot, chooses its colour and its icon from
// the icon library of the kind that fits its channel, and stores the
// change. The linked channel's name and type are shown, not changed.

#include "framework/dialogex.h"
#include "svc/device/beans_device.h"
#include "svc/emap/beans_emap.h"

class CustomEdit;
class MapIconManage;
class QComboBox;
class QLineEdit;
class QPushButton;

class MapPointEdit : public DialogEx
{
    Q_OBJECT
public:
    MapPointEdit(CEmapPointBean& oPoint, QWidget* parent = nullptr);

    // The icon kind (tagPicType) of a spot of the channel.
    static int GetIconType(const CChannelBean& oChn);
    void InitChnType(int nChnType);

    const CEmapPointBean& Point() const { return m_oPoint; }
    QLineEdit* ChannelEdit() const { return oChnEdit; }
    QComboBox* TypeBox() const { return cbxChnType; }
    CustomEdit* NameEdit() const { return oNameEdit; }
    QComboBox* ColorBox() const { return cbxColor; }
    MapIconManage* IconList() const { return oIconList; }
    QPushButton* OkButton() const { return btnOK; }

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    CEmapPointBean m_oPoint;
    CChannelBean m_oChn;
    QLineEdit* oChnEdit = nullptr;
    QComboBox* cbxChnType = nullptr;
    CustomEdit* oNameEdit = nullptr;
    QComboBox* cbxColor = nullptr;
    MapIconManage* oIconList = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
};
