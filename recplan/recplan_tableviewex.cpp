#include "recplan_tableviewex.h"

#include "plan_grid.h"
#include "recplan_delegate.h"
#include "recplan_timesection.h"
#include "recplan_viewheader.h"

#include "framework/mymessagbox.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "svc/recplan/beans_recplan.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>

namespace {

// The pictures are 16 x 16 with their hot spot below them (y 22): they are
// drawn into a taller transparent picture, so that the spot lies inside it
// as X11 requires.
QCursor planCursor(const char* path, int hotX, int hotY)
{
    const QPixmap pic{QString::fromLatin1(path)};
    QPixmap tall(16, 24);
    tall.fill(Qt::transparent);
    QPainter painter(&tall);
    painter.drawPixmap(0, 0, pic);
    painter.end();
    return QCursor(tall, hotX, hotY);
}

const QCursor& editCursor()
{
    static const QCursor s_cursor = planCursor(":/pic/plan/edit.png", 9, 22);
    return s_cursor;
}

const QCursor& eraseCursor()
{
    static const QCursor s_cursor = planCursor(":/pic/plan/erasetime.png", 12, 22);
    return s_cursor;
}

} // namespace

RecPlanTableViewEx::RecPlanTableViewEx(QWidget* parent) : QTableView(parent)
{
    m_tLastLimitMsg = QDateTime::currentDateTime();
    m_pTimeSection = new RecPlanTimeSection(this);
    m_pTimeSection->hide();
    m_pHeader = new RecPlanViewHeader(this);
    setHorizontalHeader(m_pHeader);
    m_pHeader->setDefaultAlignment(Qt::AlignLeft);
    m_pHeader->setVisible(true);
    m_pDelegate = new RecPlanDelegate(this);
    setItemDelegate(m_pDelegate);
    setAlternatingRowColors(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHidden(true);
    verticalScrollBar()->setCursor(Qt::ArrowCursor);
    setShowGrid(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setMouseTracking(true);
    setStyleSheet(QStringLiteral("QTableView{selection-background-color:#252f3f;}"));
    connect(m_pTimeSection, &RecPlanTimeSection::del_row, this, &RecPlanTableViewEx::sendDeleteSignal);
    connect(m_pTimeSection, &RecPlanTimeSection::copy_to, this, &RecPlanTableViewEx::copyTo);
    connect(m_pTimeSection, &RecPlanTimeSection::sel_resource, this, &RecPlanTableViewEx::setTimeSectionResource);
    connect(m_pTimeSection, &RecPlanTimeSection::edit_timesection, this, &RecPlanTableViewEx::OnTimeEdited);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &RecPlanTableViewEx::AdjustTimeSectionPos);
}

QString RecPlanTableViewEx::DayName(int nRow)
{
    switch (nRow) {
    case 0: return tr("Monday");
    case 1: return tr("Tuesday");
    case 2: return tr("Wednesday");
    case 3: return tr("Thursday");
    case 4: return tr("Friday");
    case 5: return tr("Saturday");
    case 6: return tr("Sunday");
    case 7: return tr("Holiday");
    default: return QString();
    }
}

std::array<CTimeSectBean, 8>* RecPlanTableViewEx::RowSects(int nRow)
{
    if (!m_pPlanBean)
        return nullptr;
    if (nRow < 8)
        return &m_pPlanBean->arrDayPlan[PlanGrid::DayOfRow(nRow)].arrTimeSect;
    for (CExPlanBean& ex : m_pPlanBean->lstExPlan) {
        if (ex.nIndex == nRow - 7)
            return &ex.arrTimeSect;
    }
    return nullptr;
}

void RecPlanTableViewEx::SetEditable(bool bEditable)
{
    m_bEditable = bEditable;
    if (!bEditable)
        m_nEditMode = PLAN_EDIT_NONE;
}

void RecPlanTableViewEx::SetCurrentRow(int nRow)
{
    m_nCurRow = nRow;
    m_pDelegate->SetCurrentRow(nRow);
    m_pTimeSection->ShowDeleteButton(nRow > 7);
    AdjustTimeSectionPos();
    m_nExpandedRow = nRow;
    viewport()->update();
}

bool RecPlanTableViewEx::OnBand(int nRow, int y) const
{
    const int top = rowViewportPosition(nRow);
    return top <= y && y <= top + 22;
}

void RecPlanTableViewEx::ReloadEditor()
{
    if (m_nCurRow < 0)
        return;
    if (auto* pSects = RowSects(m_nCurRow))
        m_pTimeSection->LoadPeriods(*pSects);
}

void RecPlanTableViewEx::ApplySlot(int nSlot)
{
    if (nSlot < 0 || nSlot >= PlanGrid::kSlots || m_nCurRow < 0 || !m_bEditable)
        return;
    auto* pSects = RowSects(m_nCurRow);
    if (!pSects)
        return;
    const int a = nSlot * PlanGrid::kSlotSecs, b = a + PlanGrid::kSlotSecs;
    if (m_nEditMode == PLAN_EDIT_ADD) {
        if (PlanGrid::AddInterval(*pSects, a, b) == PlanGrid::ADD_FULL
            && m_tLastLimitMsg.msecsTo(QDateTime::currentDateTime()) >= 500) {
            MyMessagBox::ShowMsg(MyMessagBox::KindOk, tr("A maximum of 8 time periods is allowed."));
            m_tLastLimitMsg = QDateTime::currentDateTime();
        }
    } else if (m_nEditMode == PLAN_EDIT_ERASE) {
        if (!PlanGrid::EraseInterval(*pSects, a, b))
            MyMessagBox::ShowMsg(MyMessagBox::KindOk, tr("A maximum of 8 time periods is allowed."));
    }
    viewport()->update();
}

void RecPlanTableViewEx::mousePressEvent(QMouseEvent* event)
{
    QTableView::mousePressEvent(event);
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid()) {
        m_nCurRow = -1;
        return;
    }
    const int nOld = m_nCurRow;
    m_nCurRow = index.row();
    if (m_bEditable)
        SetCurrentRow(m_nCurRow);
    if (!m_bEditable || !OnBand(m_nCurRow, event->pos().y())) {
        m_nEditMode = PLAN_EDIT_NONE;
    } else {
        const int w0 = columnWidth(0), w1 = columnWidth(1);
        m_nLastSlot = PlanGrid::SlotAt(event->pos().x(), w0, w1);
        auto* pSects = RowSects(m_nCurRow);
        const bool bBusy = pSects && PlanGrid::Occupied(*pSects, PlanGrid::SecondAt(event->pos().x(), w0, w1));
        m_nEditMode = bBusy ? PLAN_EDIT_ERASE : PLAN_EDIT_ADD;
        if (nOld == m_nCurRow)
            ApplySlot(m_nLastSlot);
    }
    ReloadEditor();
}

