#pragma once
// A frame that holds one group of module tiles and takes dropped tiles: a
// tile of its own group becomes drop_start_changepos, a tile of the other
// home-page group drop_start; anything else is refused.

#include "widgets/buttons/module_btn.h"

#include <QFrame>

class QMimeData;

class DropFrame : public QFrame
{
    Q_OBJECT
public:
    explicit DropFrame(QWidget* parent = nullptr);

    // What a drop of pData here does: 1 drop_start_changepos, 2 drop_start,
    // 0 refused. Emits the signal when bEmit is set.
    int HandleDrop(const QMimeData* pData, bool bEmit);

signals:
    void drop_start(PAGE_BTN_E enId);
    void drop_start_changepos(PAGE_BTN_E enId);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};
