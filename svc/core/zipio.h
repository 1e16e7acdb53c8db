#pragma once
// Zip archives read and written through the system's minizip, the one zip
// implementation in the process (QtWebEngine loads the same library), so
// that every read and write works whatever order the libraries load in.
// Files and seekable devices (a QBuffer) alike.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>

class QIODevice;

class CZipReader
{
public:
    struct Entry
    {
        QString name;
        quint64 packedSize = 0;
        quint64 size = 0; // as the directory says
        quint32 externalAttr = 0;
        quint32 flags = 0;
        // A Unix symbolic link (the mode in the high half of the attributes).
        bool IsLink() const { return ((externalAttr >> 16) & 0170000) == 0120000; }
        bool IsEncrypted() const { return flags & 1; }
        bool IsFolder() const { return name.endsWith(QLatin1Char('/')); }
    };

    explicit CZipReader(const QString& path);
    // The device is not owned; it is opened for reading when it is not open.
    explicit CZipReader(QIODevice* device);
    ~CZipReader();
    CZipReader(const CZipReader&) = delete;
    CZipReader& operator=(const CZipReader&) = delete;

    // False when the data is no readable zip archive.
    bool IsOpen() const;
    // minizip's code of the last failure (0 when none; the end of the list is none).
    int Error() const;

    // Walks the directory: false at its end (Error() 0) or on a failure.
    bool First();
    bool Next();
    bool Current(Entry& out);
    bool Locate(const QString& name);
    // Every entry of the directory, in its order; false when it is damaged.
    bool Entries(QList<Entry>& out);

    // The current entry's bytes: Read returns 0 at its end and -1 on damaged
    // data; CloseEntry is false when the entry read whole fails its checksum.
    // An entry flagged as encrypted does not open (Error() kEncryptedEntry).
    static constexpr int kEncryptedEntry = -1001;
    bool OpenEntry();
    qint64 Read(char* buffer, qint64 max);
    bool CloseEntry();
    // The named entry whole, at most limit bytes; false when it is larger,
    // missing or damaged (the sizes of the directory are not trusted).
    bool ReadEntry(const QString& name, qint64 limit, QByteArray& out);

    struct Private;

private:
    std::unique_ptr<Private> d;
};

class CZipWriter
{
public:
    // A new archive (an existing file is replaced).
    explicit CZipWriter(const QString& path);
    // The device is not owned; it is opened for writing when it is not open.
    explicit CZipWriter(QIODevice* device);
    ~CZipWriter(); // closes
    CZipWriter(const CZipWriter&) = delete;
    CZipWriter& operator=(const CZipWriter&) = delete;

    bool IsOpen() const;
    // An entry of the bytes given, dated time (now when invalid).
    bool Add(const QString& name, const QByteArray& data, const QDateTime& time = QDateTime());
    // An entry of a file's bytes, streamed, dated as the file.
    bool AddFile(const QString& name, const QString& source);
    // Writes the directory; false when it or any entry before failed.
    bool Close();

    struct Private;

private:
    std::unique_ptr<Private> d;
};
