/*
 * Builds an empty page stack in a zero-spacing layout; both belong to the widget, so no destructor
 * is needed.
 */
#include "framecentral.h"

#include <QHBoxLayout>
#include <QStackedLayout>

FrameCentral::FrameCentral(QWidget* parent)
    : QWidget(parent)
{
    setMinimumSize(0, 0);
    auto* pLayout = new QHBoxLayout(this);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pStack = new QStackedLayout;
    pLayout->addLayout(m_pStack);
}
