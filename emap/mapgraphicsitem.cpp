/*
 * Draws one point of an e-map, a channel spot or a link to another map, and turns mouse and menu
 * input on it into signals and service calls. A new point record goes through UpdateIcon, which
 * picks the icon and signs, and then UpdateLook, which derives the outline, name layout and plates
 * from them and drops the item's body pictures; paint fetches those again through Body. Review
 * mode locks the position and allows alarms and live video, while edit mode allows dragging, whose
 * result is stored on release. The channel type found by UpdateIcon decides the review menu, so it
 * must be known before the menus are first built.
 */
#include "mapgraphicsitem.h"
#include "widgets/pictures/picture_decode.h"

#include "map_calls.h"
#include "map_colors.h"
#include "map_live_follow.h"
#include "map_types.h"
#include "mapwidget.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "framework/txt_rc.h"
#include "svc/commonutil.h"
#include "svc/core/picturegate.h"
#include "svc/resultcode.h"
#include "svc/servicemanager.h"
#include "video/video_playdlg.h"
#include "video/widget_form.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QHash>
#include <QGraphicsSceneMouseEvent>
#include <QMenu>
#include <QPainter>
#include <QPixmapCache>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// Pictures from files are stretched to this side in pixels; built-in pictures keep their own size.
const int kIconSize = 24;

// A built-in picture, loaded once.
QPixmap builtIn(const QString& strPath)
{
    // Items that use the same path get the same shared pixmap, and so the same cacheKey, on which
    // Body builds its key. An empty result is kept too, so a failed load is not tried again.
    static QHash<QString, QPixmap> s_hash;
    auto it = s_hash.constFind(strPath);
    if (it != s_hash.constEnd())
        return *it;
    const QPixmap pix = FilePixmap(strPath);
    s_hash.insert(strPath, pix);
    return pix;
}

void warn(const QString& strText)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, strText, QString(), -1, QString()));
}

} // namespace

MapGraphicsItem::MapGraphicsItem(CEmapPointBean& oPoint)
    : QObject(nullptr)
    , QGraphicsItem(nullptr)
{
    // ItemIgnoresTransformations keeps the icon and name at the same size on screen at any zoom,
    // so lengths inside the item are view pixels rather than scene units.
    setFlags(ItemIsMovable | ItemIsSelectable | ItemIgnoresTransformations);
    m_nChnType = kNoChannel;
    SetPointBean(oPoint);
    m_bDotShown = false;
    m_bAlarm = false;
    m_bReviewMode = false;
    m_pLiveWnd = nullptr;
    m_bLiveWndHidden = true;
    m_pixAlarmDot = builtIn(QStringLiteral(":/pic/status/alarm_dot.png"));
    // The timer is a child of the item and stays idle until SetAlarm starts it.
    m_pBlinkTimer = new QTimer(this);
    connect(m_pBlinkTimer, &QTimer::timeout, this, &MapGraphicsItem::ShowHideDot);
}

// The menus have no parent, so the item must delete them; those never built are null, which delete
// accepts. The live window is removed here as well, though its parent is the map view.
MapGraphicsItem::~MapGraphicsItem()
{
    delete m_pEditMenu;
    delete m_pReviewMenu;
    delete m_pLiveWnd;
}

// Stores the record and rebuilds all that is derived from it. The item is not moved: the position
// in the record is stored but not applied with setPos.
void MapGraphicsItem::SetPointBean(const CEmapPointBean& oPoint)
{
    m_oPoint = oPoint;
    setToolTip(QString::fromStdString(m_oPoint.strName));
    UpdateIcon();
}

// Gives the full path of the picture's file, or an empty string when the name is empty or the file
// is missing. ScaledIcon turns the empty string into a null pixmap.
QString MapGraphicsItem::FindIconFile(const CEmapPic& oPic)
{
    const QString strFile = CCommonUtil::GetIconTempDir(static_cast<tagPicType>(oPic.nType)) + oPic.strLitPicName;
    if (oPic.strLitPicName.isEmpty() || !QFileInfo(strFile).isFile())
        return QString();
    return strFile;
}

