/*
 * Accepts a drag only when its mime data carries the page type, then checks the page number on the
 * drop and passes it on as drop_enter; the strip moves no tab itself.
 */
#include "tabctrlwidget.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

TabCtrlWidget::TabCtrlWidget(QWidget* parent)
    : QLabel(parent)
{
    setAcceptDrops(true);
}

bool TabCtrlWidget::IsPageDrag(const QMimeData* pData)
{
    if (!pData)
        return false;
    bool bOk = false;
    const int nType = pData->property("type").toInt(&bOk);
    return bOk && nType == kPageDragType;
}

void TabCtrlWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (IsPageDrag(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TabCtrlWidget::dropEvent(QDropEvent* event)
{
    if (!IsPageDrag(event->mimeData())) {
        event->ignore();
        return;
    }
    bool bOk = false;
    const int nPage = event->mimeData()->property("id").toInt(&bOk);
    // The number is cast to TAB_PAGE_E below, so a missing, non-numeric or out-of-range id is
    // refused here.
    if (!bOk || nPage < 0 || nPage >= TAB_PAGE_COUNT) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    emit drop_enter(static_cast<TAB_PAGE_E>(nPage));
}
