// Pictures read from paths outside the picture gate (lines 2 to 6) and what is no such read.
QPixmap Shown(const QString& strPath) { return QPixmap(strPath); }
QImage Chosen(const QString& file) { QImage image(file); return image; }
QSize Header(const QString& path) { return QImageReader(path).size(); }
void Load(QPixmap& pix, const QString& strFile) { pix.load(strFile); }
QImage Copied() { return QImage(QDir::fromNativeSeparators(g_strCopied)); }
QPixmap Icon() { return QPixmap(QStringLiteral(":/pic/icon.png")); }
QImage Sized() { return QImage(QSize(8, 8), QImage::Format_RGB32); }
QSize FromDevice(QBuffer& buffer) { QImageReader reader(&buffer); return reader.size(); }
bool Loaded() { return g_done.load(std::memory_order_acquire); }
// QPixmap pix(strPath) in a comment is no read.