void MapGraphicsItem::UpdateIcon()
{
    m_nChnType = kNoChannel;
    m_lstSigns.clear();
    // Kept apart from m_lstSigns because Body draws these only on channel spots, not on map links.
    m_lstSpotSigns.clear();
    CServiceManager* pSvc = CServiceManager::GetInstance();
    if (IsMap()) {
        CEmapPic oPic;
        // A nonzero result means the picture is not available, so the built-in one stands in.
        if (pSvc->PicGetElement(m_oPoint.nIconId, oPic) != 0) {
            m_pixIcon = builtIn(QStringLiteral(":/pic/minibtn/hot_area.png"));
        } else {
            const QPixmap pix = ScaledIcon(CCommonUtil::GetIconTempDir(PIC_TYPE_HOTZONE) + oPic.strLitPicName);
            // The former icon and layout stay when the picture cannot be loaded.
            if (pix.isNull())
                return;
            m_pixIcon = pix;
        }
    } else {
        CChannelBean oChn;
        if (pSvc->GetChnInfo(m_oPoint.lLinkId, oChn) != 0) {
            m_pixIcon = builtIn(QStringLiteral(":/pic/minibtn/hot_point.png"));
        } else {
            m_nChnType = oChn.nChnType;
            CEmapPic oPic;
            // An icon id of -1 means that no library picture is chosen. The service is then not
            // asked, and the test below takes the default icon for the channel, as it does for a
            // failed lookup or an empty picture record.
            const int nPicRet = m_oPoint.nIconId == -1 ? -1 : pSvc->PicGetElement(m_oPoint.nIconId, oPic);
            if (m_oPoint.nIconId == -1 || nPicRet != 0 || oPic.lId == -1) {
                m_pixIcon = builtIn(TxtRc::ResourceIconPath(oChn));
            } else {
                // Pictures of the library are looked up once per id and file.
                const QString strKey = QStringLiteral("emap_pic:%1:%2").arg(oPic.lId).arg(oPic.strLitPicName);
                QPixmap pix;
                // A hit also saves the file check in FindIconFile. The cache may drop entries at
                // any time, so a miss must be able to load again; a null picture is not stored, so
                // a file that turns up later is found.
                if (!QPixmapCache::find(strKey, &pix)) {
                    pix = ScaledIcon(FindIconFile(oPic));
                    if (!pix.isNull())
                        QPixmapCache::insert(strKey, pix);
                }
                if (pix.isNull())
                    return;
                m_pixIcon = pix;
            }
            if (m_oPoint.bCloud != 0)
                m_lstSigns << builtIn(QStringLiteral(":/pic/status/cloud_sign.png"));
            // Status 1 counts as online, the same test that preview makes before it plays.
            if (oChn.nStatus != 1)
                m_lstSpotSigns << builtIn(QStringLiteral(":/pic/status/map_offline.png"));
        }
    }
    // Must come before m_rcIcon changes, since boundingRect is computed from it and the scene has
    // to learn of the change while the old bounds still hold.
    prepareGeometryChange();
    m_rcIcon = QRect(QPoint(0, 0), m_pixIcon.size());
    UpdateLook();
    update();
}

