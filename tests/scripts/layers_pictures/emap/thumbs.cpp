// A map picture decoded whole before any check.
bool Thumb(const CEmapPic& oPic) { const QImage img(oPic.strPath); return !img.isNull(); }
