/*
 * Builds the title bar from a hand-written form and forwards its controls to the owner. The
 * constructor lets Form::Setup create the widgets and connect slots by object name, then gives the
 * widgets their final names. After that the setters act on the form's widgets directly, and mouse
 * moves go to the drag helper, which moves the parent.
 */
#include "framework/widget_title.h"

#include "framework/shown_movie.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QMovie>
#include <QPushButton>
#include <QSpacerItem>

// Holds plain pointers only; the widgets belong to their Qt parents, so deleting the form leaves
// them alone.
struct WidgetTitle::Form
{
    QHBoxLayout* pOuter = nullptr;
    QFrame* pFrame = nullptr;
    QHBoxLayout* pRow = nullptr;
    QLabel* pAlarm = nullptr;
    QLabel* pLabel = nullptr;
    QPushButton* pMinBtn = nullptr;
    QPushButton* pMaxBtn = nullptr;
    QPushButton* pCloseBtn = nullptr;

    // connectSlotsByName matches on_<object name>_<signal>, so a slot for the close button must be
    // called on_closeBtn_clicked, not on_FrameClose_clicked. Connections made here survive the
    // renaming.
    void Setup(QWidget* pOwner)
    {
        pOwner->resize(857, 34);
        // Equal limits fix the height at 34; the width of 857 is just a starting size.
        pOwner->setMinimumHeight(34);
        pOwner->setMaximumHeight(34);
        pOuter = new QHBoxLayout(pOwner);
        pOuter->setSpacing(0);
        pOuter->setContentsMargins(0, 0, 0, 0);
        pFrame = new QFrame(pOwner);
        pFrame->setObjectName(QStringLiteral("titleFrame"));
        pOuter->addWidget(pFrame);

        pRow = new QHBoxLayout(pFrame);
        pRow->setSpacing(4);
        pRow->setContentsMargins(5, 0, 2, 0);
        pAlarm = new QLabel(pFrame);
        pAlarm->setObjectName(QStringLiteral("lblAlarm"));
        pRow->addWidget(pAlarm);
        pLabel = new QLabel(pFrame);
        pLabel->setObjectName(QStringLiteral("label"));
        pRow->addWidget(pLabel, 1);
        pRow->addItem(new QSpacerItem(52, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        pMinBtn = new QPushButton(pFrame);
        pMinBtn->setObjectName(QStringLiteral("WidgetMin"));
        pMinBtn->setFocusPolicy(Qt::NoFocus);
        // Hidden explicitly, so showing the bar does not show the button.
        pMinBtn->hide();
        pRow->addWidget(pMinBtn);
        pMaxBtn = new QPushButton(pFrame);
        pMaxBtn->setObjectName(QStringLiteral("videoMaxBtn"));
        pRow->addWidget(pMaxBtn);
        pCloseBtn = new QPushButton(pFrame);
        pCloseBtn->setObjectName(QStringLiteral("closeBtn"));
        pRow->addWidget(pCloseBtn);

        // The slots keep the form's names: bind them before the renaming.
        QMetaObject::connectSlotsByName(pOwner);
    }
};

WidgetTitle::WidgetTitle(QWidget* parent)
    : TitleBar(parent)
    , m_pUi(new Form)
{
    m_pUi->Setup(this);
    m_pUi->pFrame->setObjectName(QStringLiteral("WidgetTitle"));
    m_pUi->pLabel->setObjectName(QStringLiteral("WidgetTitleLabel"));
    m_pUi->pMaxBtn->setObjectName(QStringLiteral("FrameMaxRestore"));
    // Qt toggles a checkable button on a click before clicked is emitted, so a handler sees the
    // new state.
    m_pUi->pMaxBtn->setCheckable(true);
    m_pUi->pCloseBtn->setObjectName(QStringLiteral("FrameClose"));

    m_pUi->pMinBtn->setToolTip(tr("Minimize"));
    connect(m_pUi->pMinBtn, &QPushButton::clicked, this, &WidgetTitle::minWdtSig);

    m_pUi->pAlarm->hide();
    // Created without a parent, so the destructor has to delete it.
    m_pMovie = new QMovie(QStringLiteral(":/pic/gif/alarm2.gif"));
    // Runs only while the alarm sign shows.
    ShownMovie::Bind(m_pUi->pAlarm, m_pMovie);

    // setWindowFlags replaces the whole set, so the present flags are passed along.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
}

WidgetTitle::~WidgetTitle()
{
    // The child widgets still exist here, as the QWidget destructor deletes them later. The label
    // lets go of the movie before the movie is deleted.
    m_pUi->pAlarm->setMovie(nullptr);
    delete m_pMovie;
    delete m_pUi;
}

void WidgetTitle::SetTitle(const QString& strTitle)
{
    // Shown without the runs of blanks and the padding some titles carry.
    m_pUi->pLabel->setText(strTitle.simplified());
}

QString WidgetTitle::GetTitle() const
{
    // The cleaned text, not what was passed in: after SetTitle("  Gate   1 ") this returns "Gate
    // 1".
    return m_pUi->pLabel->text();
}

void WidgetTitle::HideMaxBtn()
{
    m_pUi->pMaxBtn->hide();
}

void WidgetTitle::ShowMinBtn(bool bShow)
{
    m_pUi->pMinBtn->setVisible(bShow);
}

QPushButton* WidgetTitle::GetMinBtn() const
{
    return m_pUi->pMinBtn;
}

QPushButton* WidgetTitle::GetMaxBtn() const
{
    return m_pUi->pMaxBtn;
}

void WidgetTitle::SetMovable(bool bMovable)
{
    m_bMovable = bMovable;
}

void WidgetTitle::ShowAlarm(bool bShow)
{
    m_pUi->pAlarm->setVisible(bShow);
}

void WidgetTitle::mouseMoveEvent(QMouseEvent* event)
{
    // A bar without a parent has nothing to move. The lock is passed inverted: true means the
    // window must stay put.
    if (QWidget* pParent = parentWidget())
        m_oDrag.Move(pParent, event, !m_bMovable);
}
