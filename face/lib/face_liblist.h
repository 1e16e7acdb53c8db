#pragma once
// The tree of face libraries beside the member page: the root library on
// top with every other library below it, each with its number of faces
// and, in management mode, the node buttons that add, rename, delete and
// clear libraries. Tells the member page which library to show and which
// to delete, and rebuilds itself on the service's library notices.

#include "trees/libtreelist.h"

class FaceLibList : public LibTreeList
{
    Q_OBJECT
public:
    explicit FaceLibList(QWidget* parent = nullptr);
    ~FaceLibList() override;

    // Rebuilds the tree from scratch; no library is current afterwards.
    void InitLibList();
    // false (selection mode): no node buttons, and presses on them only
    // pick the library.
    void SetManageMode(bool bManage);
    bool IsManageMode() const { return m_bManage; }

    // The name of a new library under the node: "New Library" and the
    // smallest number no child takes.
    static QString GetNewLibName(const TreeItem* pNode);

private:
    std::vector<LibNode> LoadLibs() const override;
    bool ButtonsShown() const override { return m_bManage; }
    QString ButtonTip(int nBtn) const override;
    void OnLibNotice() override;
    void AddLib(const TreeItem* pNode) override;
    void EditLib() override;
    void ClearLib() override;
    void DelLib() override;

    bool m_bManage = true;
};
