/*
 * Stacks the camera table and the wall table in one column and leaves all loading to them.
 */
#include "keyboard/keyboard_widget.h"

#include "keyboard/keyboard_cameracfg.h"
#include "keyboard/keyboard_tkwallcfg.h"

#include <QVBoxLayout>

KeyboardWidget::KeyboardWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("KeyboardWidget"));
    resize(648, 483);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setObjectName(QStringLiteral("verticalLayout"));
    pLayout->setSpacing(1);
    pLayout->setContentsMargins(0, 0, 0, 0);
    // Both tables have the page as their parent, so Qt deletes them with it and the destructor has
    // nothing to do.
    cameraInfo = new KeyboardCameraCfg(this);
    cameraInfo->setObjectName(QStringLiteral("cameraInfo"));
    pLayout->addWidget(cameraInfo);
    ghwallInfo = new KeyboardTKWallCfg(this);
    ghwallInfo->setObjectName(QStringLiteral("ghwallInfo"));
    pLayout->addWidget(ghwallInfo);
}

KeyboardWidget::~KeyboardWidget() = default;
