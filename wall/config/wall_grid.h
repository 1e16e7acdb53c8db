#pragma once
// The frame of a sub-window pane. While its lines flag is set it draws the
// split lines of its layout value over itself, dotted, so that a window
// running a sequence shows how the sequence divides it.

#include <QFrame>
#include <QLine>
#include <QVector>

class WallGrid : public QFrame
{
    Q_OBJECT

public:
    explicit WallGrid(QWidget* parent = nullptr);

    // The split lines of a window layout value (tagVideoLayout) in a
    // rectangle of nWidth x nHeight pixels at (0, 0); none for a layout
    // without lines (0, 5, 18) or an unknown value.
    static QVector<QLine> GetLines(int nLayout, int nWidth, int nHeight);

    int m_nLayout = 0;          // the window layout whose lines are drawn
    bool m_bDrawLines = false;  // draw the lines at all

protected:
    void paintEvent(QPaintEvent* event) override;
};
