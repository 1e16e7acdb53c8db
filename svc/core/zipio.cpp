/*
 * Lets minizip work on any QIODevice through a table of callbacks, and builds a zip reader and a
 * zip writer on that table. The path constructors hand over a QFile held in Private, the device
 * constructors the caller's device; from there both run the same code. The reader has one current
 * entry, moved by First, Next and Locate, which OpenEntry, Read and CloseEntry then work on. The
 * writer runs Begin, Write and End for an entry, and Close ends the archive with its directory.
 * The reader keeps minizip's last code, while the writer keeps a flag that stays false after the
 * first failure.
 */
#include "zipio.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>

#include <unzip.h>
#include <zip.h>

namespace {

// minizip's file functions over a QIODevice: the "file name" it is given
// is the device itself.
struct DeviceFiles
{
    bool opened = false; // opened here, closed here
};

// A device already open is used as it stands, and files->opened stays false so that deviceClose
// leaves it open for its owner. Returning null makes minizip's own open fail.
voidpf ZCALLBACK deviceOpen(voidpf opaque, const void* filename, int mode)
{
    auto* files = static_cast<DeviceFiles*>(opaque);
    auto* device = static_cast<QIODevice*>(const_cast<void*>(filename));
    if (!device)
        return nullptr;
    if (device->isOpen())
        return device;
    // The create bit is tested first: minizip sets the read and write bits along with it, so the
    // later tests would pick ReadWrite and keep the old contents.
    const QIODevice::OpenMode how = (mode & ZLIB_FILEFUNC_MODE_CREATE)
                                        ? QIODevice::WriteOnly | QIODevice::Truncate
                                        : ((mode & ZLIB_FILEFUNC_MODE_READWRITEFILTER) == ZLIB_FILEFUNC_MODE_READ
                                               ? QIODevice::ReadOnly
                                               : QIODevice::ReadWrite);
    if (!device->open(how))
        return nullptr;
    files->opened = true;
    return device;
}

// A failed read counts as 0 bytes, since the unsigned result has no room for -1; minizip notices
// that it got less than it asked for.
uLong ZCALLBACK deviceRead(voidpf, voidpf stream, void* buf, uLong size)
{
    const qint64 n = static_cast<QIODevice*>(stream)->read(static_cast<char*>(buf), qint64(size));
    return n < 0 ? 0 : uLong(n);
}

uLong ZCALLBACK deviceWrite(voidpf, voidpf stream, const void* buf, uLong size)
{
    const qint64 n = static_cast<QIODevice*>(stream)->write(static_cast<const char*>(buf), qint64(size));
    return n < 0 ? 0 : uLong(n);
}

ZPOS64_T ZCALLBACK deviceTell(voidpf, voidpf stream)
{
    return ZPOS64_T(static_cast<QIODevice*>(stream)->pos());
}

// QIODevice seeks to absolute positions only, so the target is worked out first. Seeking to offset
// 0 from the end of a device of 1000 bytes goes to 1000, which is how minizip learns the size. 0
// means success here.
long ZCALLBACK deviceSeek(voidpf, voidpf stream, ZPOS64_T offset, int origin)
{
    auto* device = static_cast<QIODevice*>(stream);
    qint64 to = qint64(offset);
    if (origin == ZLIB_FILEFUNC_SEEK_CUR)
        to += device->pos();
    else if (origin == ZLIB_FILEFUNC_SEEK_END)
        to += device->size();
    else if (origin != ZLIB_FILEFUNC_SEEK_SET)
        return -1;
    return to >= 0 && device->seek(to) ? 0 : -1;
}

int ZCALLBACK deviceClose(voidpf opaque, voidpf stream)
{
    auto* files = static_cast<DeviceFiles*>(opaque);
    if (files->opened) {
        static_cast<QIODevice*>(stream)->close();
        files->opened = false;
    }
    return 0;
}

// No error state is kept: failures reach minizip as short counts from read and write and as -1
// from seek.
int ZCALLBACK deviceError(voidpf, voidpf)
{
    return 0;
}

// minizip copies the table, so the caller's may be a local, but it keeps the opaque pointer: files
// has to outlive the zip handle, and therefore sits beside it in Private.
zlib_filefunc64_def deviceFunctions(DeviceFiles* files)
{
    zlib_filefunc64_def f{};
    f.zopen64_file = deviceOpen;
    f.zread_file = deviceRead;
    f.zwrite_file = deviceWrite;
    f.ztell64_file = deviceTell;
    f.zseek64_file = deviceSeek;
    f.zclose_file = deviceClose;
    f.zerror_file = deviceError;
    f.opaque = files;
    return f;
}

// Entry names are UTF-8 when their flag says so, else in the locale's encoding.
constexpr uLong kUtf8Flag = 0x800;

} // namespace

struct CZipReader::Private
{
    QFile file;
    DeviceFiles files;
    unzFile zip = nullptr;
    int error = UNZ_OK;
    bool entryOpen = false;

