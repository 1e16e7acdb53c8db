#pragma once
// The wall canvas's background picture pane: the picture of one background
// picture record over its area, scaled to the pane (the whole picture is
// seen, whatever its resolution). It passes the mouse on to the canvas, so
// the canvas's drags work over it, and it has no signals of its own.

#include "svc/wall/beans_wall.h"
#include "wall/canvas/wall_panebase.h"

#include <QImage>

class QHBoxLayout;
class QLabel;

class WallBaseMapPane : public WallPaneBase
{
    Q_OBJECT
public:
    WallBaseMapPane(const qint64* pMaxX, const qint64* pMaxY, QWidget* parent);
    ~WallBaseMapPane() override;

    // A record with a local file: keeps its id and loads the file; one
    // without leaves the pane as it is.
    void SetBaseMap(CVideoWallBaseMapStatus oBaseMap);
    // Loads the picture file; a file that does not load gives the notice
    // "Failed to load the image." and keeps the former picture.
    bool LoadImage(const QString& strPath);
    // Clears and hides the pane when it shows that picture.
    void CloseBaseMap(COMMON_ID lId);
    void SetBaseMapId(qint64 lId) { m_lBaseMapId = lId; }
    qint64 GetBaseMapId() const { return m_lBaseMapId; }
    // The picture loaded last (null before any).
    const QImage& GetImage() const { return m_oImage; }
    // The picture as shown now (scaled to the pane).
    QPixmap ShownPixmap() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowScaled();

    struct Form
    {
        QHBoxLayout* horizontalLayout = nullptr;
        QLabel* lblMap = nullptr;
    };
    Form* ui = nullptr;
    qint64 m_lBaseMapId = -1;
    QImage m_oImage;
};
