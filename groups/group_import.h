#pragma once
// "Import Camera": fills the camera groups the service keeps. The online
// encoding devices with their cameras on the left (check boxes), the camera
// groups with their cameras on the right (rename and remove buttons);
// "Import Selected" and "Import All" put cameras into the selected group,
// the header button adds a group.

#include "framework/dialogex.h"
#include "svc/view/beans_view.h"

#include <list>

class QModelIndex;
class QPushButton;
class SearchEdit;
class TreeModel;
class TreeViewEx;

class GroupImport : public DialogEx
{
    Q_OBJECT
public:
    explicit GroupImport(QWidget* parent = nullptr);
    ~GroupImport() override;

    TreeModel* EncModel() const { return m_pEncModel; }
    TreeModel* GroupModel() const { return m_pGroupModel; }
    TreeViewEx* EncTree() const { return m_pEncTree; }
    TreeViewEx* GroupTree() const { return m_pGroupTree; }

private slots:
    void on_pushTreeItemButton(long nBtn, QModelIndex& index);
    void onFilterEnc(QString str);
    void onFilterGroup(QString str);
    void on_btnImportAll_clicked();
    void on_btnImportSel_clicked();
    void on_addBtn_clicked();
    void OnMouseOverTreeButton(int nBtn);

private:
    void LoadCameraTree();
    void LoadGroupTree();
    void ImportCameras(std::list<CCameraInfo>& cameras);
    static QString ChannelIconPath(bool bOnline);

    TreeModel* m_pEncModel = nullptr;
    TreeModel* m_pGroupModel = nullptr;
    TreeViewEx* m_pEncTree = nullptr;
    TreeViewEx* m_pGroupTree = nullptr;
    SearchEdit* m_pEncFilter = nullptr;
    SearchEdit* m_pGroupFilter = nullptr;
};
