/*
 * Turns a press on a row into two requests for that record, and a press beside the rows into an
 * empty selection.
 */
#include "behaviorformviewex.h"

#include <QItemSelectionModel>
#include <QMouseEvent>

BehaviorFormViewEx::BehaviorFormViewEx(QWidget* parent) : TableViewEx(parent)
{
    setMouseTracking(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void BehaviorFormViewEx::mousePressEvent(QMouseEvent* event)
{
    // The base class goes first, so its own handling of the press is done before the receivers
    // run.
    TableViewEx::mousePressEvent(event);
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid()) {
        emit linkPlayBackSignal(index.row());
        emit linkPictureSignal(index.row());
    } else if (selectionModel()) {
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::Clear);
    }
}
