/*
 * Stacks three sections, each a button over a device list, and keeps them in step through one
 * index that runs across the sub types, buttons, lists and images. A button click reaches Expand
 * through its slot, which shows that section's list, hides the other two and starts a refresh.
 * Login signals of the lists are forwarded unchanged. FitWidth measures the titles and the devices
 * the lists hold, so it has to run again whenever either changes.
 */
#include "title_devswitch.h"

#include "app/fullmode/fullmode_devlist.h"
#include "app/fullmode/fullmode_types.h"
#include "app/login/login_devtable_model.h"
#include "app/login/login_devtable_view.h"

#include "widgets/buttons/customcomboxbtn.h"

#include <QFontMetrics>
#include <QFrame>
#include <QVBoxLayout>

namespace {
// The order is a contract: the three click slots pass 0, 1 and 2 to Expand, and RetranslateTexts
// sets the titles by the same positions.
const int kSubTypes[3] = {DEV_SUBTYPE_DECODER, DEV_SUBTYPE_WALL_CONTROLLER, DEV_SUBTYPE_DISTRIBUTED};
const char* const kButtonNames[3] = {"btnDecoder", "btnSplicer", "btnKVM"};
const char* const kListNames[3] = {"widgetDecoder", "widgetSplicer", "widgetKVM"};
const char kPullDown[] = ":/picwhite/button/pull_down.png";
const char kPullUp[] = ":/picwhite/button/pull_up.png";
const int kDesignWidth = 161;
const int kHeight = 282;
const int kMostWidth = 360;     // longer names are elided
const int kTextPadding = 16;    // left and right of a cell's or a title's text
const int kListColumns = 48;    // the device icon and the tick columns

int IndexOf(int nDevSubType)
{
    for (int i = 0; i < 3; ++i) {
        if (kSubTypes[i] == nDevSubType)
            return i;
    }
    return -1;
}
} // namespace

FullModeSwitchDevList::FullModeSwitchDevList(QWidget* parent)
    : QWidget(parent)
{
    RegisterFullModeTypes();
    setFixedSize(kDesignWidth, kHeight);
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
        // The style sheet gives the section buttons their background.
        m_pButtons[i]->setAttribute(Qt::WA_StyledBackground);
        m_pButtons[i]->setMinimumHeight(40);
        pInner->addWidget(m_pButtons[i]);
        m_pLists[i] = new FullModeDevListForm(m_pFrame);
        m_pLists[i]->setObjectName(QLatin1String(kListNames[i]));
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
    on_btnDecoder_clicked();

    connect(m_pButtons[0], &CustomComboxBtn::clicked, this, &FullModeSwitchDevList::on_btnDecoder_clicked);
    connect(m_pButtons[1], &CustomComboxBtn::clicked, this, &FullModeSwitchDevList::on_btnSplicer_clicked);
    connect(m_pButtons[2], &CustomComboxBtn::clicked, this, &FullModeSwitchDevList::on_btnKVM_clicked);
    for (FullModeDevListForm* pList : m_pLists)
        connect(pList, &FullModeDevListForm::sigFullModeLogin, this, &FullModeSwitchDevList::sigFullModeLogin);
}

FullModeSwitchDevList::~FullModeSwitchDevList() = default;

void FullModeSwitchDevList::RetranslateTexts()
{
    setWindowTitle(tr("Switch Device"));
    m_pButtons[0]->setText(tr("Decoder"));
    m_pButtons[1]->setText(tr("Video Wall Controller"));
    m_pButtons[2]->setText(tr("Distributed"));
    FitWidth();
}

void FullModeSwitchDevList::FitWidth()
{
    int nWidth = kDesignWidth;
    for (CustomComboxBtn* pButton : m_pButtons) {
        // The style sheet's font and padding count in the size hint only once the button is
        // polished, and this can run before the panel was ever shown.
        pButton->ensurePolished();
        nWidth = qMax(nWidth, pButton->sizeHint().width() + kTextPadding);
    }
    for (FullModeDevListForm* pList : m_pLists) {
        const QFontMetrics fm = pList->fontMetrics();
        for (const CDeviceBean& oDev : pList->Devices()) {
            const int nText = qMax(fm.horizontalAdvance(QString::fromStdString(oDev.strName)),
                                   fm.horizontalAdvance(QString::fromStdString(oDev.strIp)));
            // The wider of name and address decides. With a text of 200 and a frame width of 1 the
            // panel needs 200 + 16 + 48 + 2 = 266.
            nWidth = qMax(nWidth, nText + kTextPadding + kListColumns + 2 * m_pFrame->frameWidth());
        }
    }
    // The result stays between 161 and 360: a need of 266 is taken as it is, one of 450 is cut to
    // 360. The size must be set before the loop below, which reads it back through width().
    setFixedSize(qMin(nWidth, kMostWidth), kHeight);
    // The names take the width the panel has.
    for (FullModeDevListForm* pList : m_pLists) {
        // The name column gets what the frames and the fixed columns leave: a panel of 266 with
        // both frame widths at 1 gives 266 - 4 - 48 = 214. It never drops below 100.
        const int nName = width() - 2 * (m_pFrame->frameWidth() + pList->View()->frameWidth()) - kListColumns;
        pList->View()->setColumnWidth(LoginDevModelEx::ColName, qMax(100, nName));
    }
}

FullModeDevListForm* FullModeSwitchDevList::List(int nDevSubType) const
{
    // A sub type outside the table gives -1 and so a null pointer, which the caller has to check
    // for.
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
    return nIndex < 0 ? QString() : m_strImages[nIndex];
}

void FullModeSwitchDevList::Expand(int nIndex)
{
    // A click on the open section changes nothing, so one section always stays open; it does not
    // start a refresh either.
    if (m_nDevSubType == kSubTypes[nIndex])
        return;
    m_nDevSubType = kSubTypes[nIndex];
    for (int i = 0; i < 3; ++i) {
        m_pLists[i]->setVisible(i == nIndex);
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
    for (int i = 0; i < 3; ++i)
        m_pLists[i]->SetDevSubType(kSubTypes[i]);
    // Measured after the loop because it reads the devices the lists hold now.
    FitWidth();
    // If the decoder section is open already, Expand returns at once and no StartRefresh follows
    // from here.
    on_btnDecoder_clicked();
}
