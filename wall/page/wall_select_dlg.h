#pragma once
// "Select Video Wall": picks a sub-window of a wall that can decode and
// hands it back; a live video pane then passes its own session to it.
// No wall is loaded until the operator picks one.

#include <QDialog>

class QComboBox;
class QPushButton;
class QShowEvent;
class WallPane;
class WallScene;

class WallSelectDlg : public QDialog
{
    Q_OBJECT
public:
    explicit WallSelectDlg(QWidget* parent = nullptr);
    ~WallSelectDlg() override;

    // The chosen sub-window; null unless OK accepted the dialog.
    WallPane* GetSelPane() const { return m_pSelPane; }
    WallScene* GetScene() const { return m_pWallArea; }
    QComboBox* GetWallBox() const { return m_pCbxWall; }

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    // Loads the wall of the current entry (the index is not used).
    void OnSelWall(int nIndex);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QComboBox* m_pCbxWall = nullptr;
    WallScene* m_pWallArea = nullptr;
    QPushButton* m_pBtnOk = nullptr;
    QPushButton* m_pBtnCancel = nullptr;
    WallPane* m_pSelPane = nullptr;
};
