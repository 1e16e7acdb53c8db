#include "picture_decode.h"

#include "svc/core/picturegate.h"

bool LoadPicture(QPixmap& pix, const QByteArray& data, const QSize& shown)
{
    pix = data.isEmpty() ? QPixmap() : QPixmap::fromImage(CPictureGate::Decode(data, shown));
    return !pix.isNull();
}