QPixmap MapGraphicsItem::ScaledIcon(const QString& strFile)
{
    if (strFile.isEmpty())
        return QPixmap();
    const QString strKey = QStringLiteral("emap_icon24:") + strFile;
    QPixmap pix;
    if (QPixmapCache::find(strKey, &pix))
        return pix;
    // The header first: no icon past the icons' limit is decoded.
    const QImage img = CPictureGate::DecodeFile(strFile, QSize(kIconSize, kIconSize),
                                                QSize(CPictureGate::kMaxIconSide, CPictureGate::kMaxIconSide));
    if (img.isNull())
        return QPixmap();
    // The aspect ratio is dropped so that every file icon fills the same square: a 64 x 32 picture
    // also ends as 24 x 24.
    pix = QPixmap::fromImage(img.scaled(kIconSize, kIconSize, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    QPixmapCache::insert(strKey, pix);
    return pix;
}

QPainterPath MapGraphicsItem::OutlineOf(const QSize& szIcon, bool bMap)
{
    // One path per icon size and kind: a union of paths is slow to make.
    static QHash<quint64, QPainterPath> s_hashPaths;
    // Bit 0 holds the kind, the height starts at bit 1 and the width at bit 33, so the parts do
    // not overlap. A height of 24 puts 48 in the low part, or 49 for a map.
    const quint64 lKey = (quint64(quint32(szIcon.width())) << 33) | (quint64(quint32(szIcon.height())) << 1) | (bMap ? 1 : 0);
    auto it = s_hashPaths.constFind(lKey);
    if (it != s_hashPaths.constEnd())
        return *it;
    const QRectF rcIcon(QPointF(0, 0), QSizeF(szIcon));
    QPainterPath path;
    if (bMap) {
        // For a 24 x 24 icon the plate runs from (-3, -2) to (27, 26), and the pointer below has
        // its corners at (18, 25), (12, 31) and (6, 25). It starts 1 px inside the plate so that
        // the union makes one closed outline.
        const QRectF rc = rcIcon.adjusted(-3, -2, 3, 2);
        path.addRect(rc);
        QPolygonF tri;
        const double cx = rc.center().x();
        tri << QPointF(cx + 6, rc.bottom() - 1) << QPointF(cx, rc.bottom() + 5) << QPointF(cx - 6, rc.bottom() - 1);
        QPainterPath triPath;
        triPath.addPolygon(tri);
        triPath.closeSubpath();
        path = path.united(triPath);
    } else {
        const QRectF rc = rcIcon.adjusted(-3, -3, 3, 3);
        path.addEllipse(rc);
        const QPointF c = rc.center();
        const double W = rc.width();
        const double H = rc.height();
        QPolygonF pin;
        // The side points lie on the circle at 45 degrees, where the pin's edges are tangent to
        // it, so the outline has no kink. For a 24 px icon the circle has radius 15 round (12,
        // 12), the side points are 10.6 px off on both axes and the tip is 21.2 px below the
        // centre.
        pin << c << QPointF(c.x() + W / 2.828, c.y() + H / 2.828) << QPointF(c.x(), c.y() + H / 1.414)
            << QPointF(c.x() - W / 2.828, c.y() + H / 2.828) << c;
        QPainterPath pinPath;
        pinPath.addPolygon(pin);
        path = path.united(pinPath);
    }
    s_hashPaths.insert(lKey, path);
    return path;
}

// Recomputes everything that depends on the icon's size, the name, the name room or the
// application font. Run it after any of these changes, or paint and boundingRect work with old
// values.
void MapGraphicsItem::UpdateLook()
{
    const QPainterPath path = OutlineOf(m_rcIcon.size(), IsMap());
    m_pathOutline = path;
    // Both pictures, plain and selected, may show an old icon, sign or colour; paint fetches them
    // again when needed.
    m_arrBody[0] = m_arrBody[1] = QPixmap();
    static QFont s_font;
    static QFontMetrics s_fm(s_font);
    // The metrics are shared by the items and renewed only when the application font differs. They
    // must match the font that paint sets, or the name would not fit its plate.
    if (!(QApplication::font() == s_font)) {
        s_font = QApplication::font();
        s_fm = QFontMetrics(s_font);
    }
    const QFontMetrics& fm = s_fm;
    prepareGeometryChange();
    const QString strName = QString::fromStdString(m_oPoint.strName);
    // The name is cut only past the room beside the spot.
    m_strElided = fm.elidedText(strName, Qt::ElideRight, std::max(m_rcIcon.width() + 40, m_nNameRoom));
    // Centred under the icon, in a line of 15 pixels h + 10 down.
    // Laid out when first drawn: most items of a large map are off the view.
    m_oName.setText(m_strElided);
    m_oName.setTextFormat(Qt::PlainText);
    // Centres the text in its 15 px line: with a 24 px icon and a 19 px font the top is 34 - 2 =
    // 32. A font taller than the line spreads equally up and down.
    const double dTop = m_rcIcon.height() + 10 + (15 - fm.height()) / 2.0;
    // An empty name gives a null rectangle, which paint and boundingRect take as no plate. The
    // text width grows by 6 in all, which SetNameRoom takes off again.
    const auto plateOf = [&](const QString& str) {
        const int nWidth = fm.horizontalAdvance(str);
        // a plate under the name, so that it reads on any picture
        return str.isEmpty() ? QRectF()
                             : QRectF(QPointF((m_rcIcon.width() - nWidth) / 2.0, dTop), QSizeF(nWidth, fm.height()))
                                   .adjusted(-3, -1, 3, 1);
    };
    m_ptName = QPointF((m_rcIcon.width() - fm.horizontalAdvance(m_strElided)) / 2.0, dTop);
    m_rcNamePlate = plateOf(m_strElided);
    m_rcWholePlate = plateOf(strName);
    // above: its plate's bottom 3 px over the icon
    m_dAboveShift = -3 - m_rcNamePlate.bottom();
}

// Takes the width in pixels the name may use. The new value is stored even when no layout follows,
// so that the next UpdateLook uses it.
void MapGraphicsItem::SetNameRoom(int nRoom)
{
    if (nRoom == m_nNameRoom)
        return;
    const int nOld = std::max(m_rcIcon.width() + 40, m_nNameRoom);
    m_nNameRoom = nRoom;
    const int nNew = std::max(m_rcIcon.width() + 40, m_nNameRoom);
    // Laid out again only when the name's cut can change.
    const int nWhole = int(std::ceil(m_rcWholePlate.width())) - 6;
    // With a 24 px icon, rooms of 30 and 50 both count as 64, so nothing changes. For a name 80 px
    // wide, going from 100 to 200 changes nothing either, as the whole name fits both times; going
    // from 100 to 70 cuts it and needs a new layout.
    if (nNew == nOld || (nOld >= nWhole && nNew >= nWhole))
        return;
    UpdateLook();
    update();
}

// No prepareGeometryChange is needed, because boundingRect covers both places of the name.
void MapGraphicsItem::SetNameAbove(bool bAbove)
{
    if (bAbove == m_bNameAbove)
        return;
    m_bNameAbove = bAbove;
    update();
}

QRectF MapGraphicsItem::AlarmRingRect(const QRect& rcIcon)
{
    // around the icon, half as large again
    const double d = std::max(rcIcon.width(), rcIcon.height()) * 1.5 + 8;
    return QRectF(rcIcon.center().x() + 0.5 - d / 2, rcIcon.center().y() + 0.5 - d / 2, d, d);
}

// Second level behind m_arrBody: the picture is drawn once for all items with the same key.
// Whatever the drawing depends on must be part of the key, or an item could get another one's
// look.
QPixmap MapGraphicsItem::Body(bool bSelected) const
{
    // Items that look alike share one picture: same icon, signs, colour,
    // kind and selection.
    QString strKey = QStringLiteral("emap_body:%1:%2:%3:%4")
                         .arg(m_pixIcon.cacheKey())
                         .arg(m_oPoint.nColor)
                         .arg(IsMap() ? 1 : 0)
                         .arg(bSelected ? 1 : 0);
    for (const QPixmap& pix : m_lstSigns)
        strKey += QLatin1Char(':') + QString::number(pix.cacheKey());
    if (!IsMap()) {
        for (const QPixmap& pix : m_lstSpotSigns)
            strKey += QLatin1Char(';') + QString::number(pix.cacheKey());
    }
    QPixmap pixBody;
    if (QPixmapCache::find(strKey, &pixBody))
        return pixBody;
    const QRect rcBody = BodyRect();
    pixBody = QPixmap(rcBody.size());
    pixBody.fill(Qt::transparent);
    QPainter painter(&pixBody);
    // The body starts left of and above the icon's origin, so the painter is shifted to bring it
    // into the pixmap.
    painter.translate(-rcBody.topLeft());
    QColor penNormal, fillNormal, penSel, fillSel;
    GetMapColor(m_oPoint.nColor, penNormal, fillNormal, penSel, fillSel);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(bSelected ? penSel : penNormal);
    painter.setBrush(QBrush(bSelected ? fillSel : fillNormal, Qt::SolidPattern));
    painter.drawPath(m_pathOutline);
    painter.drawPixmap(m_rcIcon, m_pixIcon);
    for (const QPixmap& pix : m_lstSigns)
        painter.drawPixmap(m_rcIcon, pix);
    if (!IsMap()) {
        for (const QPixmap& pix : m_lstSpotSigns)
            painter.drawPixmap(m_rcIcon, pix);
    }
    // Painting must end before the pixmap is shared with the cache.
    painter.end();
    QPixmapCache::insert(strKey, pixBody);
    return pixBody;
}

QRectF MapGraphicsItem::boundingRect() const
{
    // the name under the icon or above it
    const double dTop = std::min(-20.0, m_rcNamePlate.top() + m_dAboveShift);
    // With a 24 px icon and a 15 px font, the plate spans 33 to 50 and the shift is -53, so the
    // raised plate spans -20 to -3. The base rectangle then runs from -20 to 54 in height, which
    // also holds the alarm ring. Anything paint draws must stay inside these bounds, or traces
    // remain on the view.
    const QRectF rc(-20, dTop, m_rcIcon.width() + 40, m_rcIcon.height() + 30 - dTop);
    return m_rcNamePlate.isNull() ? rc : rc.united(m_rcNamePlate).united(m_rcNamePlate.translated(0, m_dAboveShift));
}

// Limits clicks and selection to the icon; the pin's tip, the name and the alarm ring do not
// react.
QPainterPath MapGraphicsItem::shape() const
{
    QPainterPath path;
    path.addRoundedRect(m_rcIcon, 5, 5, Qt::RelativeSize);
    return path;
}

void MapGraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const bool bSel = isSelected();
    const QRect rcBody = BodyRect();
    QPixmap& pixBody = m_arrBody[bSel ? 1 : 0];
    if (pixBody.isNull())
        pixBody = Body(bSel);
    if (m_bDotShown) {
        // the alarm: a red ring round the icon, seen from a desk away
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(QColor(230, 20, 20), 4));
        painter->setBrush(QColor(255, 40, 40, 90));
        painter->drawEllipse(AlarmRingRect(m_rcIcon));
        painter->restore();
    }
    // Drawn over the ring, so the icon stays readable during an alarm; the dot comes last, on top
    // of both.
    painter->drawPixmap(rcBody.topLeft(), pixBody);
    if (m_bDotShown)
        painter->drawPixmap(m_rcIcon.width(), -5, m_pixAlarmDot);
    QColor penNormal, fillNormal, penSel, fillSel;
    GetMapColor(m_oPoint.nColor, penNormal, fillNormal, penSel, fillSel);
    const QColor& penName = bSel ? penSel : penNormal;
    if (!m_rcNamePlate.isNull()) {
        // dark under a light name, light under a dark one
        const bool bLight = penName.lightness() >= 128;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(bLight ? QColor(12, 15, 20, 230) : QColor(255, 255, 255, 235));
        painter->drawRoundedRect(NamePlateRect(m_bNameAbove), 3, 3);
        painter->restore();
    }
    painter->setPen(penName);
    painter->setFont(QApplication::font());
    painter->drawStaticText(m_bNameAbove ? m_ptName + QPointF(0, m_dAboveShift) : m_ptName, m_oName);
}

