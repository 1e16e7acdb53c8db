#pragma once
// Sort order for names that mix Chinese characters with Latin letters and
// digits: Chinese characters sort by their Mandarin reading (without tone
// marks) after every other character; other characters keep their code order.

#include <QHash>
#include <QList>
#include <QString>
#include <QVector>

#include <vector>

// One UTF-16 code unit of a text in its pinyin form.
struct PinyinUnit
{
    bool bPinyin = false; // the character has a reading
    QString strText;      // the reading, or the lower-cased character itself
};

class PinyinManager
{
public:
    // The process-wide instance; the first call loads
    // <module path>res/Unihan_Readings.txt.
    static PinyinManager* GetInstance();

    // Loads the readings from the given file (the program uses GetInstance;
    // tests and benchmarks build their own instances from other files).
    explicit PinyinManager(const QString& strFilePath);

    PinyinManager(const PinyinManager&) = delete;
    PinyinManager& operator=(const PinyinManager&) = delete;

    // The pinyin forms of str (lower-cased), one unit per UTF-16 code unit.
    // Replaces the list's content. Results are cached by the lower-cased text.
    void GetPinyin(const QString& str, QList<PinyinUnit>& lstUnit);

    // -1, 0 or 1 as a sorts before, equal to or after b. Builds no pinyin
    // forms and does not allocate.
    int Compare(const QString& a, const QString& b) const;

    // The same order over forms produced by GetPinyin.
    int CompareUnits(const QList<PinyinUnit>& a, const QList<PinyinUnit>& b) const;

    // The reading of one UTF-16 code unit (tone marks removed), or an empty
    // string when it has none.
    QString Reading(QChar ch) const;

    // Number of code units that have a reading.
    int ReadingCount() const { return m_nReadingCount; }

private:
    void Load(const QString& strFilePath);
    // Rank of the code unit's reading in the order of the reading texts,
    // starting at 1; 0 when it has none.
    int Rank(QChar ch) const { return m_vecRank[ch.unicode()]; }

    // Code unit -> rank of its reading (1-based); 0: no reading.
    std::vector<quint16> m_vecRank;
    // Distinct readings sorted by text; m_vecReadings[rank - 1].
    QVector<QString> m_vecReadings;
    // The ASCII characters as one-character texts.
    QVector<QString> m_vecAscii;
    int m_nReadingCount = 0;
    // Lower-cased text -> its pinyin forms; only grows.
    QHash<QString, QList<PinyinUnit>> m_mapCache;
    // The same by the text as given, so that a known text is found without
    // lower-casing it first (trees ask for every node's text).
    QHash<QString, QList<PinyinUnit>> m_mapCacheExact;
};
