// Result codes returned as numbers: alone and as either side of a choice (lines 2 to 4).
int Size(const QByteArray& jpeg) { if (jpeg.size() > kMaxBytes) return 2099; return SVC_OK; }
int Open(const QString& strPath) { return QFileInfo::exists(strPath) ? 5028 : 5009; }
int Window(bool bFits) { return bFits ? SVC_OK : 12409; }
// None of these: a named code, a mask, a product, a year.
int Full() { return SVC_ERR_LIBRARY_FULL; }
int Mask(int n) { return n >= 1 && n <= 5 ? n : 65535; }
int Side() { return 1920 * 2; }
int Year(int nYear) { return nYear + 1900; }
