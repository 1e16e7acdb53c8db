#include "importform.h"

#include "ui_importform.h"

#include <QPainter>
#include <QPixmap>

ImportForm::ImportForm(QWidget* parent)
    : QWidget(parent)
    , m_pUi(new Ui::ImportForm)
{
    m_pUi->setupUi(this);
    setAttribute(Qt::WA_StyledBackground);
    m_pUi->labPix->setScaledContents(true);
    m_pUi->labPix->setPixmap(QPixmap(QStringLiteral(":/pic/central_control/course.png")));
    connect(m_pUi->btnManualImport, &QPushButton::clicked, this, &ImportForm::sigManualImport);
    connect(m_pUi->btnNetworkImport, &QPushButton::clicked, this, &ImportForm::sigNetworkImport);
    // The style sheet's hook for both buttons.
    m_pUi->btnManualImport->setObjectName(QStringLiteral("ImportButton"));
    m_pUi->btnNetworkImport->setObjectName(QStringLiteral("ImportButton"));
}

ImportForm::~ImportForm()
{
    delete m_pUi;
}

void ImportForm::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(20, 21, 27));
    painter.drawRect(rect());
    QWidget::paintEvent(event);
}
