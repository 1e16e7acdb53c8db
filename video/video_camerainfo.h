#pragma once
// Live statistics of one pane's stream (frame rate, resolution, bit rate,
// compression, packet loss), refreshed every 2 seconds while shown. The grid
// owns one and points it at the selected pane.

#include "svc/core/beans_core.h"

#include <QString>
#include <QWidget>

class DialogTitle;
class QLabel;
class QPushButton;
class QTimer;

class VideoCameraInfo : public QWidget
{
    Q_OBJECT
public:
    explicit VideoCameraInfo(QWidget* parent = nullptr);
    ~VideoCameraInfo() override;

    // Shows the pane's data; does nothing while the overlay is hidden.
    void SetPane(CHN_ID nChnId, N_HWND hWnd, int nIndex, int nPlayType);

    // "%1x%2" of the window's picture; returns the service's result.
    static int GetResolutionText(N_HWND hWnd, QString& strText);
    // The window's bit rate as text (BitRateText); returns the service's result.
    static int GetBitRateText(N_HWND hWnd, QString& strText);
    // 0 "MJPEG", 1 "H.264", 2 "H.265", empty for other values.
    static QString GetEncodeTypeName(int nType);
    // Bits per second as "512kbps" or, above 1000 kbps, "4.10Mbps".
    static QString BitRateText(qint64 lBitsPerSecond);
    // Hundredths of a percent as "1.25%"; "--" when negative.
    static QString PacketLossText(int nLossRate);

    CHN_ID GetChnId() const { return m_lChnId; }
    N_HWND GetHwnd() const { return m_hWnd; }
    int GetPaneIndex() const { return m_nIndex; }
    int GetPlayType() const { return m_nPlayType; }
    QString GetTitle() const;
    QTimer* GetTimer() const { return m_pTimer; }

signals:
    void wdtClosed();

public slots:
    void on_btnResetPLR_clicked();
    void on_btnCloseDlg_clicked();
    void OnUpdateTimeout();
    void closeWdtSlot();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildForm();

    CHN_ID m_lChnId = -1;
    N_HWND m_hWnd = nullptr;
    int m_nIndex = 0;
    int m_nPlayType = 0;
    QTimer* m_pTimer = nullptr;

    DialogTitle* m_pTitle = nullptr;
    QWidget* m_pContent = nullptr;
    QWidget* m_pDownFrame = nullptr;

public:
    // Value labels and buttons of the form; read by tests and the grid.
    QLabel* labFrameRate = nullptr;
    QLabel* labResolution = nullptr;
    QLabel* labBitRate = nullptr;
    QLabel* labEncForm = nullptr;
    QLabel* labPLR = nullptr;
    QPushButton* btnResetPLR = nullptr;
    QPushButton* btnCloseDlg = nullptr;
};
