#pragma once
// The main window as far as the login needs it: created once by the login
// dialog, given the logo of the selected language, asked to build its pages
// and shown or hidden around each session. It has no module pages yet.

#include "framework/waitingdlg.h"

class QLabel;
class QPushButton;

class Frame : public WaitTaskWidget
{
    Q_OBJECT
public:
    explicit Frame(QWidget* parent = nullptr);
    ~Frame() override;

    // Builds the pages the session's capabilities allow (none yet).
    void CreatePages();
    void SetLogoStyle(QString strStyle);
    // true: show when hidden, reporting start-up steps 27 and 28;
    // false: hide when shown.
    void ShowFrame(bool bShow);

    QString LogoStyle() const;
    int PageCount() const { return 0; }

private:
    QPushButton* m_pLogoBtn = nullptr;
    QLabel* m_pUserLabel = nullptr;
};
