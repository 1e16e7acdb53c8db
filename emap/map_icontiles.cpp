/*
 * Draws one library icon and keeps its default, selected and hover state, showing changes through
 * a style sheet or the mark's visibility. A tile alters only itself: it turns selected on a mouse
 * press, while its owner clears the other tiles through SetSelected.
 */
#include "map_icontiles.h"
#include "svc/core/picturegate.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

const char* const kNormal = "color: #B0B0B0;";
const char* const kHover = "background:#CDE3FC;";
const char* const kSelected = "background:#78B7FE;";

} // namespace

MapIconAdd::MapIconAdd(QWidget* parent)
    : MapPicAdd(parent)
{
    SetFrameName(QStringLiteral("frameIcon"));
    TipLabel()->hide();
}

MapIconItem::MapIconItem(QWidget* parent, const QString& strPath, bool bDefault)
    : QWidget(parent)
    , m_bDefault(bDefault)
    , m_strPath(strPath)
{
    setObjectName(QStringLiteral("MapIconItem"));
    resize(100, 96);
    auto* pOuter = new QVBoxLayout(this);
    pOuter->setSpacing(0);
    pOuter->setContentsMargins(0, 0, 0, 0);
    m_pFrame = new QFrame(this);
    m_pFrame->setObjectName(QStringLiteral("frame"));
    m_pFrame->setLineWidth(0);
    pOuter->addWidget(m_pFrame);
    auto* pInner = new QVBoxLayout(m_pFrame);
    pInner->setSpacing(0);
    pInner->setContentsMargins(2, 2, 2, 2);
    m_pLabel = new QLabel(m_pFrame);
    m_pLabel->setObjectName(QStringLiteral("label"));
    m_pLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pLabel->setMinimumSize(0, 0);
    m_pLabel->setLineWidth(0);
    m_pLabel->setAlignment(Qt::AlignCenter);
    pInner->addWidget(m_pLabel);

    m_pDefaultMark = new QLabel(this);
    // The mark lies outside the layout, over the icon. At x 25 with width 11 it ends at 36, the
    // right edge of the library's 36 pixel tile.
    m_pDefaultMark->setGeometry(25, 0, 11, 11);
    m_pDefaultMark->setStyleSheet(QStringLiteral("QLabel{border-image: url(:/pic/bigbtn/default_icon.png);}"));
    m_pDefaultMark->setVisible(m_bDefault);

    const QPixmap pix = QPixmap::fromImage(CPictureGate::DecodeFile(strPath, QSize(24, 24), QSize(CPictureGate::kMaxIconSide, CPictureGate::kMaxIconSide)));
    // A file that cannot be decoded leaves the tile without a picture but still selectable.
    if (!pix.isNull())
        m_pLabel->setPixmap(pix.scaled(24, 24, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    m_pFrame->setStyleSheet(QStringLiteral("#frame{border:1px solid rgb(235,235,235)}"));
}

void MapIconItem::SetDefault(bool bDefault)
{
    m_bDefault = bDefault;
    m_pDefaultMark->setVisible(bDefault);
}

void MapIconItem::SetSelected(bool bSelected)
{
    // Drops a pending hover, so that leaveEvent does not restyle the tile.
    m_bHover = false;
    m_bSelected = bSelected;
    setStyleSheet(QLatin1String(bSelected ? kSelected : kNormal));
}

void MapIconItem::mousePressEvent(QMouseEvent* event)
{
    m_bSelected = true;
    setStyleSheet(QLatin1String(kSelected));
    // The base class ignores the press, which lets it travel on to the list and end in
    // itemClicked.
    QWidget::mousePressEvent(event);
}

void MapIconItem::enterEvent(QEvent* event)
{
    if (isEnabled() && !m_bSelected) {
        m_bHover = true;
        setStyleSheet(QLatin1String(kHover));
    }
    QWidget::enterEvent(event);
}

void MapIconItem::leaveEvent(QEvent* event)
{
    if (m_bHover && !m_bSelected)
        setStyleSheet(QLatin1String(kNormal));
    QWidget::leaveEvent(event);
}
