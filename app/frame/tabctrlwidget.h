#pragma once
// The strip of a page tab bar that holds the tabs and takes dropped page
// tabs (drag data with "type" 1003 and the page number in "id").

#include "framework/tab_page.h"

#include <QLabel>

class QMimeData;

class TabCtrlWidget : public QLabel
{
    Q_OBJECT
public:
    enum
    {
        kPageDragType = 1003
    };

    explicit TabCtrlWidget(QWidget* parent = nullptr);

    static bool IsPageDrag(const QMimeData* pData);

signals:
    void drop_enter(TAB_PAGE_E ePage);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};
