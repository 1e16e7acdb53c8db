#pragma once
// Shared texts, icon paths and small widget helpers, and the fragments from
// which the operation log builds the condition of its query. Every member is
// static; texts are translated in the "TxtRc" context at each call, so they
// follow the translator installed at that moment.
//
// Condition grammar (the service's log-condition parser reads exactly this):
//
//   condition := fragment { "AND " fragment }
//   fragment  := int-cond | like | text-cond | range
//   int-cond  := column ("= " | "!= ") integer " "
//   like      := column " LIKE '%" pattern "%' ESCAPE '\'"
//   text-cond := column " " ("=" | "!=") " '" text "' "
//   range     := column " BETWEEN '" time "' AND '" time "' "
//
//   column    := an identifier written by the caller (letters, digits, "_"),
//                never user input
//   integer   := optional "-" and decimal digits
//   text      := any characters; every "'" is written "''"
//   pattern   := the keyword with every "\" written "\\", every "%" written
//                "\%" and every "_" written "\_"; then, like text, every "'"
//                written "''". Inside a pattern only the two "%" that frame
//                it are wildcards; "\" escapes the next character.
//   time      := the service's time text of CCommonUtil::AscLocalTime2SysTime
//                ("'" doubled as in text)
//
// A like fragment ends at its closing quote with no blank, so the next
// "AND " follows that quote directly: "... ESCAPE '\'AND fl_log_result= 0 ".
// Every other fragment ends with one blank. The "AND" inside a range belongs
// to the range.
//
// Example: fl_log_type= 3 AND fl_log_user LIKE '%o''brien\_1%' ESCAPE '\'AND
//          fl_log_time BETWEEN '2024-01-01 00:00:00' AND '2024-01-02 00:00:00'

#include <QObject>
#include <QString>
#include "svc/device/beans_device.h"

class QDateTime;
class QPushButton;
class QWidget;
struct CChannelBean;
struct COrgBean;
struct CCustomProtocolInfo;

class TxtRc : public QObject
{
    Q_OBJECT
public:
    TxtRc() = delete;

    // Operation-log condition fragments; each appends "AND " first when
    // strWhere is not empty.
    static void AppendIntCondition(bool bEqual, const QString& strColumn, int nValue, QString& strWhere);
    static void AppendIntEqual(const QString& strColumn, int nValue, QString& strWhere);
    static void AppendLike(const QString& strColumn, const QString& strKeyword, QString& strWhere);
    static void AppendTextCondition(bool bEqual, const QString& strColumn, const QString& strValue,
                                    QString& strWhere);
    static void AppendTimeRange(const QString& strColumn, const QDateTime& dtStart, const QDateTime& dtEnd,
                                QString& strWhere);
    // The pattern part of a LIKE fragment (see the grammar above).
    static QString EscapeLikeKeyword(const QString& strKeyword);

    // Recording type: 0 Normal, 1 Event, 10 VCA, 20 All; empty otherwise.
    static QString RecordTypeText(int nType);
    // Storage source: 1 Center, 2 Device, 4 Backup; empty otherwise.
    static QString StorageSourceText(int nSource);
    // Playback speed code as an untranslated factor ("1/4", "-16", "256");
    // empty for unknown codes.
    static QString PlaySpeedText(int nSpeed);
    // Identity document type; "Other" (with a log line) for unknown types.
    static QString IdTypeText(int nType);
    // The two built-in signal-source organisations by id, else the org's name.
    static QString SignalSourceName(const COrgBean& org);
    // Display name of a custom protocol entry; clears the entry's
    // name-editable flag for a built-in manufacturer name.
    static QString FillManufacturers(CCustomProtocolInfo& entry);

    // ":/pic/tree_node/..." icon of a channel node; empty for channel types
    // without an icon. Reads the channel's device from the service when the
    // icon depends on it.
    static QString ResourceIconPath(const CChannelBean& channel);
    // Device icons of the direct-login list and of the device switcher.
    static QString LoginDevIcon(int nKind, bool bOnline);
    static QString DevIcon(int nKind);

    // Enables the widget, or disables it with the tool tip "No Rights".
    static void SetRightsEnabled(QWidget* pWidget, bool bHasRight);
    // Focuses the button and makes it the default button of its dialog.
    static void SetDefaultButton(QPushButton* pButton);

    // The notice at the start after a crash, with the path of the collected
    // error information; the program goes on after it.
    static QString CrashMessage(const QString& strPath);
    // The notice when the service does not start, with its reason; the
    // program ends after it.
    static QString StartupFailedMessage(const QString& strReason);
};
