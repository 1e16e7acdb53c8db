#pragma once
// "Assign": the libraries that the checked vehicles are to join, every one
// but the root and the library the page shows, each with a check box. Asks
// about libraries a monitoring task uses, then hands the chosen ids to the
// page through sig_BatchWipeIn (an empty vehicle list: the page's checks).

#include "recognition/lib/lib_wipeindlg.h"

class VehicleWipeInDlg : public LibWipeInDlg
{
    Q_OBJECT
public:
    explicit VehicleWipeInDlg(COMMON_ID lCurLibId, QWidget* parent = nullptr);

    // The question for the monitored libraries' names ("is" or "are").
    static QString InUseQuestion(const QStringList& lstNames);

protected:
    QList<Library> Libraries() const override;
    bool IsMonitored(qint64 lLibId, QString& strName) const override;
    QString Question(const QStringList& lstNames) const override { return InUseQuestion(lstNames); }
    QString NothingChosenText() const override { return tr("Please select at least one item."); }
};
