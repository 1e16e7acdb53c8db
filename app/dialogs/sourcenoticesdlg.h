#pragma once
// The open-source notices the About dialog opens: the program's own licence
// (GPL-3.0-or-later) and every library, data set and font the program links,
// loads or carries, each with its licence.

#include "framework/dialogex.h"

#include <QString>
#include <QVector>

class QTableWidget;

// One library, data set or font and its licence as its Debian copyright
// file gives it. The name and the licence are proper names, not translated.
struct SourceNotice
{
    QString strName;
    QString strLicence;
    QString strUse;
};

class SourceNoticesDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit SourceNoticesDlg(QWidget* parent = nullptr);

    static QVector<SourceNotice> Notices();

    QTableWidget* Table() const { return m_pTable; }

private:
    QTableWidget* m_pTable = nullptr;
};
