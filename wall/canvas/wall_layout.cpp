/*
 * Switches one row of four buttons between a bind pair and a splice pair by showing one pair and
 * hiding the other. The bar handles no clicks itself: the getters hand out the buttons.
 */
#include "wall_layout.h"

#include "ui_wall_layout.h"

#include <QPushButton>

WallLayout::WallLayout(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::WallLayout)
{
    ui->setupUi(this);
    // The style sheet draws the bar and its icon buttons by these names.
    ui->frame->setObjectName(QStringLiteral("walllayout_background"));
    // Renamed after setupUi; the ui pointers still reach the buttons, but a lookup by the form's
    // names would not.
    ui->btnUnbind->setObjectName(QStringLiteral("Unbind"));
    ui->btnBindAll->setObjectName(QStringLiteral("BindAll"));
    ui->btnSplice->setObjectName(QStringLiteral("splice"));
    ui->btnUnsplice->setObjectName(QStringLiteral("unsplice"));
    ui->btnUnbind->setToolTip(tr("Unbind All"));
    ui->btnBindAll->setToolTip(tr("Bind All"));
    ui->btnSplice->setToolTip(tr("Splice"));
    ui->btnUnsplice->setToolTip(tr("Unsplice"));
}

WallLayout::~WallLayout()
{
    // Frees the struct of pointers; the widgets belong to this widget as Qt children.
    delete ui;
}

void WallLayout::SetBindMode()
{
    ui->btnUnbind->setVisible(true);
    ui->btnBindAll->setVisible(true);
    ui->btnSplice->setVisible(false);
    ui->btnUnsplice->setVisible(false);
}

void WallLayout::SetSpliceState(bool bShow, bool bSpliced, bool bEnable)
{
    if (bShow)
    {
        // One button of the pair shows at a time: with bSpliced true, unsplice is visible and
        // splice hidden, and both take bEnable.
        ui->btnSplice->setVisible(!bSpliced);
        ui->btnUnsplice->setVisible(bSpliced);
        ui->btnSplice->setEnabled(bEnable);
        ui->btnUnsplice->setEnabled(bEnable);
    }
    else
    {
        ui->btnSplice->setVisible(false);
        ui->btnUnsplice->setVisible(false);
    }
    ui->btnUnbind->setVisible(false);
    ui->btnBindAll->setVisible(false);
}

QPushButton* WallLayout::GetUnbindButton() const
{
    return ui->btnUnbind;
}

QPushButton* WallLayout::GetBindAllButton() const
{
    return ui->btnBindAll;
}

QPushButton* WallLayout::GetSpliceButton() const
{
    return ui->btnSplice;
}

QPushButton* WallLayout::GetUnspliceButton() const
{
    return ui->btnUnsplice;
}
