/*
 * Provides a bar with four quick layout buttons, which emit OnClickLayout with a fixed layout
 * number, and a fifth button that opens or closes the PlayCtrlLayout panel. The constructor builds
 * the buttons from a table and connects them by object name.
 */
#include "view_layout.h"

#include "video/playctrl_layout.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

ViewLayout::ViewLayout(QWidget* parent) : QWidget(parent)
{
    resize(606, 42);
    auto* pOuter = new QVBoxLayout(this);
    pOuter->setSpacing(0);
    pOuter->setContentsMargins(0, 0, 0, 0);
    frame = new QFrame(this);
    frame->setFixedHeight(42);
    frame->setFrameShape(QFrame::NoFrame);
    pOuter->addWidget(frame);
    auto* pRow = new QHBoxLayout(frame);
    pRow->setSpacing(0);
    pRow->setContentsMargins(pRow->contentsMargins().left(), 0, pRow->contentsMargins().right(), 0);
    pRow->addStretch(200);
    struct Def
    {
        // The address of the member pointer lets the loop below create each button and store it in
        // its member.
        QPushButton** ppBtn;
        const char* szDesigner;
        const char* szStyle;
    };
    const Def defs[] = {{&btn1, "btn1", "Screen1"},
                        {&btn4, "btn4", "Screen4_1"},
                        {&btn9, "btn9", "Screen9"},
                        {&btn16, "btn16", "Screen16"},
                        {&btnLayout, "btnLayout", "btnLayout"}};
    for (const Def& d : defs) {
        *d.ppBtn = new QPushButton(frame);
        (*d.ppBtn)->setObjectName(QLatin1String(d.szDesigner));
        pRow->addWidget(*d.ppBtn);
    }
    for (QPushButton* pBtn : {btn1, btn4, btn9, btn16})
        pBtn->setFixedSize(24, 24);
    btnLayout->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    btnLayout->setToolTip(tr("Layout"));
    // The two stretches share the spare width 200 to 168, so the buttons sit slightly right of the
    // middle.
    pRow->addStretch(168);
    QMetaObject::connectSlotsByName(this);
    // The style names may replace the designer names only now, after the slots have been matched
    // by them.
    for (const Def& d : defs)
        (*d.ppBtn)->setObjectName(QLatin1String(d.szStyle));
    frame->setObjectName(QStringLiteral("PlayCtrlPanel"));

    m_pLayout = new PlayCtrlLayout(this, true);
    m_pLayout->hide();
}

ViewLayout::~ViewLayout() = default;

QPushButton* ViewLayout::Button(int nLayout) const
{
    // These numbers must stay the same as those the click slots emit; for instance, btn9 stands
    // for 11 in both places.
    switch (nLayout) {
    case 0:
        return btn1;
    case 3:
        return btn4;
    case 11:
        return btn9;
    case 15:
        return btn16;
    default:
        return nullptr;
    }
}

void ViewLayout::on_btn1_clicked()
{
    emit OnClickLayout(static_cast<VIDEO_LAYOUT_E>(0));
}

void ViewLayout::on_btn4_clicked()
{
    emit OnClickLayout(static_cast<VIDEO_LAYOUT_E>(3));
}

void ViewLayout::on_btn9_clicked()
{
    emit OnClickLayout(static_cast<VIDEO_LAYOUT_E>(11));
}

void ViewLayout::on_btn16_clicked()
{
    emit OnClickLayout(static_cast<VIDEO_LAYOUT_E>(15));
}

void ViewLayout::on_btnLayout_clicked()
{
    if (m_pLayout->isVisible()) {
        m_pLayout->hide();
        return;
    }
    m_pLayout->show();
    m_pLayout->raise();
    const QPoint pt = btnLayout->mapToGlobal(QPoint(0, 0));
    // The panel is placed above the button with a 5 pixel gap: for a button at (600, 900) and a
    // panel 200 high, it goes to (485, 695).
    m_pLayout->move(pt.x() - 115, pt.y() - m_pLayout->height() - 5);
}
