#pragma once
// A side panel for the panel-control tests: groups of checkable buttons over
// their own stacked widgets, wired in the owner's order.

#include "widgets/buttons/panelctrl_btn.h"
#include "widgets/buttons/panelctrl_btn_group.h"

#include <QStackedWidget>
#include <QVBoxLayout>
#include <QWidget>

#include <vector>

struct PanelRow
{
    PanelCtrlBtnGroup* group = nullptr;
    QStackedWidget* stack = nullptr;
    PanelCtrlBtn* point = nullptr;
    std::vector<PanelCtrlBtn*> buttons;
    std::vector<QWidget*> pages;
};

// Builds one group of nButtons buttons (and a point button when withPoint)
// inside window; the first page shows first.
inline PanelRow MakeRow(QWidget* window, const QString& name, int nButtons, bool withPoint = true)
{
    PanelRow row;
    row.group = new PanelCtrlBtnGroup(window);
    row.group->setObjectName(name);
    auto* groupLayout = new QVBoxLayout(row.group);
    row.stack = new QStackedWidget(window);
    for (int i = 0; i < nButtons; ++i) {
        auto* page = new QWidget(row.stack);
        page->setObjectName(QStringLiteral("%1_page%2").arg(name).arg(i));
        row.stack->addWidget(page);
        row.pages.push_back(page);
        auto* btn = new PanelCtrlBtn(row.group);
        btn->setObjectName(QStringLiteral("%1_btn%2").arg(name).arg(i));
        btn->setCheckable(true);
        btn->SetPanel(page);
        btn->SetParentPanel(row.stack);
        groupLayout->addWidget(btn);
        row.buttons.push_back(btn);
    }
    if (withPoint) {
        row.point = new PanelCtrlBtn(row.group);
        row.point->setObjectName(name + QStringLiteral("_point"));
        row.point->SetPanel(row.pages.empty() ? nullptr : row.pages.front());
        row.point->SetParentPanel(row.stack);
        groupLayout->addWidget(row.point);
        row.group->m_pPointBtn = row.point;
    }
    for (PanelCtrlBtn* btn : row.buttons)
        row.group->AddCtrlBtn(btn);
    row.group->InitGroup();
    if (!row.buttons.empty())
        row.buttons.front()->setChecked(true);
    if (window->layout()) {
        window->layout()->addWidget(row.group);
        window->layout()->addWidget(row.stack);
    }
    return row;
}

// Checked states of a row's control buttons, e.g. "100".
inline QString Checks(const PanelRow& row)
{
    QString s;
    for (PanelCtrlBtn* btn : row.buttons)
        s += btn->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
    return s;
}
