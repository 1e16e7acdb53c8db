#pragma once
// Adds or edits a top-level map or a hot zone: its name, its background
// picture from the picture library and, for a hot zone, its icon and
// colour. A record with id -1 is added, any other modified.

#include "framework/dialogex.h"
#include "svc/emap/beans_emap.h"

class CustomEdit;
class MapIconManage;
class MapPicManage;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

class MapZoneEdit : public DialogEx
{
    Q_OBJECT
public:
    MapZoneEdit(CEmapPointBean& oPoint, QWidget* parent = nullptr);

    bool IsAdd() const { return m_bAdd != 0; }
    QString TitleText() const { return m_strTitle; }
    const CEmapPointBean& Point() const { return m_oPoint; }
    CustomEdit* NameEdit() const { return mapNameEdit; }
    QComboBox* ColorBox() const { return cbxColor; }
    MapIconManage* IconList() const { return oIconList; }
    MapPicManage* PicList() const { return oPicList; }
    QPushButton* OkButton() const { return okBtn; }

public slots:
    void on_okBtn_clicked();
    void on_cancleBtn_clicked();

private:
    int m_bAdd = 0;
    CEmapPointBean m_oPoint;
    QString m_strTitle;
    CustomEdit* mapNameEdit = nullptr;
    QComboBox* cbxColor = nullptr;
    QLabel* label_3 = nullptr;
    QFrame* lineframe6 = nullptr;
    MapIconManage* oIconList = nullptr;
    MapPicManage* oPicList = nullptr;
    QPushButton* okBtn = nullptr;
    QPushButton* cancleBtn = nullptr;
};
