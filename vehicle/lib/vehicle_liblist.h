#pragma once
// The tree of vehicle libraries beside the member page: the root library on
// top with every other library below it, each with its number of vehicles,
// and the node buttons that add, rename, delete and clear libraries. Tells
// the page which library to show and which to delete, and rebuilds itself
// on the service's library notices (group 19).

#include "trees/libtreelist.h"

class QTimer;

class VehicleLibList : public LibTreeList
{
    Q_OBJECT
public:
    static constexpr COMMON_ID kRootLibId = 1;

    explicit VehicleLibList(QWidget* parent = nullptr);
    ~VehicleLibList() override;

    // Rebuilds the tree from scratch; no library is current afterwards.
    void Reload();
    // A rebuild waits for the end of a notice burst; ms.
    static constexpr int kRebuildDelay = 100;
    bool IsRebuildPending() const;

    // The name of a new library under the node: "New Library" and the
    // smallest number from 1 that no child's name takes.
    static QString MakeNewLibName(const TreeItem* pParent);

private:
    std::vector<LibNode> LoadLibs() const override;
    QString ButtonTip(int nBtn) const override;
    void OnLibNotice() override;
    void AddLib(const TreeItem* pRoot) override;
    void EditLib() override;
    void ClearLib() override;
    void DelLib() override;

    // Notices come in bursts (an import sends one per vehicle): the tree is
    // rebuilt once after the burst.
    QTimer* m_pRebuild = nullptr;
};
