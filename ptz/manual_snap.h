#pragma once
// The "Manual Snapshot" gallery: thumbnails of the snapshots taken while it
// is open, three to a row, to be chosen, remarked (JPEG), saved or copied.
// The pictures are temporary: closing the gallery deletes what it made.

#include "framework/dialogex.h"

#include <QList>
#include <QString>

class ManualSnapItem;
class MulitLineEdit;
class QCheckBox;
class QFrame;
class QPushButton;
class QRadioButton;
class QTableWidget;

class ManualSnap : public DialogEx
{
    Q_OBJECT
public:
    ManualSnap(int nFormat, QWidget* parent = nullptr);

    const QList<ManualSnapItem*>& Items() const { return m_lstItems; }
    // Saves the checked items into the folder; the number that failed.
    int SaveSelected(const QString& strFolder);

    QCheckBox* SelectAllcheckBox = nullptr;
    QPushButton* btnsaveselected = nullptr;
    QTableWidget* tableWidget = nullptr;
    QRadioButton* JPEGbutton = nullptr;
    QRadioButton* BMPbutton = nullptr;
    QFrame* framedown = nullptr;
    MulitLineEdit* remaksTextEdit = nullptr;

signals:
    void start_Snap();

public slots:
    void OnGetSnapItem(QString& strPath);
    void OnSetSelectAll(int state);
    void on_btnsaveselected_clicked();
    void OnSetItemFormat(bool bChecked);
    void SetItemMarks();
    void CheckSelectAll(int state);
    void DeletePicture();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QList<ManualSnapItem*> m_lstItems;
    QString m_strSnapFolder;
    int m_nRow = 0;
    int m_nColumn = 0;
};
