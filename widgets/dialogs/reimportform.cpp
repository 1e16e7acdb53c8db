#include "reimportform.h"

#include "ui_reimportform.h"
#include "importform.h"

ReimportForm::ReimportForm(QWidget* parent)
    : DialogEx(parent)
    , m_pUi(new Ui::ReimportForm)
{
    m_pUi->setupUi(this);
    SetCanMaximize(false);
    connect(m_pUi->importForm, &ImportForm::sigManualImport, this, &ReimportForm::sigManualImport);
    connect(m_pUi->importForm, &ImportForm::sigNetworkImport, this, &ReimportForm::sigNetworkImport);
}

ReimportForm::~ReimportForm()
{
    delete m_pUi;
}

ImportForm* ReimportForm::GetImportForm() const
{
    return m_pUi->importForm;
}
