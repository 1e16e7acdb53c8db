#include "customcentercheck.h"

#include <QCheckBox>
#include <QHBoxLayout>

CustomCenterCheck::CustomCenterCheck(QWidget* parent)
    : QWidget(parent)
    , m_layout(new QHBoxLayout)
    , m_box(new QCheckBox)
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_box->setMinimumSize(20, 20);
    // Installing the layout first makes it the first child and the box,
    // reparented by addWidget, the second: table code looks the box up there.
    setLayout(m_layout);
    m_layout->addWidget(m_box, 0, Qt::AlignCenter);

    connect(m_box, &QAbstractButton::clicked, this, QOverload<>::of(&CustomCenterCheck::clicked));
    connect(m_box, &QAbstractButton::clicked, this, QOverload<bool>::of(&CustomCenterCheck::clicked));
    connect(m_box, &QAbstractButton::toggled, this, &CustomCenterCheck::toggled);
}

// The layout and the box are children: QObject deletes them.
CustomCenterCheck::~CustomCenterCheck() = default;

void CustomCenterCheck::setChecked(bool checked)
{
    m_box->setChecked(checked);
}

bool CustomCenterCheck::isChecked() const
{
    return m_box->isChecked();
}

void CustomCenterCheck::SetBoxMinimumSize(int width, int height)
{
    m_box->setMinimumSize(width, height);
}

void CustomCenterCheck::SetBoxMaximumSize(int width, int height)
{
    m_box->setMaximumSize(width, height);
}

void CustomCenterCheck::setTristate(bool tristate)
{
    m_box->setTristate(tristate);
}

bool CustomCenterCheck::isTristate() const
{
    return m_box->isTristate();
}

Qt::CheckState CustomCenterCheck::checkState() const
{
    return m_box->checkState();
}

void CustomCenterCheck::setCheckState(Qt::CheckState state)
{
    m_box->setCheckState(state);
}

QSize CustomCenterCheck::sizeHint() const
{
    return m_box->sizeHint();
}

QSize CustomCenterCheck::minimumSizeHint() const
{
    return m_box->minimumSizeHint();
}