void RecPlanTableViewEx::mouseMoveEvent(QMouseEvent* event)
{
    QTableView::mouseMoveEvent(event);
    if (event->buttons() == Qt::LeftButton) {
        if (m_nCurRow < 0 || m_nEditMode == PLAN_EDIT_NONE || m_nLastSlot < 0)
            return;
        const int nSlot = qBound(-1, PlanGrid::SlotAt(event->pos().x(), columnWidth(0), columnWidth(1)),
                                 PlanGrid::kSlots);
        if (nSlot > m_nLastSlot) {
            for (int k = m_nLastSlot; k <= nSlot; ++k)
                ApplySlot(k);
        } else if (nSlot < m_nLastSlot) {
            for (int k = m_nLastSlot; k >= nSlot; --k)
                ApplySlot(k);
        }
        m_nLastSlot = nSlot;
        ReloadEditor();
        return;
    }
    UpdateCursor(event->pos());
}

void RecPlanTableViewEx::mouseReleaseEvent(QMouseEvent* event)
{
    QTableView::mouseReleaseEvent(event);
    if (!indexAt(event->pos()).isValid()) {
        viewport()->setCursor(Qt::ArrowCursor);
        return;
    }
    UpdateCursor(event->pos());
    ReloadEditor();
    m_nLastSlot = -1;
}

void RecPlanTableViewEx::UpdateCursor(const QPoint& pos)
{
    const QModelIndex index = indexAt(pos);
    if (!m_bEditable || !index.isValid() || !OnBand(index.row(), pos.y())) {
        viewport()->setCursor(Qt::ArrowCursor);
        return;
    }
    auto* pSects = RowSects(index.row());
    const bool bBusy = pSects && PlanGrid::Occupied(*pSects, PlanGrid::SecondAt(pos.x(), columnWidth(0), columnWidth(1)));
    viewport()->setCursor(bBusy ? eraseCursor() : editCursor());
}

