/*
 * Builds the fisheye panel in code and keeps three things in step: the stored mount and display
 * mode, the look of the buttons, and which display buttons are visible. A click reaches a slot by
 * object name, the slot passes its constant to SetFixMode or SetPtzMode, and these redraw and then
 * emit fisheye_fixptzmode for the stored pane. SetModes takes the same drawing path without
 * emitting. The table of display buttons ties column, mode, tooltip and icon together, so its
 * order matters to the drawing and the visibility rules.
 */
#include "fisheye_ex.h"

#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// One display button. The name must fit a slot on_<name>_clicked, the tip is marked for
// translation here and translated in BuildForm, and the icon is the stem of two picture names. The
// position in the table is the column: ShowModeButtons shows columns 1 to 6 for ceiling and
// desktop and 7 to 10 for wall, so a new or moved entry needs that rule checked.
struct DisplayButtonDef
{
    const char* pszName;
    int nMode;
    const char* pszTip;
    const char* pszIcon;
};

// By grid column of the display-mode row.
const DisplayButtonDef kDisplayButtons[CFisheyeEx::DISPLAY_BUTTONS] = {
    {"btnOriginal", FISHEYE_MODE_ORIGINAL, QT_TRANSLATE_NOOP("CFisheyeEx", "Original Image"), "original"},
    {"btn360_1PTZ", FISHEYE_MODE_360_1PTZ, QT_TRANSLATE_NOOP("CFisheyeEx", "360° Panoramic + 1PTZ"), "360+1PTZ"},
    {"btn180", FISHEYE_MODE_180, QT_TRANSLATE_NOOP("CFisheyeEx", "180° Panoramic"), "2-180"},
    {"btnFish_3PTZ", FISHEYE_MODE_FISH_3PTZ, QT_TRANSLATE_NOOP("CFisheyeEx", "Fisheye + 3PTZ"), "fish+3PTZ"},
    {"btnFish_LEFT_4PTZ", FISHEYE_MODE_FISH_LEFT_4PTZ, QT_TRANSLATE_NOOP("CFisheyeEx", "Fisheye + 4PTZ"),
     "fishleft+4PTZ"},
    {"btn360_6PTZ", FISHEYE_MODE_360_6PTZ, QT_TRANSLATE_NOOP("CFisheyeEx", "360° Panoramic + 6PTZ"), "360+6PTZ"},
    {"btnFish_8PTZ", FISHEYE_MODE_FISH_8PTZ, QT_TRANSLATE_NOOP("CFisheyeEx", "Fisheye + 8PTZ"), "fish+8PTZ"},
    {"btnPanorama", FISHEYE_MODE_PANORAMA, QT_TRANSLATE_NOOP("CFisheyeEx", "Panoramic"), "full_fisheye"},
    {"btnPr_3PTZ", FISHEYE_MODE_PR_3PTZ, QT_TRANSLATE_NOOP("CFisheyeEx", "Panoramic + 3PTZ"), "full+3PTZ"},
    {"btnPr_4PTZ", FISHEYE_MODE_PR_4PTZ, QT_TRANSLATE_NOOP("CFisheyeEx", "Panoramic + 4PTZ"), "full+4PTZ"},
    {"btnPr_8PTZ", FISHEYE_MODE_PR_8PTZ, QT_TRANSLATE_NOOP("CFisheyeEx", "Panoramic + 8PTZ"), "full+8PTZ"},
};

// Dynamic properties on the buttons: the icon stem, so that a mount button can be redrawn without
// a table, and the state last drawn, which IsDrawnSelected reads back.
const char kIconProperty[] = "fisheyeIcon";
const char kSelectedProperty[] = "fisheyeSelected";

// The grid column of a display mode; -1 for a mode without a button.
int ColumnOfMode(int nMode)
{
    // Mode values and columns differ: mode 1 sits in column 2, mode 2 in column 1, and modes 5 and
    // 6 give -1.
    for (int i = 0; i < CFisheyeEx::DISPLAY_BUTTONS; ++i)
    {
        if (kDisplayButtons[i].nMode == nMode)
            return i;
    }
    return -1;
}

QPushButton* MakeButton(QWidget* pParent, const QString& strName, const QString& strTip, const QString& strIcon)
{
    QPushButton* pButton = new QPushButton(pParent);
    pButton->setObjectName(strName);
    pButton->setToolTip(strTip);
    pButton->setFixedSize(40, 40);
    pButton->setFocusPolicy(Qt::NoFocus);
    pButton->setProperty(kIconProperty, strIcon);
    return pButton;
}

} // namespace

