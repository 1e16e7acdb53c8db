#pragma once
// One row of the OSD content table: its number, the area choice ("Area1",
// ...; an empty first item for none) and the content choice, editable for a
// custom text of at most 32 characters. Tells the dialog when the row was
// pressed and when its content changed. The table owns the row's item and
// widgets once they are placed; the dialog owns the row object.

#include <QObject>
#include <QString>

class CustomComboBox;
class CustomLineEdit;
class QTableWidgetItem;

class TableRowDataOsd : public QObject
{
    Q_OBJECT
public:
    explicit TableRowDataOsd(int nRowId);
    ~TableRowDataOsd() override;

    void SetAreaItems(unsigned int nAreaNum);
    void SetContentItems(const int* pCodes, unsigned int nCount);
    void Clear();

    // The row's area (item data of the area choice), -1 for none.
    int Area() const;
    // The label of a content code, empty for codes 1..24 lack.
    static QString ContentLabel(int nCode);

    QTableWidgetItem* m_pNoItem = nullptr;
    CustomComboBox* m_pAreaCombo = nullptr;
    CustomComboBox* m_pContentCombo = nullptr;
    CustomLineEdit* m_pContentEdit = nullptr;
    QString m_strContent;
    int m_nRowId = 0;

signals:
    void signalSelectRow(int nRowId);
    void signalContentChanged();

private slots:
    void onRowPressed();
    void slotContentChanged();
    void onContentEdited();
};
