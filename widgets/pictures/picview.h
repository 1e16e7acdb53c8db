#pragma once
// The view of the full-screen picture: one picture item in a scene that
// ignores drags and drops. No zoom, no pan.

#include <QGraphicsView>

class MapScene;

class PicView : public QGraphicsView
{
    Q_OBJECT
public:
    explicit PicView(QWidget* parent = nullptr);
    ~PicView() override;
    // Replaces the scene's content by this picture at (0, 0).
    void ShowPixmap(const QPixmap& pixmap);
    MapScene* Scene() const { return m_pScene; }
private:
    MapScene* m_pScene = nullptr;
};
