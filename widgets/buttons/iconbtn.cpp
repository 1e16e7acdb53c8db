/*
 * Fills in the form from the ModuleBtn tables and paints the tile background itself. The base
 * class tracks the pointer in m_nState and asks for a repaint when it changes; paintEvent() uses
 * that state as the index into m_arrColor, so every state needs a colour set in the constructor.
 */
#include "iconbtn.h"

#include "ui_iconbtn.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

IconBtn::IconBtn(PAGE_BTN_E enModule, QWidget* parent)
    : ModuleDragTile(enModule, parent)
    , m_pUi(new Ui::IconBtn)
{
    m_pUi->setupUi(this);

    m_strStyle = QStringLiteral("QLabel#name{font-weight:bold; color: #000000;} "
                                "QLabel#desc{color: #000000;} "
                                "QPushButton #icon{border-image: %1; background-color: %2; border-radius: 12px;}")
                     .arg(ModuleBtn::GetBtnIcon(enModule), ModuleBtn::GetBtnColor(enModule));
    setStyleSheet(m_strStyle);
    setMouseTracking(true);

    const QString strName = ModuleBtn::GetBtnText(enModule);
    m_pUi->lblName->setText(strName);

    m_nState = kStateNormal;
    m_arrColor[kStateNormal] = QColor(QStringLiteral("#14151b"));
    m_arrColor[kStateHover] = QColor(QStringLiteral("#d4eaf4"));
    m_arrColor[kStatePressed] = QColor(QStringLiteral("#b6d9e9"));

    QFont oFont;
    oFont.setPixelSize(12);
    // Measured with a 12 pixel font plus 10 pixels of room, so that a long module name widens the
    // tile beyond its icon.
    const int nNameWidth = QFontMetrics(oFont).horizontalAdvance(strName) + 10;
    setMinimumWidth(qMax(m_pUi->icon->width(), nNameWidth));
}

IconBtn::~IconBtn()
{
    delete m_pUi;
}

QWidget* IconBtn::IconFrame() const
{
    return m_pUi->icon;
}

void IconBtn::paintEvent(QPaintEvent* /*event*/)
{
    QPainter oPainter(this);
    QPainterPath oPath;
    // Roundness 8 for the shorter side, the longer side in proportion, so
    // that the corners stay circular.
    const QRectF rcTile(rect());
    // Relative radii are percentages of half the side. A tile of 100 x 80 gets int(8 * 80 / 100) =
    // 6 across and 8 down, which is 3 and 3.2 pixels.
    int nXRnd = 8;
    int nYRnd = 8;
    if (rcTile.width() > rcTile.height())
        nXRnd = int(8 * rcTile.height() / rcTile.width());
    else
        nYRnd = int(8 * rcTile.width() / rcTile.height());
    oPath.addRoundedRect(rcTile, nXRnd, nYRnd, Qt::RelativeSize);
    oPainter.fillPath(oPath, m_arrColor[m_nState]);
    if (m_nState != kStateNormal) {
        // The 2 pixel pen is centred on the widget's edge, so its outer half is clipped and a thin
        // square frame remains.
        oPainter.setPen(QPen(QColor(75, 144, 222), 2));
        oPainter.drawRect(0, 0, width(), height());
    }
}
