#pragma once
// Background pictures of walls: the picture file and its thumbnail as the
// client sent them, a name, an enabled flag and an area in wall position
// units, kept per wall in the store. Pictures of all walls together are
// limited to kMaxPictures; a picture is a JPEG or BMP file of at most
// kMaxBytes whose size lies within the decoders' bounds.

#include "svc/wall/beans_wall.h"

#include <QByteArray>
#include <QList>

class CStore;

class CWallPictureStore
{
public:
    enum { kMaxPictures = 8 };
    static const qint64 kMaxBytes = 33554432;

    // The wall's pictures in id order, with thumbnails, without the picture
    // bytes. 8 for an unknown wall.
    static int Pictures(CStore& store, WALL_ID wallId, QList<CVideoWallBaseMapStatus>& out);
    // Pictures of all walls.
    static int Count(CStore& store, int& count);
    // The picture file of one picture of the wall; 8 when the wall has none
    // with that id.
    static int Image(CStore& store, WALL_ID wallId, qint64 picId, QByteArray& out);

    // Whether the bytes are a picture the walls take: 0; 2130 without
    // bytes, 2099 above kMaxBytes, 2100 for bytes that are no JPEG or BMP
    // picture, 2143 / 2140 for a size above / below the bounds of cap.
    static int CheckImage(const QByteArray& data, const CRXCCapability& cap);

    // Stores a new picture (name 1..64 characters, image checked, area not
    // empty) and writes its id into rec.lId. 2 for a bad record, 2068 when
    // all walls hold kMaxPictures pictures, 8 for an unknown wall.
    static int Add(CStore& store, WALL_ID wallId, const CRXCCapability& cap, CVideoWallBaseMapStatus& rec);
    // Renames a stored picture (and takes its area when not empty); the
    // picture bytes stay. 2 for a bad name, 8 for an unknown picture.
    static int Edit(CStore& store, WALL_ID wallId, const CVideoWallBaseMapStatus& rec);
    // 8 when the wall has no such picture.
    static int Delete(CStore& store, WALL_ID wallId, qint64 picId);
    // enable 0 or 1 (else 2); 8 for an unknown picture.
    static int SetEnabled(CStore& store, WALL_ID wallId, qint64 picId, int enable);
};