CFisheyeEx::CFisheyeEx(QWidget* parent)
    : QDialog(parent)
{
    // The order counts: connectSlotsByName needs the finished widgets under their first names, and
    // InitUi draws on buttons that BuildForm has created.
    BuildForm();
    // Matches on_<object name>_clicked to the child of that name. A name that fits no slot is not
    // a compile error; the button just stays without effect.
    QMetaObject::connectSlotsByName(this);
    setAttribute(Qt::WA_NativeWindow);
    // A frameless window that bypasses the window manager has no title bar to drag, so the mouse
    // handlers below move it by m_pHead.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint);
    setWindowTitle(tr("Fisheye Mode"));
    m_pHead->setObjectName(QStringLiteral("PopWindTitle"));
    // Renamed only after the slots are connected; under this name on_btnClose_clicked would not
    // have been found.
    m_pClose->setObjectName(QStringLiteral("CloseBtn4"));
    setObjectName(QStringLiteral("PopWindBackgroud"));
    m_strTitle = QStringLiteral(" ");
    m_pName->setText(m_strTitle);
    InitUi();
}

CFisheyeEx::~CFisheyeEx() = default;

void CFisheyeEx::BuildForm()
{
    resize(546, 180);
    QVBoxLayout* pOuter = new QVBoxLayout(this);
    pOuter->setObjectName(QStringLiteral("verticalLayout_2"));
    pOuter->setSpacing(10);
    pOuter->setContentsMargins(0, 0, 0, 10);

    m_pHead = new QWidget(this);
    m_pHead->setObjectName(QStringLiteral("widgetHead"));
    m_pHead->setMaximumHeight(18);
    QHBoxLayout* pHead = new QHBoxLayout(m_pHead);
    pHead->setSpacing(0);
    pHead->setContentsMargins(0, 0, 0, 0);
    m_pName = new QLabel(m_pHead);
    m_pName->setObjectName(QStringLiteral("labName"));
    pHead->addWidget(m_pName);
    m_pClose = new QPushButton(m_pHead);
    m_pClose->setObjectName(QStringLiteral("btnClose"));
    m_pClose->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pClose->setFocusPolicy(Qt::NoFocus);
    pHead->addWidget(m_pClose);
    pOuter->addWidget(m_pHead);

    QWidget* pBody = new QWidget(this);
    pBody->setObjectName(QStringLiteral("widget"));
    QVBoxLayout* pBodyLayout = new QVBoxLayout(pBody);
    pBodyLayout->setObjectName(QStringLiteral("verticalLayout"));
    pBodyLayout->setSpacing(10);
    pBodyLayout->setContentsMargins(12, 0, 12, 0);

    QLabel* pMount = new QLabel(tr("Mount"), pBody);
    pMount->setObjectName(QStringLiteral("lab_mounting"));
    pBodyLayout->addWidget(pMount);
    QHBoxLayout* pMountRow = new QHBoxLayout;
    pMountRow->setSpacing(8);
    m_pCeil = MakeButton(pBody, QStringLiteral("btnCeil"), tr("Ceiling"), QStringLiteral("ceil"));
    m_pWall = MakeButton(pBody, QStringLiteral("btnWall"), tr("Wall"), QStringLiteral("wall"));
    m_pTable = MakeButton(pBody, QStringLiteral("btnTable"), tr("Desktop"), QStringLiteral("table"));
    pMountRow->addWidget(m_pCeil);
    pMountRow->addWidget(m_pWall);
    pMountRow->addWidget(m_pTable);
    // The expanding spacer takes the spare width and keeps the three mount buttons at the left.
    pMountRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pBodyLayout->addLayout(pMountRow);

    QWidget* pDisplay = new QWidget(pBody);
    pDisplay->setObjectName(QStringLiteral("widget_2"));
    QVBoxLayout* pDisplayLayout = new QVBoxLayout(pDisplay);
    pDisplayLayout->setContentsMargins(0, 0, 0, 0);
    QLabel* pLine = new QLabel(pDisplay);
    pLine->setObjectName(QStringLiteral("lab_line1"));
    pLine->setFixedHeight(2);
    pDisplayLayout->addWidget(pLine);
    QLabel* pDisplayLabel = new QLabel(tr("Display Mode"), pDisplay);
    pDisplayLabel->setObjectName(QStringLiteral("lab_display"));
    pDisplayLayout->addWidget(pDisplayLabel);
    QGridLayout* pButtons = new QGridLayout;
    // The loop index is both the table index and the grid column, so m_pDisplayBtns[i] belongs to
    // kDisplayButtons[i] everywhere else.
    for (int i = 0; i < DISPLAY_BUTTONS; ++i)
    {
        const DisplayButtonDef& oDef = kDisplayButtons[i];
        m_pDisplayBtns[i] = MakeButton(pDisplay, QLatin1String(oDef.pszName), tr(oDef.pszTip),
                                       QLatin1String(oDef.pszIcon));
        pButtons->addWidget(m_pDisplayBtns[i], 0, i);
    }
    pDisplayLayout->addLayout(pButtons);
    pBodyLayout->addWidget(pDisplay);
    pOuter->addWidget(pBody);

    // These names replace the ones set above. Both captions end up with the same name, so one
    // style sheet selector covers them.
    pMount->setObjectName(QStringLiteral("PopLabel"));
    pDisplayLabel->setObjectName(QStringLiteral("PopLabel"));
    pLine->setObjectName(QStringLiteral("SpilitLabel"));
}

