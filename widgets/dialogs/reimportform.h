#pragma once
// The dialog in which the operator chooses how to import the central-control
// project again: by hand or over the network. It holds one ImportForm and
// relays its two choices. Not maximisable.

#include "framework/dialogex.h"

class ImportForm;

namespace Ui {
class ReimportForm;
}

class ReimportForm : public DialogEx
{
    Q_OBJECT
public:
    explicit ReimportForm(QWidget* parent = nullptr);
    ~ReimportForm() override;

    ImportForm* GetImportForm() const;

signals:
    void sigManualImport();
    void sigNetworkImport();

private:
    Ui::ReimportForm* m_pUi = nullptr;
};
