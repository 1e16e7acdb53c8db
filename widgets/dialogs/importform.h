#pragma once
// The central-control project import panel: a picture of the import and the
// buttons "Local Import" and "Online Import", relayed as sigManualImport()
// and sigNetworkImport(). Paints its whole area in #14151B beneath its
// children. The central-control page shows it while no project is loaded;
// ReimportForm embeds it.

#include <QWidget>

namespace Ui {
class ImportForm;
}

class ImportForm : public QWidget
{
    Q_OBJECT
public:
    explicit ImportForm(QWidget* parent = nullptr);
    ~ImportForm() override;

signals:
    void sigManualImport();
    void sigNetworkImport();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Ui::ImportForm* m_pUi = nullptr;
};
