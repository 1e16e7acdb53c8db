#pragma once
// "Add": picks the channels that are to get resource numbers. The left tree
// ("Select Channel", checkable) holds the decoders' local inputs under
// "Signal Source", the IPC cameras under "IPC" and the cameras of every other
// device under their device; the stream box restricts it to the channels that
// offer the stream. "Import Selected" adds the checked channels to the right
// side ("Selected Channel"), "Import All" replaces it with every channel of
// the tree; each row there has a remove button. After OK, GetSelected hands
// the picked channels over, each with the stream chosen at that moment.
//
// Channel ids are 64-bit throughout, in the tree and in what is handed over.

#include "framework/dialogex.h"
#include "svc/device/beans_device.h"
#include "svc/resnum/beans_resnum.h"

#include <QHash>
#include <QList>
#include <QModelIndex>
#include <QSet>
#include <QString>

#include <list>

class QComboBox;
class QPushButton;
class SearchEdit;
class TreeItem;
class TreeModel;
class TreeViewEx;

class ChnlResDlg : public DialogEx
{
    Q_OBJECT
public:
    enum
    {
        kRemoveButton = 103,
        kSignalSourceRoot = 1,
        kIpcRoot = 2
    };

    explicit ChnlResDlg(QWidget* parent = nullptr);
    ~ChnlResDlg() override;

    // Appends one entry per picked channel, in the order they were picked:
    // nIndex counts from 0, nChnId the channel id, nStream the stream chosen.
    void GetSelected(QList<CChnlOrderInfo>& lstOut) const;

    static bool ChnHasStream(const CChannelBean& oChn, int nStream);
    static bool DevHasStream(const std::list<CChannelBean>& lstChn, int nStream);

    // For tests.
    TreeModel* EncModel() const { return m_pEncModel; }
    TreeModel* GroupModel() const { return m_pGroupModel; }
    TreeViewEx* EncTree() const { return m_pEncTree; }
    TreeViewEx* GroupTree() const { return m_pGroupTree; }
    QComboBox* StreamCombo() const { return m_pCombo; }
    const QList<CHN_ID>& Selected() const { return m_lstSelected; }

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void on_btnImportAll_clicked();
    void on_btnImportSel_clicked();
    void onFilterEnc(QString strKey);
    void onFilterGroup(QString strKey);
    void on_pushTreeItemButton(long nBtn, QModelIndex& index);
    void OnFreshTree(int nIndex);

private:
    void BuildForm();
    void InitStreamCombo();
    // nStream -1: every channel; 0..2: those that offer the stream.
    void BuildEncTree(int nStream);
    // The right side from the picked ids (ids the service cannot read are
    // not shown but stay picked).
    void BuildGroupTree();
    // Adds the ids (each once) and rebuilds the right side; nothing found
    // gives a notice and changes nothing.
    void AddToSelected(const QList<CHN_ID>& lstChn);
    void MergeSelected(const QList<CHN_ID>& lstChn);
    // The address shown with a channel: its device's IP address (read once
    // per build).
    QString DeviceAddress(DEV_ID lDevId);
    TreeItem* AppendChannel(TreeModel* pModel, TreeItem* pParent, qint64 lId, const std::string& strName,
                            int nStatus, bool bCloud, const QString& strAddress);

    TreeModel* m_pEncModel = nullptr;
    TreeModel* m_pGroupModel = nullptr;
    TreeViewEx* m_pEncTree = nullptr;
    TreeViewEx* m_pGroupTree = nullptr;
    SearchEdit* m_pEncFilter = nullptr;
    SearchEdit* m_pGroupFilter = nullptr;
    QComboBox* m_pCombo = nullptr;
    QPushButton* m_pBtnImportSel = nullptr;
    QPushButton* m_pBtnImportAll = nullptr;
    QPushButton* m_pBtnOk = nullptr;
    QPushButton* m_pBtnCancel = nullptr;
    // The picked ids in the order picked; the set finds them.
    QList<CHN_ID> m_lstSelected;
    QSet<CHN_ID> m_setSelected;
    QHash<DEV_ID, QString> m_mapAddress;
};
