/*
 * Lays out the main window as a title strip over empty space, shows the session's user name there
 * and reports two steps to the login dialog while it appears.
 */
#include "frame.h"

#include "login_dlg.h"

#include "svc/servicemanager.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

Frame::Frame(QWidget* parent)
    : WaitTaskWidget(parent)
{
    setObjectName(QStringLiteral("Frame"));
    setWindowTitle(QStringLiteral("wallclient"));
    // Qt::Window keeps it a window of its own even when it has a parent.
    setWindowFlags(windowFlags() | Qt::Window);
    resize(1280, 800);

    auto* pTitle = new QWidget(this);
    pTitle->setObjectName(QStringLiteral("FrameTitle"));
    auto* pTitleLayout = new QHBoxLayout(pTitle);
    pTitleLayout->setContentsMargins(0, 0, 12, 0);
    m_pLogoBtn = new QPushButton(pTitle);
    m_pLogoBtn->setObjectName(QStringLiteral("btnLogo"));
    m_pLogoBtn->setFlat(true);
    m_pUserLabel = new QLabel(pTitle);
    pTitleLayout->addWidget(m_pLogoBtn);
    pTitleLayout->addStretch(1);
    pTitleLayout->addWidget(m_pUserLabel);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);
    pLayout->addWidget(pTitle);
    pLayout->addStretch(1);
}

Frame::~Frame() = default;

// Reads the user of the session at the time of the call, so the label needs another call after a
// new login.
void Frame::CreatePages()
{
    CUserBean user;
    CServiceManager::GetInstance()->SessionQueryUserInfo(user);
    m_pUserLabel->setText(QString::fromStdString(user.strUserName));
}

void Frame::SetLogoStyle(QString strStyle)
{
    m_pLogoBtn->setStyleSheet(strStyle);
}

QString Frame::LogoStyle() const
{
    return m_pLogoBtn->styleSheet();
}

void Frame::ShowFrame(bool bShow)
{
    if (bShow) {
        // A window already shown returns here, so steps 27 and 28 are not reported twice for one
        // appearance.
        if (isVisible())
            return;
        LoginDlg::GetInstance()->SetProgress(27);
        show();
        raise();
        activateWindow();
        LoginDlg::GetInstance()->SetProgress(28);
    } else if (isVisible()) {
        hide();
    }
}
