#pragma once
// "Select a Vehicle Make": every make the service knows in a filterable,
// checkable tree at the left, the chosen ones at the right, at most
// kMaxBrands of them. OK hands the chosen ids (joined by ",") over through
// sig_brand; Cancel and the title bar's close drop what changed since the
// last OK, which every opening checks again.

#include "framework/dialogex.h"

#include <QStringList>

class QPushButton;
class SearchEdit;
class TreeModel;
class TreeViewEx;

class VehicleCarLogoDlg : public DialogEx
{
    Q_OBJECT
public:
    enum
    {
        kMaxBrands = 8
    };

    explicit VehicleCarLogoDlg(QWidget* parent = nullptr);
    ~VehicleCarLogoDlg() override;

    // Forgets every chosen make, the confirmed ones included.
    void Reset();

    // The ids of the makes checked now, joined by ",".
    const QString& Brand() const { return m_strBrand; }
    const QStringList& CheckedList() const { return m_listChecked; }
    const QStringList& ConfirmedList() const { return m_listConfirmed; }
    TreeModel* BrandModel() const { return m_pBrandModel; }
    TreeModel* SelectModel() const { return m_pSelectModel; }
    SearchEdit* Search() const { return m_pSearch; }

signals:
    void sig_brand(QString strBrand);

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void on_Filter(QString strText);
    void OnChnCheckedChanged();
    void slotBtnDelClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void LoadBrands();

    TreeViewEx* m_pBrandTree = nullptr;
    TreeViewEx* m_pSelectTree = nullptr;
    SearchEdit* m_pSearch = nullptr;
    TreeModel* m_pBrandModel = nullptr;
    TreeModel* m_pSelectModel = nullptr;
    QString m_strBrand;
    QStringList m_listChecked;
    QStringList m_listConfirmed;
};
