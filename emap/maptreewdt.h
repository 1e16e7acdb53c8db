#pragma once
// The side panel of the e-map page in edit mode: three exclusive buttons
// (video, alarm inputs, doors) over the channel tree from which channels are
// dragged onto the map. Each choice also tells the map views which kinds
// of spot to show (filter_map).

#include "map_types.h"

#include <QList>
#include <QWidget>

class MapChnPanel;
class QButtonGroup;
class QPushButton;

class MapTreeWdt : public QWidget
{
    Q_OBJECT
public:
    explicit MapTreeWdt(QWidget* parent = nullptr);

    void SetDragEnabled(bool b);

    MapChnPanel* Tree() const { return oTree; }
    QPushButton* VideoButton() const { return btnVideo; }
    QPushButton* AlarmButton() const { return btnAlarm; }
    QPushButton* DoorButton() const { return btnDoor; }

signals:
    void filter_map(QList<CHN_TYPE_E>& lstTypes);

private slots:
    void onButtonClicked(int nId);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPushButton* btnVideo = nullptr;
    QPushButton* btnAlarm = nullptr;
    QPushButton* btnDoor = nullptr;
    MapChnPanel* oTree = nullptr;
    QButtonGroup* m_pBtnGroup = nullptr;
};
