/*
 * Turns edits, Return and resets into input_changed, reporting an empty keyword while the box
 * holds its hint.
 */
#include "trees/searchedit.h"

#include "trees/searchedit_box.h"
#include "ui_searchedit.h"

SearchEdit::SearchEdit(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::SearchEdit)
{
    ui->setupUi(this);
    // Style-sheet names, given after the slots were connected by name.
    ui->btnReset->setObjectName(QStringLiteral("ResetBtn"));
    setObjectName(QStringLiteral("FarmBackGround"));
    // Done before the connections below, so setting the hint here emits no input_changed.
    ui->lineEdit->ShowHint();
    connect(ui->lineEdit, &QLineEdit::textChanged, this, &SearchEdit::onEditChanged);
    connect(ui->lineEdit, &QLineEdit::returnPressed, this, [this] { emit input_changed(GetText()); });
}

SearchEdit::~SearchEdit()
{
    delete ui;
}

void SearchEdit::ClearText()
{
    ui->lineEdit->ShowHint();
}

QString SearchEdit::GetText() const
{
    return ui->lineEdit->IsHintShown() ? QString() : ui->lineEdit->text();
}

void SearchEdit::on_btnReset_clicked()
{
    ui->lineEdit->ShowHint();
}

void SearchEdit::onEditChanged(QString str)
{
    // The hint is real text of the line edit, so its textChanged arrives here too and must count
    // as no keyword.
    emit input_changed(ui->lineEdit->IsHintShown() ? QString() : str);
}
