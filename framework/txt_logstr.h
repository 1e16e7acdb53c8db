#pragma once
// Description templates of operation-log records, by operation code. The
// templates hold %1, %2 ... for the record's details; the caller fills them.
// Translated once, when the instance is built, and kept for the whole run.

#include <QMap>
#include <QObject>
#include <QString>

class TxtLogStr : public QObject
{
    Q_OBJECT
public:
    static TxtLogStr* GetInstance();

    // The translated template of the code, or an empty string for a code
    // not in the table.
    QString GetLogStr(int code) const;

private:
    TxtLogStr();
    ~TxtLogStr() override;

    void InitLogStr();

    QMap<int, QString> m_mapLogStr;

    static TxtLogStr* s_pInstance;
};
