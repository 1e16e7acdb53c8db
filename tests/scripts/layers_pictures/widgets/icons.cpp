// Icons and movies read from paths outside the picture gate (lines 2 to 6 and 12) and what is no such read.
QIcon Shown(const QString& strPath) { return QIcon(strPath); }
QMovie* Spinner(const QString& strFile) { return new QMovie(strFile, QByteArray()); }
void Add(QIcon& icon, const QString& strPath) { icon.addFile(strPath, QSize(24, 24)); }
void Play(QMovie* pMovie, const QString& path) { pMovie->setFileName(path); }
QIcon Window() { return QIcon(QStringLiteral("pic/custom/app.ico")); }
QIcon Own() { return QIcon(QStringLiteral(":/pic/icon.png")); }
QMovie* Busy() { return new QMovie(QStringLiteral(":/pic/gif/loading.gif")); }
QIcon Drawn(const QPixmap& pix) { return QIcon(pix); }
void Log(QFile& file, const QString& strPath) { file.setFileName(strPath); }
void AddOwn(QIcon& icon) { icon.addFile(QStringLiteral(":/pic/icon.png")); }
void Three() { QIcon a, b, c; b.addFile(strPath); }