// Draws the state that the members start with: ceiling mount and original image. No signal is
// emitted.
void CFisheyeEx::InitUi()
{
    DrawButton(m_pCeil, m_pCeil->property(kIconProperty).toString(), true);
    DrawButton(m_pTable, m_pTable->property(kIconProperty).toString(), false);
    DrawButton(m_pWall, m_pWall->property(kIconProperty).toString(), false);
    for (int i = 0; i < DISPLAY_BUTTONS; ++i)
        DrawButton(m_pDisplayBtns[i], QLatin1String(kDisplayButtons[i].pszIcon), i == 0);
    m_nSelDisplay = 0;
    ShowModeButtons(0);
}

// Sets the whole look of a button through its style sheet and records the state in a property. A
// null button is ignored.
void CFisheyeEx::DrawButton(QPushButton* pButton, const QString& strIcon, bool bSelected)
{
    if (!pButton)
        return;
    // The stem "ceil" gives ceil_normal.png and ceil_active.png under the resource folder.
    const QString strNormal = QStringLiteral(":/pic/fish_eye/%1_normal.png").arg(strIcon);
    const QString strActive = QStringLiteral(":/pic/fish_eye/%1_active.png").arg(strIcon);
    QString strStyle;
    // Both pictures are required even for one state, since the unselected look uses the active one
    // for hovering.
    if (!QFile::exists(strNormal) || !QFile::exists(strActive))
    {
        // Without its pictures the button shows its mode by a frame.
        strStyle = bSelected ? QStringLiteral("QPushButton{border:2px solid #FF9933;}")
                             : QStringLiteral("QPushButton{border:1px solid #666666;}"
                                              "QPushButton:hover{border:1px solid #FF9933;}");
    }
    else if (bSelected)
    {
        strStyle = QStringLiteral("QPushButton{border:none;background-image:url(%1);}").arg(strActive);
    }
    else
    {
        // The two-argument arg() fills both places in one pass, so a percent sign in the first
        // path cannot be taken for a place marker.
        strStyle = QStringLiteral("QPushButton{border:none;background-image:url(%1);}"
                                  "QPushButton:hover{background-image:url(%2);}")
                       .arg(strNormal, strActive);
    }
    pButton->setStyleSheet(strStyle);
    pButton->setProperty(kSelectedProperty, bSelected);
}

bool CFisheyeEx::IsDrawnSelected(const QPushButton* pButton)
{
    return pButton && pButton->property(kSelectedProperty).toBool();
}

QPushButton* CFisheyeEx::DisplayButton(int nColumn) const
{
    // A column outside 0..10 gives null, which IsDrawnSelected and DrawButton accept.
    return nColumn >= 0 && nColumn < DISPLAY_BUTTONS ? m_pDisplayBtns[nColumn] : nullptr;
}

int CFisheyeEx::DisplayMode(int nColumn)
{
    // Column 2, for example, gives mode 1; -1 stands for a column outside the table.
    return nColumn >= 0 && nColumn < DISPLAY_BUTTONS ? kDisplayButtons[nColumn].nMode : -1;
}

QPushButton* CFisheyeEx::MountButton(int nFixMode) const
{
    switch (nFixMode)
    {
    case FISHEYE_MOUNT_CEILING:
        return m_pCeil;
    case FISHEYE_MOUNT_DESKTOP:
        return m_pTable;
    case FISHEYE_MOUNT_WALL:
        return m_pWall;
    default:
        return nullptr;
    }
}

