/*
 * Replaces the base drag handlers, which would refuse a drag move that no item takes.
 */
#include "mapscene.h"

MapScene::MapScene(QObject* parent)
    : QGraphicsScene(parent)
{
}

MapScene::~MapScene() = default;

void MapScene::dragEnterEvent(QGraphicsSceneDragDropEvent*) {}

void MapScene::dragMoveEvent(QGraphicsSceneDragDropEvent*) {}

void MapScene::dropEvent(QGraphicsSceneDragDropEvent*) {}
