#include "module_tile.h"

#include "module_access.h"
#include "widgets/buttons/module_btn.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QTextLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

ModuleTile::ModuleTile(PAGE_BTN_E enModule, QWidget* parent)
    : ModuleDragTile(enModule, parent)
{
    resize(270, 200);
    setMinimumSize(220, 180);
    setMaximumSize(270, 200);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->setSpacing(10);
    pLayout->setContentsMargins(0, 0, 0, 0);

    auto* pTop = new QHBoxLayout;
    auto* pLabel = new QLabel(this);
    pLabel->setObjectName(QStringLiteral("label"));
    pLabel->setFixedHeight(24);
    pLabel->setMinimumWidth(10);
    pTop->addWidget(pLabel);
    pTop->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pCloseBtn = new QPushButton(this);
    m_pCloseBtn->setObjectName(QStringLiteral("closeModuleBtn"));
    m_pCloseBtn->setFixedSize(30, 30);
    m_pCloseBtn->setIconSize(QSize(24, 24));
    pTop->addWidget(m_pCloseBtn);
    pLayout->addLayout(pTop);

    auto* pIconRow = new QHBoxLayout;
    pIconRow->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pIcon = new QFrame(this);
    m_pIcon->setObjectName(QStringLiteral("icon"));
    m_pIcon->setFixedSize(67, 67);
    pIconRow->addWidget(m_pIcon);
    pIconRow->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pLayout->addLayout(pIconRow);

    auto* pText = new QVBoxLayout;
    // The name close above the description, which gets three lines.
    pText->setSpacing(4);
    pText->setContentsMargins(25, 6, 25, 0);
    m_pName = new QLabel(this);
    m_pName->setObjectName(QStringLiteral("name"));
    m_pName->setFixedHeight(20);
    m_pName->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    m_pName->setWordWrap(false);
    pText->addWidget(m_pName);
    m_pDesc = new QLabel(this);
    m_pDesc->setObjectName(QStringLiteral("desc"));
    m_pDesc->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pDesc->setWordWrap(true);
    pText->addWidget(m_pDesc);
    pText->addSpacerItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    pLayout->addLayout(pText, 1);

    m_pName->setText(ModuleBtn::GetBtnText(enModule));
    // A module this build lacks is not asked for a description it has none
    // of (that would log a warning at every login).
    if (ModuleBtn::HasBtnDesc(enModule) || ModuleAccess::IsModuleBuilt(enModule))
        m_strDesc = ModuleBtn::GetBtnDesc(enModule);
    m_pDesc->setText(m_strDesc);
    // The icon frame is a QFrame: "QPushButton #icon" matches it as a
    // descendant of the tile.
    m_strStyle = QStringLiteral("QLabel#name{font-weight:bold; color: #000000;} "
                                "QLabel#desc{color: #000000;} "
                                "QPushButton #icon{border-image: %1; background-color: %2; border-radius: 12px;}")
                     .arg(ModuleBtn::GetBtnIcon(enModule), QStringLiteral("transparent"));
    setStyleSheet(m_strStyle);
    setMouseTracking(true);
    m_pCloseBtn->hide();

    m_nState = kStateNormal;
    m_arrColor[kStateNormal] = QColor(QStringLiteral("#F8F8F8"));
    m_arrColor[kStateHover] = QColor(QStringLiteral("#FFFFFF"));
    m_arrColor[kStatePressed] = QColor(37, 104, 204, 230);
}

ModuleTile::~ModuleTile() = default;

QColor ModuleTile::GetStateColor(int nState) const
{
    return (nState >= 0 && nState < 3) ? m_arrColor[nState] : QColor();
}

QWidget* ModuleTile::IconFrame() const
{
    return m_pIcon;
}

void ModuleTile::resizeEvent(QResizeEvent* event)
{
    ModuleDragTile::resizeEvent(event);
    FitDesc();
}

void ModuleTile::FitDesc()
{
    const int nWidth = m_pDesc->width();
    // The room left on the card below the name (the layout may give the
    // label more than the card shows).
    const int nRoom = height() - m_pDesc->y();
    // A description a little too long for the card is set a point smaller
    // before it is cut.
    QFont oFont = font();
    const qreal dBase = oFont.pointSizeF() > 0 ? oFont.pointSizeF() : 9.0;
    oFont.setPointSizeF(dBase);
    if (nWidth <= 0 || m_strDesc.isEmpty()) {
        m_pDesc->setFont(oFont);
        m_pDesc->setText(m_strDesc);
        m_pDesc->setToolTip(QString());
        return;
    }
    QString strShown;
    bool bCut = true;
    for (qreal dPoints = dBase; bCut && dPoints >= dBase - kDescShrinkPoints - 0.01; dPoints -= 1.0) {
        oFont.setPointSizeF(dPoints);
        strShown = FittedDesc(oFont, nWidth, nRoom, bCut);
    }
    if (bCut) {
        oFont.setPointSizeF(dBase);
        strShown = FittedDesc(oFont, nWidth, nRoom, bCut);
    }
    m_pDesc->setFont(oFont);
    m_pDesc->setText(strShown);
    m_pDesc->setToolTip(bCut ? m_strDesc : QString());
}

QString ModuleTile::FittedDesc(const QFont& oFont, int nWidth, int nRoom, bool& bCut) const
{
    const QFontMetrics fm(oFont);
    const int nLines = qMax(1, (nRoom - fm.height()) / qMax(1, fm.lineSpacing()) + 1);
    QTextLayout oLayout(m_strDesc, oFont);
    oLayout.beginLayout();
    QString strShown;
    int nLine = 0;
    bCut = false;
    for (QTextLine line = oLayout.createLine(); line.isValid(); line = oLayout.createLine(), ++nLine) {
        line.setLineWidth(nWidth);
        if (nLine == nLines - 1) {
            const QString strRest = m_strDesc.mid(line.textStart());
            const QString strElided = fm.elidedText(strRest, Qt::ElideRight, nWidth);
            bCut = strElided != strRest;
            strShown += strElided;
            break;
        }
        strShown += m_strDesc.mid(line.textStart(), line.textLength());
    }
    oLayout.endLayout();
    return strShown;
}

void ModuleTile::paintEvent(QPaintEvent* /*event*/)
{
    QPainter oPainter(this);
    oPainter.setRenderHint(QPainter::Antialiasing);
    QPainterPath oPath;
    // Rounding 4 on the toolkit's relative scale, kept circular.
    const QRectF rcTile(rect());
    qreal rX = 4;
    qreal rY = 4;
    if (rcTile.width() > rcTile.height())
        rX = 4 * rcTile.height() / rcTile.width();
    else if (rcTile.height() > 0)
        rY = 4 * rcTile.width() / rcTile.height();
    oPath.addRoundedRect(rcTile, rX, rY, Qt::RelativeSize);
    oPainter.fillPath(oPath, m_arrColor[m_nState]);
    if (m_nState != kStateNormal) {
        oPainter.setPen(QPen(QColor(75, 144, 222, 255), 2));
        oPainter.drawRect(0, 0, width(), height());
    }
}
