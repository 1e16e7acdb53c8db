#pragma once
// "Assign": picks the other libraries the checked members are added to.

#include "recognition/lib/lib_wipeindlg.h"

class FaceWipeInDlg : public LibWipeInDlg
{
    Q_OBJECT
public:
    explicit FaceWipeInDlg(qint64 lLibId, QWidget* parent = nullptr);

    TreeViewEx* LibraryTree() const { return View(); }
    TreeModel* LibraryModel() const { return Model(); }
    // The question for the chosen libraries in monitoring use.
    static QString InUseQuestion(const QStringList& lstNames);

protected:
    QList<Library> Libraries() const override;
    bool IsMonitored(qint64 lLibId, QString& strName) const override;
    QString Question(const QStringList& lstNames) const override { return InUseQuestion(lstNames); }
    QString NothingChosenText() const override { return tr("Please select at least one item."); }
};
