#pragma once
// The graphics scene of the picture map and of the picture viewer. Its drag
// handlers do nothing, so a drag over a view stays accepted and the view's
// own drag and drop handlers decide.

#include <QGraphicsScene>

class MapScene : public QGraphicsScene
{
    Q_OBJECT
public:
    explicit MapScene(QObject* parent = nullptr);
    ~MapScene() override;

protected:
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;
};
