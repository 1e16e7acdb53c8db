#pragma once
// Base of the keyboard's two edit dialogs: the number box (digits, 1 to the
// table's maximum), the read-only name box and, for cameras, the stream box.
// OK refuses an empty number and a number in use, reads the number into the
// range (0 becomes 1, above the maximum the maximum, leading zeros go) and
// hands the entry over just before the dialog accepts.

#include "framework/dialogex.h"

#include <QList>

class CustomEdit;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class KeyboardModDlg : public DialogEx
{
    Q_OBJECT
public:
    // nMax: the largest number; bStream: with the stream row.
    KeyboardModDlg(QWidget* parent, int nMax, bool bStream, const QString& strNameLabel);

    // For tests.
    CustomEdit* NumberEdit() const { return m_pNumber; }
    QLineEdit* NameEdit() const { return m_pName; }
    QComboBox* StreamCombo() const { return m_pStream; }

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

protected:
    // Fills the number, the name and the numbers in use.
    void Fill(int nNumber, const QString& strName, const QList<int>& lstNumbers);
    // The notice of an empty number.
    virtual QString EmptyText() const = 0;
    // Whether the number is taken (the entry's own number as the twin decides).
    virtual bool Taken(int nNumber) const = 0;
    // Hands the entry with the number over.
    virtual void HandOver(int nNumber) = 0;

    QList<int> m_lstNumbers;

private:
    CustomEdit* m_pNumber = nullptr;
    QLineEdit* m_pName = nullptr;
    QComboBox* m_pStream = nullptr;
    QPushButton* m_pBtnOk = nullptr;
    QPushButton* m_pBtnCancel = nullptr;
    int m_nMax = 1;
};
