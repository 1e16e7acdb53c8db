/*
 * Builds a strip with two labels side by side and leaves both empty; the owner writes their texts
 * through the public label pointers.
 */
#include "intercom_status.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

IntercomStatus::IntercomStatus(QWidget* parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("IntercomStatusForm"));
    resize(715, 25);
    setMinimumSize(0, 25);
    // Minimum and maximum height are both 25, which fixes the height, while 16777215, Qt's widget
    // size limit, leaves the width free.
    setMaximumSize(16777215, 25);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    auto* pFrame = new QFrame(this);
    pFrame->setObjectName(QStringLiteral("IntercomStatus"));
    pFrame->setFrameShape(QFrame::NoFrame);
    pFrame->setFrameShadow(QFrame::Raised);
    pLayout->addWidget(pFrame);
    auto* pRow = new QHBoxLayout(pFrame);
    pRow->setSpacing(20);
    pRow->setContentsMargins(0, 0, 0, 0);
    lblName = new QLabel(pFrame);
    lblName->setObjectName(QStringLiteral("lblName"));
    lblStatus = new QLabel(pFrame);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    pRow->addWidget(lblName);
    pRow->addWidget(lblStatus);
    // The stretch takes up the spare width, so both labels stay together at the left.
    pRow->addStretch(1);
}
