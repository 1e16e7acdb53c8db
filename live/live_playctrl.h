#pragma once
// The bar under the live pane grid: layout picker, save view, close all,
// snapshot all, sequence pause/resume and previous/next, full screen. It
// keeps display state only; the page connects the buttons.

#include <QWidget>

class PlayCtrlLayout;
class QFrame;
class QLabel;
class QPushButton;

class LivePlayCtrl : public QWidget
{
    Q_OBJECT
public:
    explicit LivePlayCtrl(QWidget* parent = nullptr);
    ~LivePlayCtrl() override;

    void SetPauseState(bool bPaused);
    void SetFullScreenState(bool bFull);
    void UpdateSeqCtrl(bool bEnable, bool bPaused);
    bool IsPaused() const { return m_bPaused; }

    PlayCtrlLayout* GetLayoutPicker() const { return m_pLayout; }

    QFrame* frame = nullptr;
    QPushButton* btnLayout = nullptr;
    QPushButton* btnSaveAs = nullptr;
    QPushButton* btnStop = nullptr;
    QPushButton* btnSnapAll = nullptr;
    QPushButton* btnPause = nullptr;
    QPushButton* btnResume = nullptr;
    QPushButton* btnPrev = nullptr;
    QPushButton* btnNext = nullptr;
    QPushButton* btnFull = nullptr;

public slots:
    void on_btnLayout_clicked();
    void on_btnPause_clicked();
    void on_btnResume_clicked();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    PlayCtrlLayout* m_pLayout = nullptr;
    bool m_bPaused = false;
};
