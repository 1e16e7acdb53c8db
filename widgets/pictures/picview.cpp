#include "picview.h"

#include "mapscene.h"

#include <QPixmap>

PicView::PicView(QWidget* parent) : QGraphicsView(parent)
{
    m_pScene = new MapScene;
    setScene(m_pScene);
}

PicView::~PicView()
{
    setScene(nullptr);
    delete m_pScene;
}

void PicView::ShowPixmap(const QPixmap& pixmap)
{
    m_pScene->clear();
    m_pScene->setSceneRect(0, 0, pixmap.width(), pixmap.height());
    m_pScene->addPixmap(pixmap);
}
