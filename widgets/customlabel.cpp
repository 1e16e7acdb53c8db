/*
 * Builds the strip and its button as children of the label, so Qt deletes them with it.
 */
#include "customlabel.h"

#include <QHBoxLayout>
#include <QPushButton>

CustomLabel::CustomLabel(QWidget* parent)
    : QLabel(parent)
{
    m_pStrip = new QWidget(this);
    m_pStrip->setObjectName(QStringLiteral("AddFaceToLibWdt"));
    auto* pLayout = new QHBoxLayout(m_pStrip);
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pBtnAddFace = new QPushButton(m_pStrip);
    m_pBtnAddFace->setObjectName(QStringLiteral("PicAddSnapToLibBtn"));
    m_pBtnAddFace->setToolTip(tr("Add To Face Lib"));
    pLayout->addWidget(m_pBtnAddFace);
    // Hidden explicitly, or the strip would appear together with the label.
    m_pStrip->hide();
}

CustomLabel::~CustomLabel() = default;