// Keeps a dragged item in the scene. ptPointer is in item coordinates, so it is added to the
// item's position to find the pointer. In a scene of 800 x 600 with a 24 px icon, an item at (790,
// 300) with the pointer at (15, 5) gives X = 805, past the right edge, and the result is (776,
// 305). A pointer exactly on an edge still counts as inside.
QPointF MapGraphicsItem::ClampedPos(const QRectF& rcScene, const QPointF& ptItem, const QPointF& ptPointer,
                                    const QSize& szIcon, bool& bInside)
{
    const double L = rcScene.left();
    const double R = rcScene.right();
    const double T = rcScene.top();
    const double B = rcScene.bottom();
    const double x = ptItem.x();
    const double y = ptItem.y();
    const double px = ptPointer.x();
    const double py = ptPointer.y();
    const double W = szIcon.width();
    const double H = szIcon.height();
    const double X = int(x) + px;
    const double Y = int(y) + py;
    bInside = false;
    // The corners are tested before the edges, because an edge test alone would hold only one
    // axis.
    if (X > R && Y > B)
        return QPointF(R - W, B - H);
    if (X > R && Y < T)
        return QPointF(R - W, T);
    if (X < L && Y < T)
        return QPointF(L, T);
    if (X < L && Y > B)
        return QPointF(L, B - H);
    if (X > R)
        return QPointF(R - W, y + py);
    if (Y < T)
        return QPointF(x + px, T);
    if (X < L)
        return QPointF(L, y + py);
    if (Y > B)
        return QPointF(x + px, B - H);
    bInside = true;
    return ptItem;
}

void MapGraphicsItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        emit closeAlarmSig();
        // Kept for mouseReleaseEvent, which compares it to see whether the item was dragged and
        // returns to it if storing fails.
        m_ptPress = pos();
        m_bPressed = true;
    } else {
        emit selectOne(this);
    }
    QMenu* pMenu = nullptr;
    // A map link has no menu in review mode, since its review menu has no entries.
    if (event->button() == Qt::RightButton)
        pMenu = m_bReviewMode ? (IsMap() ? nullptr : ReviewMenu()) : EditMenu();
    if (pMenu) {
        setSelected(true);
        update();
        // popup returns at once, so the press still reaches the base class while the menu is open.
        pMenu->popup(event->screenPos());
        QGraphicsItem::mousePressEvent(event);
        update();
        return;
    }
    QGraphicsItem::mousePressEvent(event);
    update();
}

void MapGraphicsItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_bReviewMode)
        return;
    // With Shift held the item stays where it is.
    if (event->modifiers() & Qt::ShiftModifier) {
        update();
        return;
    }
    if (!scene()) {
        QGraphicsItem::mouseMoveEvent(event);
        return;
    }
    bool bInside = false;
    const QPointF pt = ClampedPos(scene()->sceneRect(), pos(), event->pos(), m_rcIcon.size(), bInside);
    // Inside the scene the base class does the drag, which moves the other selected items along;
    // at the border only this item is set.
    if (bInside)
        QGraphicsItem::mouseMoveEvent(event);
    else
        setPos(pt);
}

