#pragma once
// "Assign": the libraries the checked members are to join, every one but the
// root and the library the page shows, each with a check box. Asks about the
// chosen libraries a monitoring task uses, then hands the chosen ids to the
// page through sig_BatchWipeIn (an empty member list: the page's checks).
// Each kind lays the dialog out and names its libraries.

#include "framework/dialogex.h"
#include "svc/core/beans_core.h"

#include <QList>
#include <QString>
#include <QStringList>

class TreeModel;
class TreeViewEx;

class LibWipeInDlg : public DialogEx
{
    Q_OBJECT
public:
    struct Library
    {
        qint64 lId;
        QString strName;
    };

    ~LibWipeInDlg() override;

    TreeModel* Model() const { return m_pModel; }
    TreeViewEx* View() const { return m_pTree; }

signals:
    // Members (always empty: the page takes its checked ones) and libraries.
    void sig_BatchWipeIn(QList<COMMON_ID>& lstMembers, QList<COMMON_ID>& lstLibs);

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

protected:
    LibWipeInDlg(qint64 lLibId, QWidget* parent);

    // Every library of the kind, in the service's order.
    virtual QList<Library> Libraries() const = 0;
    // Whether a monitoring task uses the library; its name then.
    virtual bool IsMonitored(qint64 lLibId, QString& strName) const = 0;
    // The question for the chosen libraries in monitoring use.
    virtual QString Question(const QStringList& lstNames) const = 0;
    // The notice of an OK with nothing chosen.
    virtual QString NothingChosenText() const = 0;

    // The kind's tree; the dialog owns the model. Fills it.
    void SetTree(TreeViewEx* pTree, TreeModel* pModel);

private:
    qint64 m_lLibId;
    TreeViewEx* m_pTree = nullptr;
    TreeModel* m_pModel = nullptr;
};
