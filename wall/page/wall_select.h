#pragma once
// "Play To Video Wall": plays the channels its owner hands it (the maps) on
// a sub-window of a wall that can decode, with the chosen stream; several
// channels fill the chosen wall window only ("Play on Screen") or run on
// into the wall's following windows ("Play on Wall"). It stays open after
// playing until "Close", which only hides it.

#include "framework/waitingdlg.h"
#include "svc/core/beans_core.h"

#include <QList>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QShowEvent;
class WallPane;
class WallScene;

class WallSelect : public WaitTaskWidget
{
    Q_OBJECT
public:
    // nMode 0: one channel is sent; 1: several.
    explicit WallSelect(int nMode, QWidget* parent = nullptr);
    ~WallSelect() override;

    // Mode 1 when bMulti, else 0; then InitData (which empties the channels).
    void SetMultiChannel(bool bMulti);
    void SetChnList(QList<CHN_ID>& lstChn);
    // Walls listed again and the first loaded, automatic stream, "Play on
    // Wall", the mode row by the mode, no pane, no channels.
    void InitData();

    int GetMode() const { return m_nMode; }
    const QList<CHN_ID>& GetChnList() const { return m_lstChn; }
    // The sub-window the last OK found; null after InitData.
    WallPane* GetSelPane() const { return m_pSelPane; }
    WallScene* GetScene() const { return m_pWallArea; }

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    // Loads the wall of the current entry (the index is not used).
    void OnSelWall(int nIndex);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QComboBox* m_pCbxWall = nullptr;
    QComboBox* m_pCbxStream = nullptr;
    QLabel* m_pLabMode = nullptr;
    QRadioButton* m_pRdoToScreen = nullptr;
    QRadioButton* m_pRdoToWall = nullptr;
    WallScene* m_pWallArea = nullptr;
    QPushButton* m_pBtnOk = nullptr;
    QPushButton* m_pBtnCancel = nullptr;
    WallPane* m_pSelPane = nullptr;
    int m_nMode = 0;
    QList<CHN_ID> m_lstChn;
};