    void Open(QIODevice* device)
    {
        zlib_filefunc64_def f = deviceFunctions(&files);
        zip = unzOpen2_64(device, &f);
        // unzOpen2_64 tells only success or null, so any failure to open gets this one code.
        error = zip ? UNZ_OK : UNZ_ERRNO;
    }
    // Walking the directory: the end of the list is no failure.
    bool Step(int rc)
    {
        error = rc == UNZ_END_OF_LIST_OF_FILE ? UNZ_OK : rc;
        return rc == UNZ_OK;
    }
};

CZipReader::CZipReader(const QString& path)
    : d(new Private)
{
    d->file.setFileName(path);
    d->Open(&d->file);
}

CZipReader::CZipReader(QIODevice* device)
    : d(new Private)
{
    d->Open(device);
}

CZipReader::~CZipReader()
{
    // The result of closing a half-read entry is dropped here; only CloseEntry reports a checksum
    // failure.
    if (d->zip) {
        if (d->entryOpen)
            unzCloseCurrentFile(d->zip);
        unzClose(d->zip);
    }
}

bool CZipReader::IsOpen() const
{
    return d->zip != nullptr;
}

int CZipReader::Error() const
{
    return d->error;
}

bool CZipReader::First()
{
    return d->zip && d->Step(unzGoToFirstFile(d->zip));
}

bool CZipReader::Next()
{
    return d->zip && d->Step(unzGoToNextFile(d->zip));
}

// Asks twice: first for the length of the name, then for the name into a buffer of just that size.
// QByteArray knows its length, so no terminator from minizip is needed. After a failure of the
// first call out is an empty Entry.
bool CZipReader::Current(Entry& out)
{
    out = Entry();
    if (!d->zip)
        return false;
    unz_file_info64 info{};
    d->error = unzGetCurrentFileInfo64(d->zip, &info, nullptr, 0, nullptr, 0, nullptr, 0);
    if (d->error != UNZ_OK)
        return false;
    QByteArray name(int(info.size_filename), Qt::Uninitialized);
    d->error = unzGetCurrentFileInfo64(d->zip, &info, name.data(), uLong(name.size()), nullptr, 0, nullptr, 0);
    if (d->error != UNZ_OK)
        return false;
    out.name = (info.flag & kUtf8Flag) ? QString::fromUtf8(name) : QString::fromLocal8Bit(name);
    out.packedSize = info.compressed_size;
    out.size = info.uncompressed_size;
    out.externalAttr = quint32(info.external_fa);
    out.flags = quint32(info.flag);
    return true;
}

// The 1 asks for a case-sensitive match. A missing name leaves minizip's end-of-list code in
// Error(), unlike First and Next, which turn it into 0.
bool CZipReader::Locate(const QString& name)
{
    return d->zip && (d->error = unzLocateFile(d->zip, name.toUtf8().constData(), 1)) == UNZ_OK;
}

bool CZipReader::Entries(QList<Entry>& out)
{
    out.clear();
    for (bool more = First(); more; more = Next()) {
        Entry entry;
        if (!Current(entry))
            return false;
        out.append(entry);
    }
    // The loop ends alike at the end of the list and on a failure of Next; the code kept by Step
    // tells them apart.
    return d->zip && d->error == UNZ_OK;
}

// One entry at a time: while one is open this returns false and leaves Error() alone.
bool CZipReader::OpenEntry()
{
    if (!d->zip || d->entryOpen)
        return false;
    // Entries flagged as encrypted are never read (no password is taken).
    Entry current;
    if (!Current(current))
        return false;
    if (current.IsEncrypted()) {
        d->error = kEncryptedEntry;
        return false;
    }
    d->error = unzOpenCurrentFile(d->zip);
    d->entryOpen = d->error == UNZ_OK;
    return d->entryOpen;
}

qint64 CZipReader::Read(char* buffer, qint64 max)
{
    if (!d->entryOpen)
        return -1;
    // minizip takes an unsigned length and returns an int, hence the cap of 1 << 30. A larger
    // request gets fewer bytes, so callers read on until 0.
    const int n = unzReadCurrentFile(d->zip, buffer, unsigned(qBound<qint64>(0, max, 1 << 30)));
    if (n < 0) {
        d->error = n;
        return -1;
    }
    return n;
}

bool CZipReader::CloseEntry()
{
    if (!d->entryOpen)
        return false;
    d->entryOpen = false;
    const int rc = unzCloseCurrentFile(d->zip);
    // A code left by an earlier failed Read is kept, as it says more than what closing reports.
    // minizip compares the checksum only once all bytes were read, so closing early is no failure.
    if (d->error == UNZ_OK)
        d->error = rc;
    return rc == UNZ_OK;
}

