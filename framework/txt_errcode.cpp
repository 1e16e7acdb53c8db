#include "txt_errcode.h"

#include "svc/core/beans_core.h"

#include <QCoreApplication>

namespace {

struct CodeText
{
    int nCode;
    const char* pszText;
};

const CodeText kErrCodes[] = {
#include "txt_errcode_table.inc"
};

const CodeText kDevStates[] = {
    {2, QT_TRANSLATE_NOOP("TxtErrCode", "Connecting...")},
    {3, QT_TRANSLATE_NOOP("TxtErrCode", "Incorrect username or password.")},
    {4, QT_TRANSLATE_NOOP("TxtErrCode", "Device not supported.")},
    {5, QT_TRANSLATE_NOOP("TxtErrCode", "Timeout.")},
    {8, QT_TRANSLATE_NOOP("TxtErrCode", "Sub type changed")},
    {9, QT_TRANSLATE_NOOP("TxtErrCode", "The model is not Supported")},
    {255, QT_TRANSLATE_NOOP("TxtErrCode", "Failed.")},
};

const QChar kIdeographicStop(0x3002);

} // namespace

TxtErrCode* TxtErrCode::s_pInstance = nullptr;

TxtErrCode* TxtErrCode::GetInstance()
{
    if (!s_pInstance) {
        s_pInstance = new TxtErrCode();
        s_pInstance->InitErrText();
        s_pInstance->InitDevStateText();
    }
    return s_pInstance;
}

void TxtErrCode::ReleaseInstance()
{
    delete s_pInstance;
    s_pInstance = nullptr;
}

TxtErrCode::TxtErrCode()
    : QObject(nullptr)
{
}

TxtErrCode::~TxtErrCode()
{
    m_mapErrCode.clear();
    m_mapDevState.clear();
}

void TxtErrCode::InitErrText()
{
    for (const CodeText& entry : kErrCodes)
        m_mapErrCode.insert(entry.nCode, tr(entry.pszText));
}

void TxtErrCode::InitDevStateText()
{
    for (const CodeText& entry : kDevStates)
        m_mapDevState.insert(entry.nCode, tr(entry.pszText));
}

int TxtErrCode::GetErrCodeCount() const
{
    return m_mapErrCode.size();
}

QString TxtErrCode::GetErrText(int nCode) const
{
    const auto it = m_mapErrCode.constFind(nCode);
    if (it != m_mapErrCode.constEnd())
        return it.value();
    return tr("Unknown error(%1).").arg(nCode);
}

QString TxtErrCode::GetErrTextInSentence(int nCode) const
{
    return ShapeForSentence(GetErrText(nCode));
}

QString TxtErrCode::GetDevStateText(int nState) const
{
    const auto it = m_mapDevState.constFind(nState);
    if (it != m_mapDevState.constEnd())
        return it.value();
    return tr("Connecting...");
}

QString TxtErrCode::GetDevStateTextInSentence(int nState) const
{
    return ShapeForSentence(GetDevStateText(nState));
}

QString TxtErrCode::GetResultSummary(std::list<CBatchTaskResult>& lstResult) const
{
    int nSucceeded = 0;
    int nFailed = 0;
    for (const CBatchTaskResult& result : lstResult) {
        if (result.nResult == 0)
            ++nSucceeded;
        else
            ++nFailed;
    }
    if (nFailed == 0)
        return QString();
    return tr("Result: %1 succeeded, %2 failed.").arg(nSucceeded).arg(nFailed);
}

QString TxtErrCode::ShapeForSentence(QString strText)
{
    const QLatin1String strEllipsis("...");
    const int nDots = strText.count(QLatin1Char('.'));
    const int nStops = strText.count(kIdeographicStop);
    if (nDots > 1 || nStops > 1) {
        // Several sentences stay as they are; a lone ellipsis is no sentence end.
        const bool bOnlyEllipsis = strText.contains(strEllipsis) && nDots == 3;
        if (!bOnlyEllipsis)
            return strText;
    }
    if (!strText.isEmpty() && strText.at(0).isUpper())
        strText[0] = strText.at(0).toLower();
    if (!strText.endsWith(strEllipsis)
        && (strText.endsWith(QLatin1Char('.')) || strText.endsWith(kIdeographicStop)))
        strText.chop(1);
    return strText;
}
