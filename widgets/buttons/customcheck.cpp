/*
 * Wraps the check box and label of a generated form and relays the box's signals as its own.
 */
#include "customcheck.h"

#include "ui_customcheck.h"

CustomCheck::CustomCheck(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::CustomCheck)
{
    ui->setupUi(this);

    // One user click emits both clicked overloads. A setChecked call that changes the state emits
    // toggled but neither clicked.
    connect(ui->checkBox, &QAbstractButton::clicked, this, QOverload<>::of(&CustomCheck::clicked));
    connect(ui->checkBox, &QAbstractButton::clicked, this, QOverload<bool>::of(&CustomCheck::clicked));
    connect(ui->checkBox, &QAbstractButton::toggled, this, &CustomCheck::toggled);
}

CustomCheck::~CustomCheck()
{
    delete ui;
}

void CustomCheck::setChecked(bool checked)
{
    ui->checkBox->setChecked(checked);
}

bool CustomCheck::isChecked() const
{
    return ui->checkBox->isChecked();
}

void CustomCheck::setText(const QString& text)
{
    ui->label->setText(text);
}

void CustomCheck::SetTextAndId(const QString& text, qint64 id)
{
    ui->label->setText(text);
    ui->label->setToolTip(text);
    // Kept as given; nothing checks that ids are unique.
    m_id = id;
}

qint64 CustomCheck::GetId() const
{
    return m_id;
}
