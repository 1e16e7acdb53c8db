// The gate itself reads paths.
QImage Decode(const QString& path) { return QImage(path); }
