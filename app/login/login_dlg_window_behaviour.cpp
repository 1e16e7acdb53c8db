#include "login_dlg.h"

#include "ui_login_dlg.h"

#include "cloud_login_device.h"
#include "app/frame/frame.h"
#include "language_list.h"
#include "login_cbx_delegate.h"
#include "login_defaults.h"
#include "login_lower_verdlg.h"
#include "login_progress.h"
#include "login_result.h"
#include "login_secret.h"
#include "login_thread.h"
#include "login_verdlg.h"
#include "server_history.h"
#include "app/startup/startup.h"
#include "switch_user_backgroud.h"

#include "framework/mymessagbox.h"
#include "framework/reloginmessagebox.h"
#include "framework/taskthread.h"
#include "framework/txt_errcode.h"
#include "svc/servicemanager.h"
#include "widgets/inputs/pasteguard.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QScreen>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include "login_dlg_p.h"

using namespace login_dlg_p;

// ---- window behaviour ----------------------------------------------------------

void LoginDlg::MoveToMainScreen()
{
    if (!m_pFrame)
        return;
    QScreen* pScreen = m_pFrame->screen();
    if (!pScreen)
        pScreen = QGuiApplication::primaryScreen();
    if (!pScreen)
        return;
    const QRect rcAvail = pScreen->availableGeometry();
    const QRect rcFrame = m_pFrame->frameGeometry();
    const bool bOutside = rcFrame.left() < rcAvail.left() || rcFrame.right() > rcAvail.right();
    const int nCenterX = bOutside ? rcAvail.center().x() : rcFrame.center().x();
    move(nCenterX - width() / 2, rcAvail.center().y() - height() / 2);
}

void LoginDlg::mousePressEvent(QMouseEvent* event)
{
    if (event->pos().y() <= m_pUi->LoginFrameTitle->height()) {
        m_ptDragStart = event->globalPos();
        m_bDragging = true;
    }
    WaitTaskDialog::mousePressEvent(event);
}

void LoginDlg::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bDragging && (event->buttons() & Qt::LeftButton)) {
        move(pos() + event->globalPos() - m_ptDragStart);
        m_ptDragStart = event->globalPos();
    }
    WaitTaskDialog::mouseMoveEvent(event);
}

void LoginDlg::mouseReleaseEvent(QMouseEvent* event)
{
    m_bDragging = false;
    WaitTaskDialog::mouseReleaseEvent(event);
}

void LoginDlg::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        on_btnLogin_clicked();
        return;
    default:
        event->ignore();
        return;
    }
}

void LoginDlg::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

void LoginDlg::showEvent(QShowEvent* event)
{
    WaitTaskDialog::showEvent(event);
    if (m_nDlgMode != ModeLogin)
        MoveToMainScreen();
}

void LoginDlg::on_btn_Close_clicked()
{
    if (Svc()->SessionGetLoginStatus() == 1)
        reject();
    else
        QCoreApplication::exit(0);
}