// Sends a copy with the new position to the service. m_oPoint takes the position only after
// success, so it keeps matching what was accepted; on failure the item goes back to ptOld and the
// error is shown.
bool MapGraphicsItem::StorePosition(const QPointF& ptOld)
{
    CEmapPointBean oPoint = m_oPoint;
    oPoint.dPosX = pos().x();
    oPoint.dPosY = pos().y();
    const int nRet = MapCalls::ModifyElement(oPoint);
    if (nRet != 0) {
        setPos(ptOld);
        warn(TxtErrCode::GetInstance()->GetErrText(nRet));
        return false;
    }
    m_oPoint.dPosX = oPoint.dPosX;
    m_oPoint.dPosY = oPoint.dPosY;
    return true;
}

void MapGraphicsItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    const bool bPressed = m_bPressed && event->button() == Qt::LeftButton;
    if (bPressed)
        m_bPressed = false;
    // The comparison keeps a plain click from causing a service call. When storing fails, the base
    // class still gets the release, but selectOrignals is not sent.
    if (!m_bReviewMode && bPressed && pos() != m_ptPress) {
        if (!StorePosition(m_ptPress)) {
            QGraphicsItem::mouseReleaseEvent(event);
            update();
            return;
        }
    }
    QGraphicsItem::mouseReleaseEvent(event);
    update();
    if (event->button() == Qt::LeftButton)
        emit selectOrignals();
}

// The base class is not called, as it would treat the second click as a press and could begin a
// drag.
void MapGraphicsItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent*)
{
    if (IsMap())
        emit backToSlefMap(m_oPoint.lId);
    else if (m_bReviewMode)
        preview();
}

