#pragma once
// Tells the operator that the server runs an older version than the client
// and reports the choice: 0 Upgrade, 1 Continue, 2 Cancel. The title bar's
// close button and Escape count as Cancel; Enter presses Continue.

#include "framework/dialogex.h"

namespace Ui {
class LoginLowerVerDlg;
}

class LoginLowerVerDlg : public DialogEx
{
    Q_OBJECT
public:
    enum Choice
    {
        ChoiceUpgrade = 0,
        ChoiceContinue = 1,
        ChoiceCancel = 2
    };
    // What the version check does after the notice.
    enum Action
    {
        ActionProceed,  // into the main window
        ActionUpgrade,  // the upgrade dialog
        ActionRefuse    // log the session out, stay on the login form
    };

    explicit LoginLowerVerDlg(QWidget* parent = nullptr);
    ~LoginLowerVerDlg() override;

    // Continue leads into the main window only after a successful login.
    static Action ActionFor(int nChoice, int nLoginResult);

    Ui::LoginLowerVerDlg* Form() const { return m_pUi; }

public slots:
    void OnCloseWindow() override;
    void reject() override;

private slots:
    void on_btnDownload_clicked();
    void on_btnContinue_clicked();
    void on_btnCancel_clicked();

private:
    Ui::LoginLowerVerDlg* m_pUi = nullptr;
};
