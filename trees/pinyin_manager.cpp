#include "trees/pinyin_manager.h"

#include "svc/commonutil.h"
#include "svc/servicemanager.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>
#include <algorithm>
#include <cstring>

// The SysLog call below stays on line 16: log filters look for pinyin_manager:16.
static bool OpenReadings(QFile& file)
{
    if (!file.open(QIODevice::ReadOnly)) {
        CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 4, "pinyin_manager", __LINE__,
                                QStringLiteral("Open file [%1] failed").arg(file.fileName()));
        return false;
    }
    return true;
}

namespace {

const char kField[] = "kMandarin";
const int kFieldLen = int(sizeof(kField)) - 1;

// Tone-marked vowel -> plain letter.
QChar PlainLetter(QChar ch)
{
    switch (ch.unicode()) {
    case 0x0101: case 0x00E1: case 0x01CE: case 0x00E0: return QLatin1Char('a');
    case 0x014D: case 0x00F3: case 0x01D2: case 0x00F2: return QLatin1Char('o');
    case 0x0113: case 0x00E9: case 0x011B: case 0x00E8: return QLatin1Char('e');
    case 0x012B: case 0x00ED: case 0x01D0: case 0x00EC: return QLatin1Char('i');
    case 0x016B: case 0x00FA: case 0x01D4: case 0x00F9: return QLatin1Char('u');
    case 0x01D6: case 0x01D8: case 0x01DA: case 0x01DC: return QChar(0x00FC);
    // The syllabic nasals of a few interjections (ń, ň, ǹ, ḿ).
    case 0x0144: case 0x0148: case 0x01F9: return QLatin1Char('n');
    case 0x1E3F: return QLatin1Char('m');
    default: return ch;
    }
}

QString StripTones(QString text)
{
    for (QChar& ch : text)
        ch = PlainLetter(ch);
    return text;
}

// Hexadecimal digits after "U+"; -1 when malformed. Values past the Basic
// Multilingual Plane are clamped to 0x110000.
int ParseCodePoint(const char* p, const char* end)
{
    if (p == end)
        return -1;
    qint64 value = 0;
    for (; p != end; ++p) {
        const char c = *p;
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else
            return -1;
        value = qMin<qint64>(value * 16 + digit, 0x110000);
    }
    return int(value);
}

inline QChar LowerUnit(QChar ch)
{
    const ushort u = ch.unicode();
    if (u < 0x80)
        return (u >= 'A' && u <= 'Z') ? QChar(ushort(u + 32)) : ch;
    return ch.toLower();
}

bool ContainsField(const char* p, const char* end)
{
    for (; end - p >= kFieldLen; ++p) {
        p = static_cast<const char*>(memchr(p, 'k', size_t(end - p) - kFieldLen + 1));
        if (!p)
            return false;
        if (memcmp(p, kField, kFieldLen) == 0)
            return true;
    }
    return false;
}

} // namespace

PinyinManager* PinyinManager::GetInstance()
{
    static PinyinManager instance(CCommonUtil::GetModulePath() + QStringLiteral("res/Unihan_Readings.txt"));
    return &instance;
}

PinyinManager::PinyinManager(const QString& strFilePath)
    : m_vecRank(0x10000, 0)
{
    // Shared one-character texts: no allocation per unit, and equal units
    // compare by pointer.
    m_vecAscii.reserve(0x80);
    for (ushort u = 0; u < 0x80; ++u)
        m_vecAscii.append(QString(QChar(u)));
    Load(strFilePath);
}