// Leaves only the display buttons that fit the mount. An unknown mount value leaves just the
// original image button.
void CFisheyeEx::ShowModeButtons(int nFixMode)
{
    // Column 0 is left out of the loop because the original image is offered for every mount.
    for (int i = 1; i < DISPLAY_BUTTONS; ++i)
    {
        bool bShow = false;
        if (nFixMode == FISHEYE_MOUNT_CEILING || nFixMode == FISHEYE_MOUNT_DESKTOP)
            bShow = i <= 6;
        else if (nFixMode == FISHEYE_MOUNT_WALL)
            bShow = i >= 7;
        m_pDisplayBtns[i]->setVisible(bShow);
    }
    m_pDisplayBtns[0]->setVisible(true);
    // The number of visible buttons has changed, so the panel is fitted to its new content.
    adjustSize();
}

// Redraws all three, so at most one mount is selected; an unknown value selects none.
void CFisheyeEx::DrawMountButtons(int nFixMode)
{
    DrawButton(m_pCeil, m_pCeil->property(kIconProperty).toString(), nFixMode == FISHEYE_MOUNT_CEILING);
    DrawButton(m_pTable, m_pTable->property(kIconProperty).toString(), nFixMode == FISHEYE_MOUNT_DESKTOP);
    DrawButton(m_pWall, m_pWall->property(kIconProperty).toString(), nFixMode == FISHEYE_MOUNT_WALL);
}

// Moves the selection from the last drawn mode to the new one. m_nSelDisplay holds a mode, not a
// column, hence the two lookups: going from mode 1 to mode 4 clears column 2 and selects column 3.
void CFisheyeEx::DrawDisplayButtons(int nPtzMode)
{
    // The old button is cleared before the new one is drawn. In the other order, drawing the same
    // mode twice would leave it unselected.
    const int nOld = ColumnOfMode(m_nSelDisplay);
    if (nOld >= 0)
        DrawButton(m_pDisplayBtns[nOld], QLatin1String(kDisplayButtons[nOld].pszIcon), false);
    const int nNew = ColumnOfMode(nPtzMode);
    if (nNew >= 0)
        DrawButton(m_pDisplayBtns[nNew], QLatin1String(kDisplayButtons[nNew].pszIcon), true);
    // Kept even for a mode without a button; the next call then finds no column to clear.
    m_nSelDisplay = nPtzMode;
}

// Takes over the modes of a pane. Later clicks are compared with these values, so a click on the
// mode already shown emits nothing.
void CFisheyeEx::SetModes(int nFixMode, int nPtzMode)
{
    m_nFixMode = nFixMode;
    m_nPtzMode = nPtzMode;
    DrawMountButtons(nFixMode);
    DrawDisplayButtons(nPtzMode);
    ShowModeButtons(nFixMode);
}

// The pane number stored here goes out with every signal, so it must be set before the operator
// chooses; until then it is -1.
void CFisheyeEx::SetTitle(int nPane, const QString& strName)
{
    m_nPane = nPane;
    m_strTitle = strName;
    m_pName->setText(strName);
}

// Changes the mount on a click. The display mode falls back to the original image, because the
// buttons of the old mount may not be offered for the new one: from wall with mode 9 to ceiling
// gives mode 0 and columns 0 to 6. One signal reports both changes.
void CFisheyeEx::SetFixMode(int nFixMode)
{
    if (nFixMode == m_nFixMode)
        return;
    // Members and buttons are updated before the signal, so a directly connected slot that asks
    // GetFixMode or GetPtzMode gets the new values.
    m_nPtzMode = FISHEYE_MODE_ORIGINAL;
    m_nFixMode = nFixMode;
    DrawMountButtons(nFixMode);
    DrawDisplayButtons(FISHEYE_MODE_ORIGINAL);
    ShowModeButtons(nFixMode);
    emit fisheye_fixptzmode(m_nPane, static_cast<FISHEYE_FIX_MODE_E>(nFixMode), FISHEYE_MODE_ORIGINAL, false);
}