QMenu* MapGraphicsItem::EditMenu()
{
    // CreateMenus builds both menus together, so one missing means that both are.
    if (!m_pEditMenu)
        CreateMenus();
    return m_pEditMenu;
}

QMenu* MapGraphicsItem::ReviewMenu()
{
    if (!m_pReviewMenu)
        CreateMenus();
    return m_pReviewMenu;
}

void MapGraphicsItem::CreateMenus()
{
    m_pEditMenu = new QMenu();
    QAction* pEdit = new QAction(tr("Edit"), this);
    // Queued: the dialog runs after the menu has closed.
    connect(pEdit, &QAction::triggered, this, [this] { emit editItemSelf(this); }, Qt::QueuedConnection);
    m_pEditMenu->addAction(pEdit);
    QAction* pDel = new QAction(tr("Delete"), this);
    // Queued too: a receiver that deletes the item also deletes this menu, which must not happen
    // inside the menu's own call.
    connect(pDel, &QAction::triggered, this, &MapGraphicsItem::deleteActionTriggered, Qt::QueuedConnection);
    m_pEditMenu->addAction(pDel);

    m_pReviewMenu = new QMenu();
    if (IsMap())
        return;
    // Video entries depend on the channel type at the time of building; the alarm entries below
    // are offered for other channels as well.
    if (m_nChnType == CHN_TYPE_VIDEO) {
        QAction* pLive = new QAction(tr("Live View"), this);
        QAction* pPlayback = new QAction(tr("Playback"), this);
        QAction* pWall = new QAction(tr("Play To Video Wall"), this);
        connect(pLive, &QAction::triggered, this, &MapGraphicsItem::preview);
        connect(pPlayback, &QAction::triggered, this, &MapGraphicsItem::playback);
        connect(pWall, &QAction::triggered, this, &MapGraphicsItem::slot_liveView2TVWall);
        m_pReviewMenu->addAction(pLive);
        m_pReviewMenu->addAction(pPlayback);
        m_pReviewMenu->addAction(pWall);
    }
    QAction* pShowAlarm = new QAction(tr("Show Alarm Info"), this);
    QAction* pClearAlarm = new QAction(tr("Clear Alarm"), this);
    connect(pShowAlarm, &QAction::triggered, this, &MapGraphicsItem::showAlarmActionTriggered);
    connect(pClearAlarm, &QAction::triggered, this, &MapGraphicsItem::clearAlarmActionTriggered);
    m_pReviewMenu->addAction(pShowAlarm);
    m_pReviewMenu->addAction(pClearAlarm);
}

// Entering review mode asks the service for the point's alarms, so those raised during editing
// show up; edit mode shows none.
void MapGraphicsItem::setReviewMode(bool isReviewMode)
{
    m_bReviewMode = isReviewMode;
    setFlag(ItemIsMovable, !isReviewMode);
    if (isReviewMode) {
        std::list<qint64> lstAlarms;
        CServiceManager::GetInstance()->EmapGetRelatedAlarm(m_oPoint.lId, lstAlarms);
        SetAlarm(!lstAlarms.empty());
    } else {
        SetAlarm(false);
    }
}

void MapGraphicsItem::SetAlarm(bool bAlarm)
{
    m_bAlarm = bAlarm;
    if (bAlarm) {
        // A further alarm does not restart a running timer, which would delay the next blink. The
        // mark first appears after one interval, when ShowHideDot flips it.
        if (!m_pBlinkTimer->isActive())
            m_pBlinkTimer->start(kBlinkMs);
    } else {
        m_pBlinkTimer->stop();
        m_bDotShown = false;
        update();
    }
}

void MapGraphicsItem::ShowHideDot()
{
    m_bDotShown = !m_bDotShown;
    // Repaints only the ring and the dot. The ring's pen is 4 px wide and reaches 2 px past its
    // rectangle, so the margin of 3 also covers the smoothed edge.
    update(AlarmRingRect(m_rcIcon).adjusted(-3, -3, 3, 3) | QRectF(m_rcIcon.width(), -5, m_pixAlarmDot.width(), m_pixAlarmDot.height()));
}

