#pragma once
// One tile of the behaviour picture grid: the record's picture above its
// channel name, alarm type and alarm time, in a frame whose border shows
// whether the tile is selected. Fixed at 300 x 250 pixels.

#include <QWidget>

struct CBehaviorBean;
class QFrame;
class QLabel;

class BehaviorShowPictrue : public QWidget
{
    Q_OBJECT
public:
    enum
    {
        kWidth = 300,
        kHeight = 250
    };

    explicit BehaviorShowPictrue(QWidget* parent = nullptr);
    ~BehaviorShowPictrue() override;

    // Fills the labels from the record: texts only when not empty, the
    // alarm type below 1202, the picture scaled to the picture area; a
    // picture that cannot be decoded shows the "no picture" image.
    void SetData(const CBehaviorBean& record);
    void SetSelected(bool bSelected);
    bool IsSelected() const { return m_bSelected; }

    QLabel* PictureLabel() const { return m_pLabPic; }
    QLabel* NameLabel() const { return m_pLabName; }
    QLabel* AlarmLabel() const { return m_pLabAlarm; }
    QLabel* TimeLabel() const { return m_pLabTime; }

private:
    QFrame* m_pPicFrame = nullptr;
    QLabel* m_pLabPic = nullptr;
    QLabel* m_pLabName = nullptr;
    QLabel* m_pLabAlarm = nullptr;
    QLabel* m_pLabTime = nullptr;
    bool m_bSelected = false;
};