bool CZipReader::ReadEntry(const QString& name, qint64 limit, QByteArray& out)
{
    out.clear();
    if (!Locate(name) || !OpenEntry())
        return false;
    char buf[1 << 14];
    while (true) {
        const qint64 n = Read(buf, sizeof buf);
        // Checked before appending, so out never grows past limit. With limit 20000 a first full
        // read of 16384 bytes fits, and a second would make 32768 and fails.
        if (n < 0 || out.size() + n > limit) {
            CloseEntry();
            out.clear();
            return false;
        }
        if (n == 0)
            break;
        out.append(buf, int(n));
    }
    if (!CloseEntry()) {
        out.clear();
        return false;
    }
    return true;
}

struct CZipWriter::Private
{
    QFile file;
    DeviceFiles files;
    zipFile zip = nullptr;
    bool ok = true;

    void Open(QIODevice* device)
    {
        zlib_filefunc64_def f = deviceFunctions(&files);
        zip = zipOpen2_64(device, APPEND_STATUS_CREATE, nullptr, &f);
        ok = zip != nullptr;
    }
    // Zip dates carry no time zone, so the time is stored as local time. tm_mon counts from 0
    // (January), while tm_year takes the full year.
    bool Begin(const QString& name, const QDateTime& when, bool large)
    {
        if (!zip || !ok)
            return false;
        const QDateTime time = when.isValid() ? when.toLocalTime() : QDateTime::currentDateTime();
        zip_fileinfo info{};
        info.tmz_date.tm_sec = uInt(time.time().second());
        info.tmz_date.tm_min = uInt(time.time().minute());
        info.tmz_date.tm_hour = uInt(time.time().hour());
        info.tmz_date.tm_mday = uInt(time.date().day());
        info.tmz_date.tm_mon = uInt(time.date().month() - 1);
        info.tmz_date.tm_year = uInt(time.date().year());
        // The mode goes into the high half, where Entry::IsLink looks for it: 0100644 & 0170000 is
        // 0100000, not the 0120000 of a link.
        info.external_fa = uLong(0100644) << 16; // a regular file, rw-r--r--
        // Made on Unix (the attributes above), minizip's version 2.0.
        const uLong madeBy = (3 << 8) | 20;
        // The negative window bits ask for raw deflate data without a zlib header, as zip entries
        // hold it. The UTF-8 flag matches name.toUtf8() and is what Current goes by when decoding.
        ok = zipOpenNewFileInZip4_64(zip, name.toUtf8().constData(), &info, nullptr, 0, nullptr, 0, nullptr,
                                     Z_DEFLATED, Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY,
                                     nullptr, 0, madeBy, kUtf8Flag, large ? 1 : 0)
             == ZIP_OK;
        return ok;
    }
    // minizip takes an unsigned length, so large data goes in parts of at most 1 GiB: 3 GiB make
    // three calls.
    bool Write(const char* data, qint64 size)
    {
        while (ok && size > 0) {
            const unsigned part = unsigned(qMin<qint64>(size, 1 << 30));
            ok = zipWriteInFileInZip(zip, data, part) == ZIP_OK;
            data += part;
            size -= part;
        }
        return ok;
    }
    bool End()
    {
        // Closed before ok is looked at, so that the entry is ended even after a failed Write.
        const bool closed = zipCloseFileInZip(zip) == ZIP_OK;
        ok = ok && closed;
        return ok;
    }
};

CZipWriter::CZipWriter(const QString& path)
    : d(new Private)
{
    d->file.setFileName(path);
    d->Open(&d->file);
}

CZipWriter::CZipWriter(QIODevice* device)
    : d(new Private)
{
    d->Open(device);
}

CZipWriter::~CZipWriter()
{
    Close();
}

bool CZipWriter::IsOpen() const
{
    return d->zip != nullptr;
}

bool CZipWriter::Add(const QString& name, const QByteArray& data, const QDateTime& time)
{
    if (!d->Begin(name, time, false))
        return false;
    // The result may be ignored: a failure stays in ok, which End returns.
    d->Write(data.constData(), data.size());
    return d->End();
}

bool CZipWriter::AddFile(const QString& name, const QString& source)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    // Whether the entry needs 64-bit sizes must be settled before its header is written, so it is
    // decided by the file's size at this point.
    if (!d->Begin(name, QFileInfo(source).lastModified(), in.size() >= 0xffffffffLL))
        return false;
    while (d->ok && !in.atEnd()) {
        const QByteArray chunk = in.read(1 << 16);
        // Nothing read before the end means a read error; without this the loop would spin
        // forever.
        if (chunk.isEmpty())
            d->ok = false;
        else
            d->Write(chunk.constData(), chunk.size());
    }
    return d->End();
}

// Only the first call does anything. Later ones, the destructor's included, find zip null and
// return false, so a caller who needs the result has to call Close before destruction.
bool CZipWriter::Close()
{
    if (!d->zip)
        return false;
    const bool closed = zipClose(d->zip, nullptr) == ZIP_OK;
    d->zip = nullptr;
    d->ok = d->ok && closed;
    return d->ok;
}
