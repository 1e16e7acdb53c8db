/*
 * Builds a narrow panel of three device sections, each a button with a list below it, of which one
 * is open at a time. A click ends in Expand, which shows the chosen list, hides the others, swaps
 * the arrow images and starts a refresh of the list now visible. m_nDevSubType remembers the open
 * section. Logins started in a list leave the panel through its own sigFullModeLogin.
 */
#include "title_devswitch.h"

#include "fullmode_devlist.h"
#include "fullmode_types.h"

#include "widgets/customcomboxbtn.h"

#include <QFrame>
#include <QVBoxLayout>

namespace {
// This order is the section index used throughout: the name tables, m_pButtons, m_pLists,
// m_strImages, the button texts and the numbers passed to Expand must all follow it.
const int kSubTypes[3] = {DEV_SUBTYPE_DECODER, DEV_SUBTYPE_WALL_CONTROLLER, DEV_SUBTYPE_DISTRIBUTED};
const char* const kButtonNames[3] = {"btnDecoder", "btnSplicer", "btnKVM"};
const char* const kListNames[3] = {"widgetDecoder", "widgetSplicer", "widgetKVM"};
const char kPullDown[] = ":/picwhite/button/pull_down.png";
const char kPullUp[] = ":/picwhite/button/pull_up.png";

int IndexOf(int nDevSubType)
{
    for (int i = 0; i < 3; ++i) {
        if (kSubTypes[i] == nDevSubType)
            return i;
    }
    // Unknown subtypes give -1, which the lookup methods turn into a null pointer or an empty
    // string; callers have to check for that.
    return -1;
}
} // namespace

FullModeSwitchDevList::FullModeSwitchDevList(QWidget* parent)
    : QWidget(parent)
{
    RegisterFullModeTypes();
    setWindowTitle(QStringLiteral("FullModeSwitchDevList"));
    setFixedSize(161, 282);
    QVBoxLayout* pOuter = new QVBoxLayout(this);
    pOuter->setObjectName(QStringLiteral("verticalLayout"));
    pOuter->setSpacing(0);
    pOuter->setContentsMargins(0, 0, 0, 0);
    m_pFrame = new QFrame(this);
    m_pFrame->setFrameShape(QFrame::StyledPanel);
    m_pFrame->setFrameShadow(QFrame::Raised);
    pOuter->addWidget(m_pFrame);
    QVBoxLayout* pInner = new QVBoxLayout(m_pFrame);
    pInner->setObjectName(QStringLiteral("verticalLayout_2"));
    pInner->setSpacing(0);
    pInner->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 3; ++i) {
        m_pButtons[i] = new CustomComboxBtn(m_pFrame);
        m_pButtons[i]->setObjectName(QLatin1String(kButtonNames[i]));
        m_pButtons[i]->setMinimumHeight(40);
        pInner->addWidget(m_pButtons[i]);
        m_pLists[i] = new FullModeDevListForm(m_pFrame);
        m_pLists[i]->setObjectName(QLatin1String(kListNames[i]));
        // Stretch 1 lets the open list take the height the buttons leave. Hidden lists take none,
        // so with three buttons of at least 40 pixels in 282 it gets at most 162.
        pInner->addWidget(m_pLists[i], 1);
    }
    setObjectName(QStringLiteral("FullSwitchDevWidget"));
    m_pFrame->setObjectName(QStringLiteral("FullSwitchDevFrame"));

    for (int i = 0; i < 3; ++i)
        m_pLists[i]->SetDevSubType(kSubTypes[i]);
    for (FullModeDevListForm* pList : m_pLists)
        pList->SetSwitchMode();
    RetranslateTexts();
    for (CustomComboxBtn* pButton : m_pButtons)
        pButton->SetLeftImage(QString());
    // Called directly to set the first state, as no click is connected yet. It takes effect only
    // while m_nDevSubType differs from the decoder's subtype.
    on_btnDecoder_clicked();

    connect(m_pButtons[0], &CustomComboxBtn::clicked, this, &FullModeSwitchDevList::on_btnDecoder_clicked);
    connect(m_pButtons[1], &CustomComboxBtn::clicked, this, &FullModeSwitchDevList::on_btnSplicer_clicked);
    connect(m_pButtons[2], &CustomComboxBtn::clicked, this, &FullModeSwitchDevList::on_btnKVM_clicked);
    for (FullModeDevListForm* pList : m_pLists)
        connect(pList, &FullModeDevListForm::sigFullModeLogin, this, &FullModeSwitchDevList::sigFullModeLogin);
}

FullModeSwitchDevList::~FullModeSwitchDevList() = default;

// Sets nothing but the texts, so it can run again after a language change without touching the
// open section.
void FullModeSwitchDevList::RetranslateTexts()
{
    m_pButtons[0]->setText(tr("Decoder"));
    m_pButtons[1]->setText(tr("Video Wall Controller"));
    m_pButtons[2]->setText(tr("Distributed"));
}

FullModeDevListForm* FullModeSwitchDevList::List(int nDevSubType) const
{
    const int nIndex = IndexOf(nDevSubType);
    return nIndex < 0 ? nullptr : m_pLists[nIndex];
}

CustomComboxBtn* FullModeSwitchDevList::SectionButton(int nDevSubType) const
{
    const int nIndex = IndexOf(nDevSubType);
    return nIndex < 0 ? nullptr : m_pButtons[nIndex];
}

QString FullModeSwitchDevList::SectionImage(int nDevSubType) const
{
    const int nIndex = IndexOf(nDevSubType);
    // Answers from the copy that Expand keeps of each path it gives to a button.
    return nIndex < 0 ? QString() : m_strImages[nIndex];
}

void FullModeSwitchDevList::Expand(int nIndex)
{
    // A click on the open section does nothing: it neither closes the list nor refreshes it.
    // nIndex is not checked and must be 0 to 2.
    if (m_nDevSubType == kSubTypes[nIndex])
        return;
    m_nDevSubType = kSubTypes[nIndex];
    for (int i = 0; i < 3; ++i) {
        m_pLists[i]->setVisible(i == nIndex);
        // After Expand(1) the wall controller section has the pull_down image and the other two
        // have pull_up.
        m_strImages[i] = QLatin1String(i == nIndex ? kPullDown : kPullUp);
        m_pButtons[i]->SetRightImage(m_strImages[i]);
    }
    m_pLists[nIndex]->StartRefresh(false);
}

void FullModeSwitchDevList::on_btnDecoder_clicked()
{
    Expand(0);
}

void FullModeSwitchDevList::on_btnSplicer_clicked()
{
    Expand(1);
}

void FullModeSwitchDevList::on_btnKVM_clicked()
{
    Expand(2);
}

void FullModeSwitchDevList::RefreshDevLists()
{
    // Hands each list its subtype again, then returns to the decoder section whichever one was
    // open.
    for (int i = 0; i < 3; ++i)
        m_pLists[i]->SetDevSubType(kSubTypes[i]);
    on_btnDecoder_clicked();
}
