#pragma once
// The scene pictures of live face results: a 1920 x 1080 JPEG with one or
// two drawn persons. Everything follows from a scene seed and the face
// pictures drawn into it, so a scene is drawn again byte for byte.

#include <QByteArray>
#include <QRect>
#include <QSize>
#include <QtGlobal>

namespace FaceScene {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// A face rectangle in ten-thousandths of the picture's width and height.
struct Box
{
    quint32 left = 0;
    quint32 top = 0;
    quint32 right = 0;
    quint32 bottom = 0;
};

// The pixels a box covers in a picture of the given size: from
// (W * left / 10000, H * top / 10000) to (W * right / 10000, H * bottom /
// 10000), both corners included, in unsigned 32-bit arithmetic, kept
// inside the picture. Empty for an empty size or a reversed box.
QRect CutRect(const QSize& size, const Box& box);
// The smallest box whose CutRect is exactly rect (inside the picture).
Box BoxOf(const QSize& size, const QRect& rect);

struct Layout
{
    QRect face;             // the main person's face, in pixels
    bool second = false;    // a second person further back
    QRect secondFace;
    quint64 secondIdentity = 0;
    quint64 secondRendering = 0;
};
Layout LayoutOf(quint64 sceneSeed);

// The scene as JPEG: the main face picture (JPEG) drawn into the layout's
// face rectangle, the second person's face drawn by the portrait generator.
QByteArray Render(quint64 sceneSeed, const QByteArray& faceJpeg);

} // namespace FaceScene
