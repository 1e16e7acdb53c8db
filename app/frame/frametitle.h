#pragma once
// The title strip of the main window: logo, the page tab bar, the session
// controls (device switcher for direct device logins, the user's name with
// its menu, lock, settings menu, help menu, customer service) and the window
// controls. It changes neither the session nor the window itself: it emits
// signals that the main window handles, and opens only the small dialogs of
// its menus and the PDF documents beside the executable.

#include "framework/title_drag.h"
#include "svc/device/beans_device.h"

#include <QString>
#include <QWidget>
#include <functional>

class CCustomTabWidget;
class MenuWdt;
class QAction;
class QButtonGroup;
class QMenu;
class QPushButton;
class QUrl;

namespace Ui {
class FrameTitle;
}

// What the title bar reads of the session at every refresh.
struct FrameTitleSession
{
    QString strUserName;
    int nLoginMode = 0;     // 1: direct device login
    QString strLoginIp;
    int nLoginPort = 0;
    QString strDevName;     // the login device's name
    int nDevType = 0;       // its kind: 128 decoder, 132 wall controller, 136 distributed
    int nCloudLogin = 0;    // 1: the last login went through a cloud account
    int nServiceFlag = 0;   // shows the customer service button
    int nHelpFlag = 0;      // shows the help button
    int nOwnPassword = 0;   // the user may change the own password
};

class FrameTitle : public QWidget
{
    Q_OBJECT
public:
    enum
    {
        kModuleActionCount = 26
    };

    explicit FrameTitle(QWidget* parent = nullptr);
    ~FrameTitle() override;

    void InitTitle();
    void SetMaxState(bool bMax);
    void SetLogoStyle(QString strStyle);

    CCustomTabWidget* GetTabWidget() const { return m_pTabWidget; }
    MenuWdt* GetMenuWdt() const { return m_pMenuWdt; }
    // The module menu's button group (its buttonClicked(int) goes to the
    // main window's button dispatch).
    QButtonGroup* GetMenuButtonGroup() const;
    bool IsMaximized() const { return m_bMax; }

    // The device switcher shown under the device button for direct device
    // logins; the title bar takes ownership. Its sigFullModeLogin(bool,
    // CDeviceBean) is forwarded; its RefreshDevLists() runs before showing.
    void SetDeviceSwitcher(QWidget* pSwitcher);
    QWidget* GetDeviceSwitcher() const { return m_pDevSwitcher; }

    // Seams for what lies outside the title bar. Each has a default.
    // Session facts (default: the service library).
    static void SetSessionReader(std::function<FrameTitleSession()> fnReader);
    static FrameTitleSession ReadSession();
    // Opening a document or address (default: the desktop services).
    static void SetUrlOpener(std::function<bool(const QUrl&)> fnOpener);
    static bool OpenUrl(const QUrl& url);
    // The own-password dialog; without one, Change Password is not offered.
    static void SetPasswordDialog(std::function<void(QWidget* pParent)> fnDialog);

    // The menus and actions as built by the last refresh (tests).
    QMenu* UserMenu() const;
    QMenu* SettingsMenu() const { return m_pSettingsMenu; }
    QMenu* HelpMenu() const;
    QMenu* CloudMenu() const;
    QAction* ModuleAction(int nBtn) const;
    QAction* ExitAction() const { return m_pExitAction; }
    QAction* ImportAction() const { return m_pImportAction; }
    QAction* AllSettingsAction() const { return m_pAllSettingsAction; }
    QAction* LockAction() const { return m_pLockAction; }
    QAction* AboutAction() const { return m_pAboutAction; }
    QAction* ManualAction() const { return m_pManualAction; }
    QAction* NoticesAction() const { return m_pLicenceAction; }
    QAction* ChangePasswordAction() const { return m_pPasswordAction; }
    QPushButton* Button(const char* pszFormName) const;
    QWidget* SwitchDevButton() const;

signals:
    void showMax(bool bMax);
    void showMin();
    void homeBtn_clicked(int nBtn);
    void switch_user();
    void retun_login();
    void lock_user();
    void exit_signal();
    void switch_device();
    void sigReimport();
    void sigFullModeLogin(bool bFlag, CDeviceBean oDev);

public slots:
    void userManual_slots();
    void licenceDlg_slots();
    void custService_slots();
    void aboutDlg_slots();
    void helpVideoDlg_slots();
    void on_btnWeb_clicked();
    void on_lockBtn_clicked();
    void on_btnSwitchDev_clicked();
    void OnSwitchUserSlot();
    void OnLockUIAction();
    void OnReturnLogin();
    void OnActionClick();
    void OnSwitchDeviceAction();
    void OnSetMaxMized(bool bMax);
    void slotMenu();
    void slotImport();
    void OnModifyPasswordAction();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void ShowPopupUnder(QWidget* pPopup, QWidget* pAnchor);
    static QString DevIconOf(int nDevType);

    Ui::FrameTitle* m_pUi = nullptr;
    CCustomTabWidget* m_pTabWidget = nullptr;
    MenuWdt* m_pMenuWdt = nullptr;
    TitleDrag m_oDrag;
    bool m_bMax = false;
    QString m_strLanguage;
    QString m_strProductName;
    QMenu* m_pSettingsMenu = nullptr;
    QMenu* m_pHelpMenu = nullptr;
    QAction* m_pSwitchDevAction = nullptr;
    QAction* m_pPasswordAction = nullptr;
    QAction* m_pSwitchUserAction = nullptr;
    QAction* m_pReturnAction = nullptr;
    QAction* m_pLockAction = nullptr;
    QAction* m_pSwitchUser2Action = nullptr;
    QAction* m_pExitAction = nullptr;
    QAction* m_arrModuleAction[kModuleActionCount] = {};
    QAction* m_pManualAction = nullptr;
    QAction* m_pLicenceAction = nullptr;
    QAction* m_pHelpVideoAction = nullptr;
    QAction* m_pAboutAction = nullptr;
    QAction* m_pImportAction = nullptr;
    QAction* m_pAllSettingsAction = nullptr;
    QWidget* m_pDevSwitcher = nullptr;
};
