/*
 * Turns operation log records into the texts of the table and of the export. The model holds a
 * pointer to the page's list, so data() reads the records afresh at each call and a row swap
 * reorders that same list. For the table, data() calls Description, which wraps the sentence from
 * BaseText with user and result; the export goes through ExportDescription instead. Both paths
 * take their template from TxtLogStr by log code and fill it with FillTemplate.
 */
#include "log_model.h"

#include "framework/txt_errcode.h"
#include "framework/txt_logstr.h"
#include "user/userinfo.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>

namespace {

QString u8(const std::string& s)
{
    return QString::fromUtf8(s.data(), static_cast<int>(s.size()));
}

// "x1700000000" (one leading character, then seconds since 1970 UTC) as
// a local date-time; false when it is not one.
bool momentOf(const QString& piece, QDateTime& out)
{
    if (piece.size() < 2)
        return false;
    bool ok = false;
    const qint64 secs = piece.mid(1).toLongLong(&ok);
    if (!ok)
        return false;
    out = QDateTime::fromSecsSinceEpoch(secs).toLocalTime();
    return true;
}

} // namespace

// pRecords is kept as a pointer and not copied, so the list must outlive the model.
LogModel::LogModel(QAbstractItemView* pView, QList<CLogBean>* pRecords, QObject* parent)
    : ModelEx(pView, parent), m_pLogList(pRecords)
{
    SetCheckable(false);
    InitHeader();
    connect(this, &ModelEx::changePos, this, &LogModel::OnChangePos);
}

void LogModel::InitHeader()
{
    m_lstHeader << tr("Log Time") << tr("Username") << tr("Log Description");
}

int LogModel::rowCount(const QModelIndex&) const
{
    return m_pLogList ? m_pLogList->size() : 0;
}

int LogModel::columnCount(const QModelIndex&) const
{
    return 3;
}

bool LogModel::setData(const QModelIndex& index, const QVariant&, int)
{
    return index.isValid();
}

void LogModel::OnChangePos(int lRow1, int lRow2)
{
    if (m_pLogList && lRow1 >= 0 && lRow2 >= 0 && lRow1 < m_pLogList->size() && lRow2 < m_pLogList->size())
        m_pLogList->swapItemsAt(lRow1, lRow2);
}

QVariant LogModel::data(const QModelIndex& index, int role) const
{
    // A view may ask with an index from before the list became shorter; it gets an empty value
    // instead of a read past the end.
    if (!index.isValid() || !m_pLogList || index.row() >= m_pLogList->size())
        return QVariant();
    if (role != Qt::DisplayRole)
        return ModelEx::data(index, role);
    const CLogBean& rec = m_pLogList->at(index.row());
    switch (index.column()) {
    case 0: return u8(rec.strLogTime);
    case 1: return u8(rec.strUserName);
    case 2: return Description(rec);
    default: return QVariant();
    }
}

QString LogModel::FillTemplate(const QString& strTemplate, const QStringList& lstArgs, bool bKeepRest)
{
    // A single digit from 1 to 9 counts, so "%10" is placeholder 1 followed by a literal 0.
    static const QRegularExpression s_placeholder(QStringLiteral("%([1-9])"));
    QSet<int> setNumbers;
    auto it = s_placeholder.globalMatch(strTemplate);
    while (it.hasNext())
        setNumbers.insert(it.next().captured(1).toInt());
    if (setNumbers.isEmpty())
        return strTemplate;
    // One pass: an argument that itself holds "%1" stays as it is.
    QString strOut;
    // The rank of a number among those present picks the argument: for "%2 at %5 by %2" the sorted
    // list is 2, 5, so %2 takes the first argument in both places and %5 the second.
    QList<int> lstSorted = setNumbers.values();
    std::sort(lstSorted.begin(), lstSorted.end());
    int nPos = 0;
    auto matches = s_placeholder.globalMatch(strTemplate);
    while (matches.hasNext()) {
        const QRegularExpressionMatch m = matches.next();
        strOut += strTemplate.mid(nPos, m.capturedStart() - nPos);
        const int nArg = lstSorted.indexOf(m.captured(1).toInt());
        strOut += nArg < lstArgs.size() ? lstArgs.at(nArg) : bKeepRest ? m.captured(0) : QString();
        nPos = m.capturedEnd();
    }
    strOut += strTemplate.mid(nPos);
    return strOut;
}

QString LogModel::BaseText(const CLogBean& rec)
{
    const QString strTemplate = TxtLogStr::GetInstance()->GetLogStr(rec.nLogCode);
    const QString p1 = u8(rec.strParam1), p2 = u8(rec.strParam2);
    if (rec.nLogModule == 4) {
        // The user's level by its text; what is no number (an older line's
        // role name, or nothing) as stored.
        bool ok = false;
        const int nLevel = p2.toInt(&ok);
        return FillTemplate(strTemplate, {p1, ok ? UserInfo::UserLevelText(nLevel) : p2});
    }
    // This comes before the test for code 45, so that code is split only when the second parameter
    // is empty. An empty first parameter keeps its place in the list, or the second would move to
    // the lower placeholder.
    if (!p2.isEmpty())
        return FillTemplate(strTemplate, {p1, p2});
    if (p1.isEmpty())
        return FillTemplate(strTemplate, {});
    if (rec.nLogCode == 45) {
        // For example "cam/x1700000000/x1700003600" gives five arguments: cam, then date and time
        // of the start, then date and time of the end.
        const QStringList lstPieces = p1.split(QLatin1Char('/'));
        QDateTime dtStart, dtEnd;
        if (lstPieces.size() == 3 && momentOf(lstPieces[1], dtStart) && momentOf(lstPieces[2], dtEnd)) {
            const QLocale locale = QLocale::system();
            return FillTemplate(strTemplate, {lstPieces[0], locale.toString(dtStart.date(), QLocale::ShortFormat),
                                              locale.toString(dtStart.time(), QLocale::LongFormat),
                                              locale.toString(dtEnd.date(), QLocale::ShortFormat),
                                              locale.toString(dtEnd.time(), QLocale::LongFormat)});
        }
        // Not a name with two moments: the parameter as it came.
        return FillTemplate(strTemplate, {p1});
    }
    return FillTemplate(strTemplate, {p1});
}

QString LogModel::Description(const CLogBean& rec)
{
    const QString strBase = BaseText(rec);
    if (rec.nLogType != 1 && rec.nLogType != 2)
        return strBase;
    const QString strUser = u8(rec.strUserName);
    if (rec.nResult == 0)
        return tr("User %1 %2, operation result: succeeded").arg(strUser, strBase);
    // One arg() call replaces all markers together, so a "%1" inside a user name or the base text
    // is left alone.
    return tr("User %1 %2, operation result: failed, reason:%3(%4)")
        .arg(strUser, strBase, TxtErrCode::GetInstance()->GetErrTextInSentence(rec.nResult),
             QString::number(rec.nResult));
}

QString LogModel::ExportDescription(const CLogBean& rec)
{
    const QString strTemplate = TxtLogStr::GetInstance()->GetLogStr(rec.nLogCode);
    const QString p1 = u8(rec.strParam1), p2 = u8(rec.strParam2);
    // With bKeepRest a placeholder without an argument stays visible, as it does in the bare
    // template returned when both parameters are empty; BaseText blanks it.
    if (!p2.isEmpty())
        return FillTemplate(strTemplate, {p1, p2}, true);
    if (!p1.isEmpty())
        return FillTemplate(strTemplate, {p1}, true);
    return strTemplate;
}
