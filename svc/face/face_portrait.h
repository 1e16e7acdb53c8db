#pragma once
// Generated face portraits. A person is a 64-bit identity seed that fixes
// the face (skin, head, hair, brows, eyes, nose, mouth, ears, glasses,
// beard, collar), consistent with the gender code; a rendering seed fixes
// what changes between two pictures of the same person (turn and tilt,
// scale and offset, light, background, blur, noise, JPEG quality). Drawn
// with QPainter primitives and encoded as JPEG with the comment segment
// "wcface:v1;id=<identity>;r=<rendering>": one seed pair gives the same
// bytes on one build.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace FacePortrait {

constexpr int kWidth = 300;
constexpr int kHeight = 370;
// Rendering seeds with this bit are live snapshots (more variation, more
// feature noise); without it library photos.
constexpr quint64 kLiveRendering = quint64(1) << 63;

// gender: 1 male, 2 female, else either (from the seed).
QByteArray Render(quint64 identity, quint64 rendering, int gender);
// Render drawn afresh: Render keeps the latest pictures and answers them again.
QByteArray Draw(quint64 identity, quint64 rendering, int gender);

// The comment text of a portrait, and reading it back from JPEG bytes.
QByteArray CommentText(quint64 identity, quint64 rendering);
bool ReadComment(const QByteArray& jpeg, quint64& identity, quint64& rendering);
// Puts a comment segment right after the start of a JPEG stream.
QByteArray WithComment(const QByteArray& jpeg, const QByteArray& comment);

// True when the JPEG is a portrait as Render made it, whose face the
// detector found: its comment right after the start carries a digest
// (";s=") of its seeds and of the bytes without the comment. Any other
// picture, and a portrait changed by one byte, is false.
bool Sealed(const QByteArray& jpeg);

} // namespace FacePortrait
