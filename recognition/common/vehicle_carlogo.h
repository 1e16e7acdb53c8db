#pragma once
// The vehicle make filter of a vehicle search: "All" lifts the restriction,
// "Select" opens VehicleCarLogoDlg. The chosen make ids are kept as one text
// joined by ","; an empty text means every make.

#include <QString>
#include <QWidget>

class QPushButton;
class VehicleCarLogoDlg;

class VehicleCarLogo : public QWidget
{
    Q_OBJECT
public:
    explicit VehicleCarLogo(QWidget* parent = nullptr);
    ~VehicleCarLogo() override;

    QString GetBrand() const { return m_strBrand; }
    void GetBrand(QString& strBrand) const { strBrand = m_strBrand; }
    // Both do what "All" does.
    void Clear();
    void Reset() { Clear(); }

    // Null until the first "Select".
    VehicleCarLogoDlg* Dialog() const { return m_pBrandDlg; }
    QPushButton* AllButton() const { return m_pAll; }
    QPushButton* SelectButton() const { return m_pSelect; }

public slots:
    void on_Unlimitedbtn_clicked();
    void on_Choicebtn_clicked();
    void OnSetBrand(QString strBrand);

private:
    QPushButton* m_pAll = nullptr;
    QPushButton* m_pSelect = nullptr;
    VehicleCarLogoDlg* m_pBrandDlg = nullptr;
    QString m_strBrand;
};
