#pragma once
// Texts of the service's result codes and device connection states, and the
// one-line summary of a batch operation. The texts are translated once, when
// the instance is built; ReleaseInstance() lets the next GetInstance() pick up
// a new language.

#include <QMap>
#include <QObject>
#include <QString>

#include <list>
#include "svc/core/beans_core.h"

struct CBatchTaskResult;

class TxtErrCode : public QObject
{
    Q_OBJECT
public:
    static TxtErrCode* GetInstance();
    static void ReleaseInstance();

    // The code's text, or "Unknown error(<code>)." for a code not in the table.
    QString GetErrText(int nCode) const;
    // The same text shaped to sit inside a sentence (see ShapeForSentence).
    QString GetErrTextInSentence(int nCode) const;
    // Empty when no item failed, else "Result: <n> succeeded, <m> failed.".
    QString GetResultSummary(std::list<CBatchTaskResult>& lstResult) const;
    // The state's text, or "Connecting..." for a state not in the table.
    QString GetDevStateText(int nState) const;
    QString GetDevStateTextInSentence(int nState) const;

    // Number of result codes in the table.
    int GetErrCodeCount() const;

    // Lowers the first letter and drops a final full stop ("." or U+3002)
    // unless the text ends with "..."; a text of several sentences is kept
    // as it is.
    static QString ShapeForSentence(QString strText);

private:
    TxtErrCode();
    ~TxtErrCode() override;

    void InitErrText();
    void InitDevStateText();

    QMap<int, QString> m_mapErrCode;
    QMap<int, QString> m_mapDevState;

    static TxtErrCode* s_pInstance;
};