void RecPlanTableViewEx::sendDeleteSignal()
{
    if (m_pPlanBean && m_nCurRow > 7) {
        for (auto it = m_pPlanBean->lstExPlan.begin(); it != m_pPlanBean->lstExPlan.end(); ++it) {
            if (it->nIndex == m_nCurRow - 7) {
                m_pPlanBean->lstExPlan.erase(it);
                break;
            }
        }
    }
    emit del_row();
    m_nCurRow = -1;
    AdjustTimeSectionPos();
}

void RecPlanTableViewEx::copyTo(int index)
{
    auto* pSource = RowSects(m_nCurRow);
    if (!pSource || !m_pPlanBean)
        return;
    const std::array<CTimeSectBean, 8> source = *pSource;
    if (index == 0) {
        for (CDayPlanBean& day : m_pPlanBean->arrDayPlan)
            day.arrTimeSect = source;
        for (CExPlanBean& ex : m_pPlanBean->lstExPlan)
            ex.arrTimeSect = source;
    } else if (auto* pTarget = RowSects(index - 1)) {
        *pTarget = source;
    }
    viewport()->update();
}

void RecPlanTableViewEx::checkCombox(bool& bResult)
{
    bResult = true;
    if (!m_pPlanBean)
        return;
    for (int row = 0; row < 8; ++row) {
        for (const CTimeSectBean& t : m_pPlanBean->arrDayPlan[PlanGrid::DayOfRow(row)].arrTimeSect) {
            if (t.strStartTime != t.strEndTime && t.nResourceId == -1) {
                PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, tr("Please select related patrol resource for %1.").arg(DayName(row))));
                bResult = false;
                return;
            }
        }
    }
    for (const CExPlanBean& ex : m_pPlanBean->lstExPlan) {
        for (const CTimeSectBean& t : ex.arrTimeSect) {
            if (t.strStartTime != t.strEndTime && t.nResourceId == -1) {
                PopInfo::GetInstance()->ShowMsg(
                    PopMsg(PopMsg::Kind::Failure, tr("Please select related patrol resource for %1.").arg(QString::fromStdString(ex.strDate))));
                bResult = false;
                return;
            }
        }
    }
}

void RecPlanTableViewEx::setTimeSectionResource(int nIndex)
{
    auto* pSects = RowSects(m_nCurRow);
    if (!pSects || nIndex < 0 || nIndex > 7)
        return;
    const QString text = m_pTimeSection->GetResourceText(nIndex);
    const int bracket = text.indexOf(QLatin1Char('['));
    (*pSects)[nIndex].nResourceId = bracket >= 0 ? text.left(bracket).toInt() : -1;
}

void RecPlanTableViewEx::OnTimeEdited()
{
    if (!m_bEditable)
        return;
    if (auto* pSects = RowSects(m_nCurRow))
        m_pTimeSection->SavePeriods(*pSects);
    viewport()->update();
}

void RecPlanTableViewEx::AdjustTimeSectionPos(int)
{
    if (!m_bEditable) {
        m_pTimeSection->hide();
        viewport()->update();
        return;
    }
    if (m_nCurRow >= 0)
        setRowHeight(m_nCurRow, m_bResourceMode ? 80 : 58);
    if (m_nExpandedRow != -1 && m_nExpandedRow != m_nCurRow && m_nExpandedRow < model()->rowCount())
        setRowHeight(m_nExpandedRow, 22);
    m_pTimeSection->SetResourceMode(m_bResourceMode);
    if (m_nCurRow == -1) {
        m_pTimeSection->hide();
        return;
    }
    // The editor is a child of the view: its place in the view's own frame,
    // under the row's bar (not under the day names).
    const int x = columnViewportPosition(1) + viewport()->x();
    const int y = viewport()->y() + rowViewportPosition(m_nCurRow) + 26;
    m_pTimeSection->setGeometry(x, y, 730, m_bResourceMode ? 60 : 30);
    const QRect rc = m_pTimeSection->geometry();
    m_pTimeSection->setVisible(rc.top() > viewport()->y() && rc.bottom() < viewport()->y() + viewport()->height());
    viewport()->update();
}