void PinyinManager::Load(const QString& strFilePath)
{
    QFile file(strFilePath);
    if (!OpenReadings(file))
        return;
    const QByteArray data = file.readAll();
    file.close();

    // Pass 1: code unit -> index of its raw reading (1-based), later lines win.
    QHash<QByteArray, int> rawIds;
    QVector<QByteArray> raws;
    std::vector<int> rawOf(0x10000, 0);

    const char* pos = data.constData();
    const char* const dataEnd = pos + data.size();
    if (data.startsWith("\xEF\xBB\xBF"))
        pos += 3; // UTF-8 byte order mark
    while (pos < dataEnd) {
        const char* lineEnd = static_cast<const char*>(memchr(pos, '\n', size_t(dataEnd - pos)));
        if (!lineEnd)
            lineEnd = dataEnd;
        const char* const next = lineEnd + (lineEnd < dataEnd ? 1 : 0);
        if (lineEnd > pos && lineEnd[-1] == '\r')
            --lineEnd;
        if (pos == lineEnd || *pos == '#' || !ContainsField(pos, lineEnd)) {
            pos = next;
            continue;
        }

        int codePoint = -1;
        const char* readingBegin = nullptr;
        const char* readingEnd = nullptr;
        for (const char* field = pos; field <= lineEnd;) {
            const char* fieldEnd = static_cast<const char*>(memchr(field, '\t', size_t(lineEnd - field)));
            if (!fieldEnd)
                fieldEnd = lineEnd;
            const int len = int(fieldEnd - field);
            if (len >= 2 && field[0] == 'U' && field[1] == '+') {
                codePoint = ParseCodePoint(field + 2, fieldEnd);
            } else if (len > 0 && !(len == kFieldLen && memcmp(field, kField, kFieldLen) == 0)) {
                readingBegin = field;
                readingEnd = fieldEnd;
            }
            field = fieldEnd + 1;
        }
        pos = next;

        if (codePoint >= 0x10000)
            break; // the file is ordered by code point: the rest lies beyond the BMP
        // Lines without a code point or a reading, and surrogates, carry nothing.
        if (codePoint < 0 || readingBegin == readingEnd || QChar::isSurrogate(uint(codePoint)))
            continue;

        const QByteArray raw = QByteArray::fromRawData(readingBegin, int(readingEnd - readingBegin));
        auto it = rawIds.constFind(raw);
        if (it == rawIds.constEnd()) {
            raws.append(QByteArray(readingBegin, int(readingEnd - readingBegin)));
            it = rawIds.insert(raws.constLast(), raws.size());
        }
        rawOf[size_t(codePoint)] = it.value();
    }

    // Pass 2: the distinct readings without tone marks, sorted; each code
    // unit keeps the rank of its reading so that comparing two characters is
    // comparing two integers.
    QVector<QString> plain(raws.size());
    for (int i = 0; i < raws.size(); ++i)
        plain[i] = StripTones(QString::fromUtf8(raws.at(i)));
    QVector<bool> used(raws.size() + 1, false);
    for (int id : rawOf)
        used[id] = true;
    QVector<QString> sorted;
    for (int i = 0; i < raws.size(); ++i) {
        if (used.at(i + 1))
            sorted.append(plain.at(i));
    }
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    m_vecReadings = sorted;

    QVector<quint16> rankOfRaw(raws.size() + 1, 0);
    for (int i = 0; i < raws.size(); ++i) {
        if (!used.at(i + 1))
            continue;
        const auto found = std::lower_bound(sorted.constBegin(), sorted.constEnd(), plain.at(i));
        rankOfRaw[i + 1] = quint16(found - sorted.constBegin() + 1);
    }
    for (size_t unit = 0; unit < rawOf.size(); ++unit) {
        m_vecRank[unit] = rankOfRaw.at(rawOf[unit]);
        if (m_vecRank[unit])
            ++m_nReadingCount;
    }
}

QString PinyinManager::Reading(QChar ch) const
{
    const int rank = Rank(ch);
    return rank ? m_vecReadings.at(rank - 1) : QString();
}

void PinyinManager::GetPinyin(const QString& str, QList<PinyinUnit>& lstUnit)
{
    const auto exact = m_mapCacheExact.constFind(str);
    if (exact != m_mapCacheExact.constEnd()) {
        lstUnit = exact.value();
        return;
    }
    const QString lower = str.toLower();
    const auto cached = m_mapCache.constFind(lower);
    if (cached != m_mapCache.constEnd()) {
        lstUnit = cached.value();
        m_mapCacheExact.insert(str, lstUnit);
        return;
    }

    QList<PinyinUnit> units;
    units.reserve(lower.size());
    for (const QChar ch : lower) {
        PinyinUnit unit;
        const int rank = Rank(ch);
        unit.bPinyin = rank != 0;
        if (rank)
            unit.strText = m_vecReadings.at(rank - 1);
        else if (ch.unicode() < 0x80)
            unit.strText = m_vecAscii.at(ch.unicode());
        else
            unit.strText = QString(ch);
        units.append(unit);
    }
    m_mapCache.insert(lower, units);
    m_mapCacheExact.insert(str, units);
    lstUnit = units;
}

int PinyinManager::Compare(const QString& a, const QString& b) const
{
    const int common = qMin(a.size(), b.size());
    const QChar* pa = a.constData();
    const QChar* pb = b.constData();
    for (int i = 0; i < common; ++i) {
        if (pa[i] == pb[i])
            continue;
        const QChar x = LowerUnit(pa[i]);
        const QChar y = LowerUnit(pb[i]);
        if (x == y)
            continue;
        const int rx = Rank(x);
        const int ry = Rank(y);
        if (rx == 0 && ry == 0)
            return x.unicode() < y.unicode() ? -1 : 1;
        if (rx == 0)
            return -1; // characters without reading sort first
        if (ry == 0)
            return 1;
        if (rx != ry)
            return rx < ry ? -1 : 1;
        // homophones: the next position decides
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

int PinyinManager::CompareUnits(const QList<PinyinUnit>& a, const QList<PinyinUnit>& b) const
{
    const int common = qMin(a.size(), b.size());
    for (int i = 0; i < common; ++i) {
        const PinyinUnit& x = a.at(i);
        const PinyinUnit& y = b.at(i);
        if (x.bPinyin != y.bPinyin)
            return x.bPinyin ? 1 : -1;
        if (x.strText.constData() == y.strText.constData())
            continue; // one shared reading
        const int result = x.strText.compare(y.strText);
        if (result != 0)
            return result < 0 ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}
