#pragma once
// Shows one snapshot at a time, stretched over the widget on black, with
// previous and next buttons, wheel zoom (1.0 to 5.0 in steps of 0.5) around
// the mouse point and panning by dragging.
//
// Two ways of use:
//  - channel lists: SetPictures hands over the snapshots of several channels;
//    previous and next walk through all pictures of all channels, wrapping
//    from channel to channel. Channels without pictures are skipped.
//  - table rows: the page keeps the records and hands over one picture at a
//    time (ShowPictureData); previous and next only report the neighbouring
//    row through linkPictureRow.
//
// The picture is drawn through the painter's transform: a zoom never builds
// a pixmap larger than the source.

#include "svc/video/beans_video.h"

#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QWidget>

#include <map>

namespace Ui {
class CShowPictureWidget;
}

class CShowPictureWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CShowPictureWidget(QWidget* parent = nullptr);
    ~CShowPictureWidget() override;

    // Replaces the pictures; shows the first picture of the lowest channel id
    // that has any. The row is not changed.
    void SetPictures(std::map<CHN_ID, SNAP_LIST> pictures);
    // No pictures, row 0, zoom 1.0.
    void Clear();
    // Row mode: remembers the row and shows the picture decoded from data.
    void ShowPictureData(int row, const QByteArray& data);
    void SetPrevNextEnabled(bool enabled, bool visible);
    int GetCurRow();

    int GetCurIndex() const { return m_nCurIndex; }
    // Channel of the current list; 0 when there is none.
    CHN_ID GetCurChannel() const;
    bool HasPicture() const { return !m_pixSource.isNull(); }
    double GetZoom() const { return m_dZoom; }
    QPoint GetOffset() const { return QPoint(m_nXOffset, m_nYOffset); }
    // Size the picture is drawn at: the widget's size times the zoom.
    QSize GetDisplaySize() const { return m_szDisplay; }

    // Zoom after one wheel step (delta > 0 zooms in).
    static double NextZoom(double dZoom, int nDelta);
    // Offset that keeps the picture point under the mouse in place when the
    // zoom changes.
    static QPoint ZoomOffset(const QPoint& ptMouse, const QPoint& ptOffset, double dOldZoom, double dNewZoom);
    // Offset limited so that a picture of the display size covers the widget.
    static QPoint LimitOffset(const QPoint& ptOffset, const QSize& szDisplay, const QSize& szWidget);

public slots:
    // Shows picture index of the channel (or of the current list when the
    // channel has no pictures here); emits no picture_changed.
    void PicturePreview(CHN_ID lChnId, int index);

signals:
    // The viewer moved to picture index of the channel.
    void picture_changed(CHN_ID lChnId, int index);
    void mouse_move();
    // Previous or next was pressed; lRow is the row after the step.
    void linkPictureRow(int lRow);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void on_btnPrev_clicked();
    void on_btnNext_clicked();

private:
    void ShowEntry(int index);
    void LoadEntry(int index);
    void Fit();
    void LimitOffsets();
    // Makes the next (or previous) channel with pictures current, wrapping.
    bool StepChannel(bool bForward);
    void SetCurrentChannel(std::map<CHN_ID, SNAP_LIST>::iterator it);

    Ui::CShowPictureWidget* m_pUi = nullptr;
    int m_nCurIndex = -1;
    QSize m_szDisplay;
    QPixmap m_pixSource;
    int m_nXOffset = 0;
    int m_nYOffset = 0;
    QPoint m_ptLast;
    double m_dZoom = 1.0;
    std::map<CHN_ID, SNAP_LIST> m_mapPictures;
    std::map<CHN_ID, SNAP_LIST>::iterator m_itCurChn;
    QList<CSnapBean> m_lstCurPic;
    int m_nRow = -1;
};
