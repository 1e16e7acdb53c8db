#pragma once
// Overlay over the wall area while a sequence or a scene sequence plan runs:
// a translucent layer with pause/resume and stop in the middle. It only
// reports the two buttons; the owner runs and stops the sequence.

#include <QPointer>
#include <QWidget>

namespace Ui {
class WallPatrolProgress;
}

class WallPatrolProgress : public QWidget
{
    Q_OBJECT
public:
    explicit WallPatrolProgress(QWidget* parent);
    ~WallPatrolProgress() override;

    // Checked look and tool tip "Resume" when paused, "Pause" otherwise.
    void SetPaused(bool bPaused);
    void SetPauseDisabled(bool bDisabled);

signals:
    void stop_progress();
    // true asks to pause, false to resume
    void pause_progress(bool bPause);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // input over the overlay stays with it and never reaches the wall below
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void CoverParent();

    Ui::WallPatrolProgress* m_pUi = nullptr;
    QPointer<QWidget> m_pParent;
};
