/*
 * Turns picture paths into style sheets for the two side parts, puts the text on the label and
 * reports a press through clicked(). The parts are created by setupUi(), so the constructor runs
 * it before anything touches them.
 */
#include "customcomboxbtn.h"

#include "ui_customcomboxbtn.h"

#include <QMouseEvent>

namespace {

void SetImage(QWidget* part, const QString& path)
{
    if (path.isEmpty())
        part->hide();
    else
        part->setStyleSheet(QStringLiteral("QWidget{border-image:url(%1);}").arg(path));
}

} // namespace

CustomComboxBtn::CustomComboxBtn(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::CustomComboxBtn)
{
    ui->setupUi(this);
    // The application style sheet styles all three parts under this name.
    const QString styleName = QStringLiteral("CustomComBtn");
    // Set after setupUi(), which gives the parts their names from the form. From here on a lookup
    // by object name cannot tell them apart.
    ui->widgetLeft->setObjectName(styleName);
    ui->lblText->setObjectName(styleName);
    ui->widgetRight->setObjectName(styleName);
}

CustomComboxBtn::~CustomComboxBtn()
{
    delete ui;
}

void CustomComboxBtn::SetLeftImage(const QString& path)
{
    SetImage(ui->widgetLeft, path);
}

void CustomComboxBtn::SetRightImage(const QString& path)
{
    SetImage(ui->widgetRight, path);
}

void CustomComboxBtn::setText(const QString& text)
{
    ui->lblText->setText(text);
}

void CustomComboxBtn::mousePressEvent(QMouseEvent* event)
{
    // QWidget's own handler would ignore the event and pass it to the parent; accepting it here
    // ends it at this widget. The button is not checked, so a right click counts too.
    event->accept();
    emit clicked();
}
