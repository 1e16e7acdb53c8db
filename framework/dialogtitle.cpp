#include "framework/dialogtitle.h"

#include "ui_dialogtitle.h"

#include <QMouseEvent>

DialogTitle::DialogTitle(QWidget* parent)
    : TitleBar(parent)
    , m_pUi(new Ui::DialogTitle)
{
    m_pUi->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    m_pUi->frame->setObjectName(QStringLiteral("DialogTitleFrame"));
    m_pUi->label->setObjectName(QStringLiteral("LabelTitle"));
    m_pUi->videoMaxBtn->setObjectName(QStringLiteral("FrameMaxRestore"));
    m_pUi->closeBtn->setObjectName(QStringLiteral("DialogClose"));
}

DialogTitle::~DialogTitle()
{
    delete m_pUi;
}

void DialogTitle::SetTitle(const QString& strTitle)
{
    // Shown without the runs of blanks and the padding some titles carry.
    m_pUi->label->setText(strTitle.simplified());
}

QString DialogTitle::GetTitle() const
{
    return m_pUi->label->text();
}

void DialogTitle::SetMaxBtnVisible(bool bVisible)
{
    m_pUi->videoMaxBtn->setVisible(bVisible);
}

void DialogTitle::SetCloseBtnHidden(bool bHidden)
{
    m_pUi->closeBtn->setHidden(bHidden);
}

void DialogTitle::SetMaxChecked(bool bChecked)
{
    m_pUi->videoMaxBtn->setChecked(bChecked);
}

QPushButton* DialogTitle::GetMaxBtn() const
{
    return m_pUi->videoMaxBtn;
}

void DialogTitle::mouseMoveEvent(QMouseEvent* event)
{
    m_oDrag.Move(window(), event, m_bMaximized);
}
