/*
 * Builds the bar from its form plus a tab bar placed in front of the buttons, and turns clicks and
 * mouse gestures into requests. The maximise button and a double click emit showMax and the close
 * button emits closeWnd; the maximised flag changes only when SetMaxState is called. Press, move
 * and release feed one drag helper, which is given the top-level window to move.
 */
#include "auxiliarytitleform.h"

#include "customtabwidget.h"
#include "ui_auxiliarytitleform.h"

#include <QMouseEvent>

AuxiliaryTitleForm::AuxiliaryTitleForm(QWidget* parent)
    : QWidget(parent)
    , m_pUi(new Ui::AuxiliaryTitleForm)
{
    m_pUi->setupUi(this);
    m_pTabWidget = new CCustomTabWidget(this);
    m_pTabWidget->setObjectName(QStringLiteral("MainCustomTab"));
    m_pTabWidget->setFixedHeight(height()); // the tabs fill the bar's height
    m_pUi->horizontalLayout->insertWidget(0, m_pTabWidget, 1);
    m_pUi->frame->setObjectName(QStringLiteral("FrameTitle"));
    m_pUi->maxBtn->setObjectName(QStringLiteral("FrameMaxRestore"));
    m_pUi->maxBtn->setCheckable(true);
    m_pUi->closeBtn->setObjectName(QStringLiteral("FrameClose"));
    m_pUi->maxBtn->setToolTip(tr("Maximize"));
    m_pUi->closeBtn->setToolTip(tr("Close"));

    // clicked carries the checkable button's new check state, so showMax gets true for maximise
    // and false for restore.
    connect(m_pUi->maxBtn, &QPushButton::clicked, this, &AuxiliaryTitleForm::showMax);
    connect(m_pUi->closeBtn, &QPushButton::clicked, this, &AuxiliaryTitleForm::closeWnd);
}

AuxiliaryTitleForm::~AuxiliaryTitleForm()
{
    delete m_pUi;
}

QWidget* AuxiliaryTitleForm::MaxButton() const
{
    return m_pUi->maxBtn;
}

QWidget* AuxiliaryTitleForm::CloseButton() const
{
    return m_pUi->closeBtn;
}

void AuxiliaryTitleForm::SetMaxState(bool bMax)
{
    m_bMax = bMax;
    // setChecked does not emit clicked, so mirroring the state cannot send another showMax.
    m_pUi->maxBtn->setChecked(bMax);
}

void AuxiliaryTitleForm::mousePressEvent(QMouseEvent* event)
{
    m_oDrag.Press(event);
    QWidget::mousePressEvent(event);
}

void AuxiliaryTitleForm::mouseReleaseEvent(QMouseEvent* event)
{
    m_oDrag.Release();
    QWidget::mouseReleaseEvent(event);
}

void AuxiliaryTitleForm::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit showMax(!m_bMax);
    QWidget::mouseDoubleClickEvent(event);
}

void AuxiliaryTitleForm::mouseMoveEvent(QMouseEvent* event)
{
    m_oDrag.Move(window(), event, m_bMax);
    QWidget::mouseMoveEvent(event);
}