// Starts live video for an online video channel, reusing a window that is already open. Other
// channel types are passed over silently.
void MapGraphicsItem::preview()
{
    CChannelBean oChn;
    if (CServiceManager::GetInstance()->GetChnInfo(m_oPoint.lLinkId, oChn) != 0 || oChn.nChnType != CHN_TYPE_VIDEO)
        return;
    if (oChn.nStatus != 1) {
        if (m_pLiveWnd) {
            delete m_pLiveWnd;
            // Cleared before the signal, so that listeners find the window already gone.
            m_pLiveWnd = nullptr;
            m_bLiveWndHidden = true;
            emit wdtStatusChanged();
        }
        warn(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_CAMERA_OFFLINE));
        return;
    }
    // The limit applies only to a new window; an open one may be started again even when the limit
    // is reached.
    if (!m_pLiveWnd && m_pMapView && m_pMapView->GetLiveWndCount() >= MapLimits::kMaxLiveWnd) {
        warn(tr("Up to %1 channels of live video are allowed.").arg(MapLimits::kMaxLiveWnd));
        return;
    }
    if (!m_pLiveWnd) {
        m_pLiveWnd = new WidgetForm(true, m_pMapView, MapLimits::kLiveWndFlags);
        m_pLiveWnd->setAttribute(Qt::WA_ShowWithoutActivating);
        connect(m_pLiveWnd, &WidgetForm::wdtClosedSelf, this, &MapGraphicsItem::wdtClosedSlot);
        connect(m_pLiveWnd, &WidgetForm::closePlayView, this, &MapGraphicsItem::closePlayView);
    }
    m_pLiveWnd->SetTitle(QString::fromStdString(m_oPoint.strName));
    m_pLiveWnd->m_lChnId = m_oPoint.lLinkId;
    m_pLiveWnd->GetVideoPlayDlg()->PlayLive(m_oPoint.lLinkId);
    // Nothing in this method shows or places the window; that is left to the receiver of this
    // signal.
    emit openVideo(m_pLiveWnd, this);
    m_bLiveWndHidden = false;
    emit wdtStatusChanged();
}

void MapGraphicsItem::wdtClosedSlot(WidgetForm*)
{
    if (m_pLiveWnd) {
        m_pLiveWnd->hide();
        // deleteLater, because this slot runs inside a signal of the window itself; hide takes it
        // off the screen at once.
        m_pLiveWnd->deleteLater();
        m_pLiveWnd = nullptr;
    }
    m_bLiveWndHidden = true;
    emit wdtStatusChanged();
}

// Follow's result tells whether the window is shown, and the flag keeps the opposite. Without a
// window the flag is left alone.
void MapGraphicsItem::showVideoSlot(bool bShow)
{
    if (m_pLiveWnd)
        m_bLiveWndHidden = !MapLiveFollow::Follow(m_pLiveWnd, bShow);
}

void MapGraphicsItem::closePlayView()
{
    if (!m_pLiveWnd)
        return;
    PopInfo::GetInstance()->ShowMsg(
        PopMsg(PopMsg::Kind::Info, tr("%1 is disconnected from the network.").arg(QString::fromStdString(m_oPoint.strName)), QString(),
               -1, QString()));
    // The pointer is not cleared here; wdtClosedSlot does that when the window sends
    // wdtClosedSelf.
    m_pLiveWnd->close();
}

void MapGraphicsItem::playback()
{
    // Playback and the video wall work on the channel, so lLinkId is sent; the alarm dialog gets
    // the point's own lId.
    emit playbackSig(m_oPoint.lLinkId);
}

void MapGraphicsItem::slot_liveView2TVWall()
{
    emit sig_playLiveToTVWall(m_oPoint.lLinkId);
}

void MapGraphicsItem::showAlarmActionTriggered()
{
    emit showAlarmDlgSig(m_oPoint.lId);
}

void MapGraphicsItem::clearAlarmActionTriggered()
{
    // Only a request: the item keeps blinking until SetAlarm(false) is called.
    emit clearAlarmSig(this, true);
}

void MapGraphicsItem::deleteActionTriggered()
{
    emit deleteItemSelf(this);
}
