#pragma once
// A small floating video window: a WidgetTitle over one VideoPlayDlg. The
// opener sets the title and the channel, plays through GetVideoPlayDlg() and
// forgets the window when it reports its own closing (wdtClosedSelf), with a
// deferred deletion since the close is still in progress then. The window
// flags are given at construction: the pane's native window is made then,
// and changing them later would make the window anew under it. A floating
// window never stays on top (Qt::WindowStaysOnTopHint is dropped): as a tool
// window of its parent's window it floats over that window, and the modal
// dialogs and message boxes of the program open above it and take the clicks
// on their buttons.

#include <QWidget>

class QHBoxLayout;
class QTimer;
class QVBoxLayout;
class VideoPlayDlg;
class WidgetTitle;

class WidgetForm : public QWidget
{
    Q_OBJECT
public:
    explicit WidgetForm(bool bLive, QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::FramelessWindowHint);
    ~WidgetForm() override;

    VideoPlayDlg* GetVideoPlayDlg() const { return m_pPlayDlg; }
    WidgetTitle* GetTitleBar() const { return m_pTitle; }
    void SetTitle(const QString& strTitle);
    QString GetTitle() const;
    // Stops the video; the window stays open.
    void StopPlay();
    bool IsMaximizedByTitle() const { return m_bMaximized; }

    // The channel shown; the opener writes and reads it directly.
    qint64 m_lChnId = -1;

signals:
    void wdtClosedSelf(WidgetForm* pForm);
    void closePlayView();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void maxWdtSlot();
    void closeWdtSlot();
    void CheckPlace();

private:
    QHBoxLayout* m_pOuter = nullptr;
    QVBoxLayout* m_pColumn = nullptr;
    WidgetTitle* m_pTitle = nullptr;    // "widgetTitle"
    VideoPlayDlg* m_pPlayDlg = nullptr;
    bool m_bMaximized = false;
    bool m_bCloseReported = false;
    // Where the window was shown, and the checks that Qt still counts it
    // there once the window manager has placed it (see CheckPlace).
    QPoint m_ptShown;
    int m_nPlaceChecks = 0;
    QTimer* m_pPlaceCheck = nullptr;
};
