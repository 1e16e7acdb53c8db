#pragma once
// The page that exports the whole client configuration to one zip file and
// imports it again (in force at the next login).

#include <QWidget>

class QPushButton;

class sysConfig_Maintenance : public QWidget
{
    Q_OBJECT
public:
    explicit sysConfig_Maintenance(QWidget* parent = nullptr);

    // strName with ".zip" unless it already ends so (in any case).
    static QString WithZipSuffix(const QString& strName);

    QPushButton* btnImport = nullptr;
    QPushButton* btnExport = nullptr;

private slots:
    void on_btnImport_clicked();
    void on_btnExport_clicked();
};
