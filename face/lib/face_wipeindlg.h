#pragma once
// "Assign": picks the other libraries the checked members are added to.

#include "framework/dialogex.h"
#include "svc/beans.h"

#include <QList>

class TreeModel;
class TreeViewEx;

class FaceWipeInDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit FaceWipeInDlg(qint64 lLibId, QWidget* parent = nullptr);
    ~FaceWipeInDlg() override;

    TreeViewEx* LibraryTree() const { return m_pTree; }
    TreeModel* LibraryModel() const { return m_pModel; }
    // The question for the chosen libraries in monitoring use.
    static QString InUseQuestion(const QStringList& lstNames);

signals:
    // Members (always empty: the page takes its checked ones) and libraries.
    void sig_BatchWipeIn(QList<COMMON_ID>& lstMembers, QList<COMMON_ID>& lstLibs);

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    qint64 m_lLibId;
    TreeViewEx* m_pTree = nullptr;
    TreeModel* m_pModel = nullptr;
};
