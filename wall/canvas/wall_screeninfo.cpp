/*
 * Lets the user type a rectangle and checks it against limits copied in at construction. Each text
 * change runs OnTextChanged, which publishes the rectangle, while finishing X or Y narrows the
 * range of the width or height field. OK repeats the bounds check on the final values, since the
 * ranges depend on which fields were edited and when. Callers read the result with GetRect after
 * the dialog was accepted.
 */
#include "wall_screeninfo.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_rc.h"

#include "ui_wall_screeninfo.h"

namespace {

// Null counts as 0. The constructor stores the values, so later changes behind the caller's
// pointers don't reach the dialog.
int ValueOf(const int* p)
{
    return p ? *p : 0;
}

// A range end that cannot go below 0 (a wall smaller than the minimum window).
quint64 NotBelowZero(int n)
{
    return static_cast<quint64>(qMax(0, n));
}

} // namespace

WallScreenInfo::WallScreenInfo(const int* pMinWidth, const int* pMinHeight, const int* pWallWidth,
                               const int* pWallHeight, QWidget* parent)
    : DialogEx(parent)
    , m_pUi(new Ui::WallScreenInfo)
    , m_nMinWidth(ValueOf(pMinWidth))
    , m_nMinHeight(ValueOf(pMinHeight))
    , m_nWallWidth(ValueOf(pWallWidth))
    , m_nWallHeight(ValueOf(pWallHeight))
{
    m_pUi->setupUi(this);
    SetCanMaximize(false);

    // SetNumRange takes the upper end first. A start position must leave room for a minimum
    // window: on a wall 1920 wide with minimum 300, X ends at 1620.
    m_pUi->edit_X->SetNumRange(NotBelowZero(m_nWallWidth - m_nMinWidth), 0, nullptr);
    m_pUi->edit_Y->SetNumRange(NotBelowZero(m_nWallHeight - m_nMinHeight), 0, nullptr);
    m_pUi->edit_Width->SetNumRange(NotBelowZero(m_nWallWidth), NotBelowZero(m_nMinWidth), nullptr);
    m_pUi->edit_Height->SetNumRange(NotBelowZero(m_nWallHeight), NotBelowZero(m_nMinHeight), nullptr);

    TxtRc::SetDefaultButton(m_pUi->btnOk);

    for (CustomEdit* pEdit : {m_pUi->edit_X, m_pUi->edit_Y, m_pUi->edit_Width, m_pUi->edit_Height})
        connect(pEdit, &QLineEdit::textChanged, this, &WallScreenInfo::OnTextChanged);
    connect(m_pUi->edit_X, &QLineEdit::editingFinished, this, &WallScreenInfo::OnStartXEditFinished);
    connect(m_pUi->edit_Y, &QLineEdit::editingFinished, this, &WallScreenInfo::OnStartYEditFinished);
}

WallScreenInfo::~WallScreenInfo()
{
    delete m_pUi;
}

void WallScreenInfo::SetRect(const QRectF& oRect)
{
    // Each setText that changes a field raises textChanged, so listeners also get interim
    // rectangles. It doesn't raise editingFinished, so the width and height ranges stay as they
    // were.
    m_pUi->edit_X->setText(QString::number(qRound(oRect.x())));
    m_pUi->edit_Y->setText(QString::number(qRound(oRect.y())));
    m_pUi->edit_Width->setText(QString::number(qRound(oRect.width())));
    m_pUi->edit_Height->setText(QString::number(qRound(oRect.height())));
}

void WallScreenInfo::GetRect(QRectF& oRect)
{
    oRect.setX(m_pUi->edit_X->text().toInt(nullptr, 10));
    oRect.setY(m_pUi->edit_Y->text().toInt(nullptr, 10));
    oRect.setWidth(m_pUi->edit_Width->text().toInt(nullptr, 10));
    oRect.setHeight(m_pUi->edit_Height->text().toInt(nullptr, 10));
}

void WallScreenInfo::OnStartXEditFinished()
{
    const int x = m_pUi->edit_X->text().toInt(nullptr, 10);
    // The width may only reach the right edge of the wall: X 1000 on a wall 1920 wide leaves at
    // most 920.
    m_pUi->edit_Width->SetNumRange(NotBelowZero(m_nWallWidth - x), NotBelowZero(m_nMinWidth), nullptr);
}

void WallScreenInfo::OnStartYEditFinished()
{
    const int y = m_pUi->edit_Y->text().toInt(nullptr, 10);
    m_pUi->edit_Height->SetNumRange(NotBelowZero(m_nWallHeight - y), NotBelowZero(m_nMinHeight), nullptr);
}

void WallScreenInfo::OnTextChanged()
{
    QRect oArea(QPoint(0, 0), QPoint(0, 0));
    const bool bComplete = !m_pUi->edit_X->text().isEmpty() && !m_pUi->edit_Y->text().isEmpty()
                           && !m_pUi->edit_Width->text().isEmpty() && !m_pUi->edit_Height->text().isEmpty();
    if (bComplete) {
        // Left and top come before the sizes, because setLeft keeps the right edge and so alters
        // the width. With X 100 and width 500, this order gives 100 to 599; the reverse would
        // leave a width of 400.
        oArea.setLeft(m_pUi->edit_X->text().toInt(nullptr, 10));
        oArea.setTop(m_pUi->edit_Y->text().toInt(nullptr, 10));
        oArea.setWidth(m_pUi->edit_Width->text().toInt(nullptr, 10));
        oArea.setHeight(m_pUi->edit_Height->text().toInt(nullptr, 10));
    }
    emit sig_AreaChanged(oArea);
}

void WallScreenInfo::on_btnOk_clicked()
{
    // An empty field has to be caught here, as toInt would turn it into 0 below.
    if (m_pUi->edit_X->text().isEmpty() || m_pUi->edit_Y->text().isEmpty() || m_pUi->edit_Width->text().isEmpty()
        || m_pUi->edit_Height->text().isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, tr("Please complete the settings."), QString(), -1, QString()));
        return;
    }
    // 64-bit values keep the sums from overflowing. Touching the edge is allowed: 1420 + 500
    // passes on a wall 1920 wide.
    const qint64 x = m_pUi->edit_X->text().toInt(nullptr, 10);
    const qint64 y = m_pUi->edit_Y->text().toInt(nullptr, 10);
    const qint64 w = m_pUi->edit_Width->text().toInt(nullptr, 10);
    const qint64 h = m_pUi->edit_Height->text().toInt(nullptr, 10);
    if (x + w <= m_nWallWidth && y + h <= m_nWallHeight) {
        accept();
        return;
    }
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, tr("Width/height exceeds the range."), QString(), -1, QString()));
}

void WallScreenInfo::on_btnCancel_clicked()
{
    reject();
}
