/*
 * Builds the nested frames of a favourites dialog in two steps. AddPanelFrame installs the
 * dialog's layout and AddButtonBar appends to that same layout, so AddButtonBar must run second.
 */
#include "favourites/favdialog_layout.h"

#include "framework/dialogex.h"

#include <QFrame>
#include <QVBoxLayout>

QFrame* FavDialogLayout::AddPanelFrame(DialogEx* pDialog)
{
    pDialog->resize(328, 380);
    auto* pLayout = new QVBoxLayout(pDialog);
    pLayout->setSpacing(0);
    // The top margin keeps the body below the title strip, which the layout would otherwise cover.
    pLayout->setContentsMargins(0, DialogEx::kTitleHeight, 0, 0);
    auto* pFrame1 = new QFrame(pDialog);
    pFrame1->setObjectName(QStringLiteral("frame_1"));
    auto* pFrame1Layout = new QVBoxLayout(pFrame1);
    pFrame1Layout->setSpacing(6);
    pFrame1Layout->setContentsMargins(14, 14, 14, 14);
    auto* pFrame = new QFrame(pFrame1);
    auto* pFrameLayout = new QVBoxLayout(pFrame);
    pFrameLayout->setContentsMargins(0, 0, 0, 0);
    pFrame1Layout->addWidget(pFrame);
    pLayout->addWidget(pFrame1);
    return pFrame;
}

QFrame* FavDialogLayout::AddButtonBar(DialogEx* pDialog)
{
    auto* pBar = new QFrame(pDialog);
    pBar->setObjectName(QStringLiteral("frame_2"));
    // The object-name selector keeps the border and background off frames placed inside the bar.
    pBar->setStyleSheet(QStringLiteral("QFrame#frame_2{background-color: rgb(244, 245, 247);border-top: 1px solid #e8eaec;}"));
    pDialog->layout()->addWidget(pBar);
    return pBar;
}
