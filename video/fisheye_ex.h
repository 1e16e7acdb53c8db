#pragma once
// Floating panel on which the operator picks, for the selected pane of a
// grid, how a fisheye camera is mounted and which display mode the player
// shows. It reports each choice through fisheye_fixptzmode; the grid hands
// it to the pane, which calls the service.

#include <QDialog>
#include <QPoint>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// Mount of a fisheye camera.
enum FISHEYE_FIX_MODE_E {
    FISHEYE_MOUNT_CEILING = 0,
    FISHEYE_MOUNT_DESKTOP = 1,
    FISHEYE_MOUNT_WALL = 2
};

// Display modes of the fisheye player (5 and 6 have no button here).
enum FISHEYE_PTZ_MODE_E {
    FISHEYE_MODE_ORIGINAL = 0,
    FISHEYE_MODE_180 = 1,
    FISHEYE_MODE_360_1PTZ = 2,
    FISHEYE_MODE_360_6PTZ = 3,
    FISHEYE_MODE_FISH_3PTZ = 4,
    FISHEYE_MODE_FISH_LEFT_4PTZ = 7,
    FISHEYE_MODE_FISH_8PTZ = 8,
    FISHEYE_MODE_PANORAMA = 9,
    FISHEYE_MODE_PR_3PTZ = 10,
    FISHEYE_MODE_PR_4PTZ = 11,
    FISHEYE_MODE_PR_8PTZ = 12
};

class CFisheyeEx : public QDialog
{
    Q_OBJECT
public:
    enum { DISPLAY_BUTTONS = 11 };

    explicit CFisheyeEx(QWidget* parent = nullptr);
    ~CFisheyeEx() override;

    // Mount and display mode of the pane, without a signal.
    void SetModes(int nFixMode, int nPtzMode);
    void SetTitle(int nPane, const QString& strName);

    bool IsOpen() const { return m_bShown; }
    void SetOpen(bool bOpen) { m_bShown = bOpen; }

    int GetFixMode() const { return m_nFixMode; }
    int GetPtzMode() const { return m_nPtzMode; }
    int GetPane() const { return m_nPane; }
    QString GetTitle() const { return m_strTitle; }
    // The display button of a grid column (0..10), the mode it stands for
    // and whether it is drawn selected; the mount buttons by mount value.
    QPushButton* DisplayButton(int nColumn) const;
    static int DisplayMode(int nColumn);
    QPushButton* MountButton(int nFixMode) const;
    static bool IsDrawnSelected(const QPushButton* pButton);

signals:
    void fisheye_fixptzmode(int nPane, FISHEYE_FIX_MODE_E eFixMode, FISHEYE_PTZ_MODE_E ePtzMode, bool bFisheye);

public slots:
    void on_btnClose_clicked();
    void on_btnCeil_clicked();
    void on_btnWall_clicked();
    void on_btnTable_clicked();
    void on_btnOriginal_clicked();
    void on_btn180_clicked();
    void on_btn360_1PTZ_clicked();
    void on_btn360_6PTZ_clicked();
    void on_btnFish_3PTZ_clicked();
    void on_btnFish_LEFT_4PTZ_clicked();
    void on_btnFish_8PTZ_clicked();
    void on_btnPanorama_clicked();
    void on_btnPr_3PTZ_clicked();
    void on_btnPr_4PTZ_clicked();
    void on_btnPr_8PTZ_clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void BuildForm();
    void InitUi();
    void ShowModeButtons(int nFixMode);
    void DrawMountButtons(int nFixMode);
    void DrawDisplayButtons(int nPtzMode);
    void SetFixMode(int nFixMode);
    void SetPtzMode(int nPtzMode);
    static void DrawButton(QPushButton* pButton, const QString& strIcon, bool bSelected);

    int m_nFixMode = 0;
    int m_nPtzMode = 0;
    int m_nSelDisplay = 0;
    QString m_strTitle;
    QPushButton* m_pDisplayBtns[DISPLAY_BUTTONS] = {};
    QPoint m_oPressPoint;
    bool m_bShown = false;
    int m_nPane = -1;

    // The form.
    QWidget* m_pHead = nullptr;     // "widgetHead"
    QLabel* m_pName = nullptr;      // "labName"
    QPushButton* m_pClose = nullptr;    // "btnClose"
    QPushButton* m_pCeil = nullptr;
    QPushButton* m_pWall = nullptr;
    QPushButton* m_pTable = nullptr;
};
