#include "dev_toolbar.h"

#include "widgets/buttons/customiconbtn.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>

DevToolBar::DevToolBar(QWidget* parent, const QString& strCountName)
{
    pFrame = new QFrame(parent);
    pFrame->setObjectName(QStringLiteral("ToolPanelFrame"));
    pLayout = new QHBoxLayout(pFrame);
    pLayout->setContentsMargins(20, 6, 10, 6);
    pCount = new QLabel(pFrame);
    pCount->setObjectName(strCountName);
    pLayout->addWidget(pCount);
    pLayout->addSpacing(10);
}

CustomIconBtn* DevToolBar::AddButton(const char* szName, const QString& strText, const QString& strTip,
                                     const QString& strIcon, bool bActive)
{
    auto* pBtn = new CustomIconBtn(pFrame);
    pBtn->setObjectName(QLatin1String(szName));
    pBtn->setText(strText);
    pBtn->setToolTip(strTip);
    pBtn->setMinimumHeight(30);
    pBtn->setIconSize(QSize(24, 24));
    pBtn->SetIconFiles(QStringLiteral(":/pic/button/%1_normal.png").arg(strIcon),
                       bActive ? QStringLiteral(":/pic/button/%1_active.png").arg(strIcon) : QString(), QString());
    pLayout->addWidget(pBtn);
    return pBtn;
}
