/*
 * Shows one wall as a button with a shortened label and turns clicks and menu choices into signals
 * carrying that wall or its id. Both constructors create the form first, because the label and the
 * menu are written into its widgets. SetWallInfo replaces the wall and builds the menu anew, while
 * OnEditWallInfo replaces the wall and leaves the menu as it is. The edit and delete actions
 * belong to the menu and disappear with it.
 */
#include "wall/page/wall_addwallbtn.h"
#include "ui_wall_addwallbtn.h"

#include "framework/mymessagbox.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QMenu>

WallAddWallBtn::WallAddWallBtn(QWidget* parent)
    : QWidget(parent)
{
    SetupForm();
    RefreshLabel();
    setStyleSheet(QStringLiteral("QPushButton{background-color: #62A8F6; color:#FFFFFF;} "
                                 "QFrame{background-color: #62A8F6;}"));
}

WallAddWallBtn::WallAddWallBtn(const CVideoWallInfo& oWall, bool bMenu, QWidget* parent, bool bOperator)
    : QWidget(parent)
    , m_bMenu(bMenu)
    , m_bOperator(bOperator)
{
    SetupForm();
    m_oWall = oWall;
    RefreshLabel();
    BuildMenu();
    setStyleSheet(QStringLiteral("QPushButton{background-color: #333333; color:#999999;} "
                                 "QFrame{background-color: #333333;}"));
}

WallAddWallBtn::~WallAddWallBtn()
{
    delete m_pUi;
}

void WallAddWallBtn::SetupForm()
{
    m_pUi = new Ui::WallAddWallBtn;
    m_pUi->setupUi(this);
    // The widgets are renamed only after setupUi, which connects on_btnText_clicked by the name
    // "btnText" from the form.
    m_pUi->frame->setObjectName(QStringLiteral("FrameWallAddWallBtn"));
    m_pUi->btnText->setObjectName(QStringLiteral("btnWallOperategrond2"));
    m_pUi->btnWall->setObjectName(QStringLiteral("btnWallOperategrond1"));
}

QString WallAddWallBtn::LabelText(const CVideoWallInfo& oWall)
{
    const QString strName = QString::fromStdString(oWall.strName);
    // Number 7 and name "Lobby" give "NO.7 Lobby"; number 0 gives "Lobby". The name is filled in
    // last, so a "%1" inside it stays as typed.
    if (oWall.nResId != 0)
        return QStringLiteral("NO.%1 %2").arg(oWall.nResId).arg(strName);
    return strName;
}

void WallAddWallBtn::RefreshLabel()
{
    // cut to the room the form gives a name, not to the width the row gave
    // the button last: the button's width then follows the name alone and
    // the row measures it the same every time
    const QString strText = LabelText(m_oWall);
    const QFontMetrics oMetrics(QApplication::font());
    m_pUi->btnText->setText(oMetrics.elidedText(strText, Qt::ElideRight, kMaxTextWidth));
    m_pUi->btnText->setToolTip(strText);
}

void WallAddWallBtn::BuildMenu()
{
    // Deleting the old menu also deletes its two actions, and the QPointers to them become null.
    // The new actions start visible and in the menu, so earlier SetEditVisible and SetEditInMenu
    // settings have to be applied again.
    delete m_pMenu.data();
    if (!m_bMenu)
    {
        m_pUi->btnWall->setMenu(nullptr);
        m_pUi->btnWall->hide();
        return;
    }
    m_pMenu = new QMenu(this);
    m_pMenu->setObjectName(QStringLiteral("WallChangeMenu"));
    m_pEditAction = new QAction(m_bOperator ? tr("Edit Operator") : tr("Edit TV Wall"), m_pMenu);
    m_pDelAction = new QAction(m_bOperator ? tr("Delete Operator") : tr("Delete TV Wall"), m_pMenu);
    m_pMenu->addAction(m_pEditAction);
    m_pMenu->addAction(m_pDelAction);
    connect(m_pEditAction, &QAction::triggered, this, &WallAddWallBtn::onEditWall);
    connect(m_pDelAction, &QAction::triggered, this, &WallAddWallBtn::onDelWall);
    m_pUi->btnWall->setMenu(m_pMenu);
}

void WallAddWallBtn::SetWallInfo(const CVideoWallInfo& oWall, bool bMenu, bool bOperator)
{
    m_oWall = oWall;
    m_bMenu = bMenu;
    m_bOperator = bOperator;
    RefreshLabel();
    BuildMenu();
    // BuildMenu hides the menu button when there is no menu but does not show it again, so a
    // button that gains a menu is shown here. This also overrides an earlier
    // SetMenuBtnVisible(false).
    if (m_bMenu)
        m_pUi->btnWall->show();
}

void WallAddWallBtn::SetEditVisible(bool bVisible)
{
    if (m_bMenu && m_pEditAction)
        m_pEditAction->setVisible(bVisible);
}

void WallAddWallBtn::SetEditInMenu(bool bPresent)
{
    if (!m_bMenu || !m_pMenu || !m_pEditAction)
        return;
    // Removing the action does not delete it, as the menu is still its parent. Removing it first
    // in both cases keeps repeated calls harmless, and inserting it before the delete action
    // restores the original order.
    m_pMenu->removeAction(m_pEditAction);
    if (bPresent)
        m_pMenu->insertAction(m_pDelAction, m_pEditAction);
}

void WallAddWallBtn::SetMenuBtnVisible(bool bVisible)
{
    m_pUi->btnWall->setVisible(bVisible);
}

void WallAddWallBtn::onEditWall()
{
    emit sig_EditWall(m_oWall.lWallId);
}

void WallAddWallBtn::onDelWall()
{
    // The id is taken before the question, so the signal names the wall that was asked about even
    // if the button is given another one meanwhile.
    const WALL_ID lWallId = m_oWall.lWallId;
    const QString strAsk = m_bOperator ? tr("Deleting the operator will affect existing services. Continue?")
                                       : tr("Deleting the video wall may affect existing services. Continue?");
    // the question runs an event loop in which a wall notice may delete this button
    QPointer<WallAddWallBtn> pSelf(this);
    const int nAnswer = MyMessagBox::ShowMsg(MyMessagBox::KindYesNo, strAsk);
    if (nAnswer == 1 && pSelf)
        emit sig_DelWall(lWallId);
}

void WallAddWallBtn::OnEditWallInfo(const CVideoWallInfo& oWall)
{
    m_oWall = oWall;
    RefreshLabel();
}

void WallAddWallBtn::on_btnText_clicked()
{
    // The signal passes a reference; the local copy stays valid if a slot changes or deletes this
    // button while it is being emitted.
    const CVideoWallInfo oWall = m_oWall;
    emit sig_SelWall(oWall);
}