// Changes the display mode under the present mount. The last signal argument is true for every
// mode but the original image.
void CFisheyeEx::SetPtzMode(int nPtzMode)
{
    if (nPtzMode == m_nPtzMode)
        return;
    m_nPtzMode = nPtzMode;
    DrawDisplayButtons(nPtzMode);
    emit fisheye_fixptzmode(m_nPane, static_cast<FISHEYE_FIX_MODE_E>(m_nFixMode),
                            static_cast<FISHEYE_PTZ_MODE_E>(nPtzMode), nPtzMode != FISHEYE_MODE_ORIGINAL);
}

void CFisheyeEx::on_btnClose_clicked()
{
    // hide() alone does not touch m_bShown, so it is cleared here for IsOpen to report that the
    // operator closed the panel.
    m_bShown = false;
    hide();
}

void CFisheyeEx::on_btnCeil_clicked()
{
    SetFixMode(FISHEYE_MOUNT_CEILING);
}

void CFisheyeEx::on_btnWall_clicked()
{
    SetFixMode(FISHEYE_MOUNT_WALL);
}

void CFisheyeEx::on_btnTable_clicked()
{
    SetFixMode(FISHEYE_MOUNT_DESKTOP);
}

// This slot and the ones below differ only in the mode they pass; each name must match its entry
// in kDisplayButtons.
void CFisheyeEx::on_btnOriginal_clicked()
{
    SetPtzMode(FISHEYE_MODE_ORIGINAL);
}

void CFisheyeEx::on_btn180_clicked()
{
    SetPtzMode(FISHEYE_MODE_180);
}

void CFisheyeEx::on_btn360_1PTZ_clicked()
{
    SetPtzMode(FISHEYE_MODE_360_1PTZ);
}

void CFisheyeEx::on_btn360_6PTZ_clicked()
{
    SetPtzMode(FISHEYE_MODE_360_6PTZ);
}

void CFisheyeEx::on_btnFish_3PTZ_clicked()
{
    SetPtzMode(FISHEYE_MODE_FISH_3PTZ);
}

void CFisheyeEx::on_btnFish_LEFT_4PTZ_clicked()
{
    SetPtzMode(FISHEYE_MODE_FISH_LEFT_4PTZ);
}

void CFisheyeEx::on_btnFish_8PTZ_clicked()
{
    SetPtzMode(FISHEYE_MODE_FISH_8PTZ);
}

void CFisheyeEx::on_btnPanorama_clicked()
{
    SetPtzMode(FISHEYE_MODE_PANORAMA);
}

void CFisheyeEx::on_btnPr_3PTZ_clicked()
{
    SetPtzMode(FISHEYE_MODE_PR_3PTZ);
}

void CFisheyeEx::on_btnPr_4PTZ_clicked()
{
    SetPtzMode(FISHEYE_MODE_PR_4PTZ);
}

void CFisheyeEx::on_btnPr_8PTZ_clicked()
{
    SetPtzMode(FISHEYE_MODE_PR_8PTZ);
}

void CFisheyeEx::mousePressEvent(QMouseEvent* event)
{
    // Kept in panel coordinates, both to test where the drag began and as the offset between
    // cursor and panel corner.
    m_oPressPoint = event->pos();
    QDialog::mousePressEvent(event);
}

// Moves the panel while the left button is held, if the press fell inside the head and left of the
// close button's width.
void CFisheyeEx::mouseMoveEvent(QMouseEvent* event)
{
    const QRect oHead = m_pHead->geometry();
    const QPoint oInHead = m_oPressPoint - oHead.topLeft();
    // The strict comparison with 0 also shuts out the point (0, 0) that mouseReleaseEvent stores.
    if ((event->buttons() & Qt::LeftButton) && oInHead.x() > 0 && oInHead.x() < oHead.width() - m_pClose->width()
        && oInHead.y() > 0 && oInHead.y() < oHead.height())
    {
        // Cursor position minus press offset is the new top left corner: pressed at (30, 8) and
        // now at (530, 308) on screen, the panel goes to (500, 300).
        QPoint oTarget = event->globalPos() - m_oPressPoint;
        // move() counts from the parent when the panel is embedded as a child, and from the screen
        // when it is a window.
        if (!isWindow() && parentWidget())
            oTarget = parentWidget()->mapFromGlobal(oTarget);
        move(oTarget);
    }
    QDialog::mouseMoveEvent(event);
}

void CFisheyeEx::mouseReleaseEvent(QMouseEvent* event)
{
    // The head begins at the panel's corner, so this point lies outside the draggable area and
    // ends the drag.
    m_oPressPoint = QPoint(0, 0);
    QDialog::mouseReleaseEvent(event);
}
