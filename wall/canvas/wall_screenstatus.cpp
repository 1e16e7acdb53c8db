/*
 * Builds the bar from its form and hands out the child widgets, which belong to the bar and are
 * deleted with it, so callers must not keep them longer.
 */
#include "wall_screenstatus.h"
#include "ui_wall_screenstatus.h"

WallScreenStatus::WallScreenStatus(QWidget* parent)
    : QWidget(parent), ui(new Ui::WallScreenStatus)
{
    ui->setupUi(this);
    // the application style sheet styles the bar's parts by these names
    ui->labelArea->setObjectName(QStringLiteral("labelWndNo"));
    // Renaming follows setupUi, which creates the children under their form names; findChild needs
    // the new names from here on.
    ui->btnEdit->setObjectName(QStringLiteral("EditIcon"));
    ui->btnLock->setObjectName(QStringLiteral("LockIcon"));
    ui->btnClose->setObjectName(QStringLiteral("CloseBtn3"));
}

WallScreenStatus::~WallScreenStatus()
{
    delete ui;
}

QFrame* WallScreenStatus::GetFrame() const { return ui->frame; }
QLabel* WallScreenStatus::GetLabel() const { return ui->labelArea; }
QPushButton* WallScreenStatus::GetEditButton() const { return ui->btnEdit; }
QPushButton* WallScreenStatus::GetLockButton() const { return ui->btnLock; }
QPushButton* WallScreenStatus::GetCloseButton() const { return ui->btnClose; }
