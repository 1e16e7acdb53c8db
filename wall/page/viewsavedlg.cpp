/*
 * Builds its form in code and lets the user choose between saving over the current view and saving
 * under a new name. The two radio buttons hold the choice, and the name field is enabled along
 * with "Save As". A caller sets the starting choice with SetCurView, runs the dialog, and after
 * acceptance asks GetNewViewName which way was chosen. OK closes the dialog only once the input
 * passes its checks.
 */
#include "viewsavedlg.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_rc.h"
#include "widgets/inputs/customedit.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

ViewSaveDlg::ViewSaveDlg(QWidget* parent)
    : DialogEx(parent)
{
    setWindowTitle(tr("Save View"));
    auto* pMain = new QVBoxLayout(this);
    pMain->setContentsMargins(22, 30, 22, 22);
    auto* pChoices = new QVBoxLayout;
    pChoices->setSpacing(15);
    pChoices->setContentsMargins(0, 15, 0, 0);
    m_pBtnSave = new QRadioButton(tr("Save"), this);
    m_pBtnSave->setObjectName(QStringLiteral("btnSave"));
    m_pBtnSaveAs = new QRadioButton(tr("Save As"), this);
    m_pBtnSaveAs->setObjectName(QStringLiteral("btnSaveAs"));
    pChoices->addWidget(m_pBtnSave);
    pChoices->addWidget(m_pBtnSaveAs);
    auto* pNameRow = new QHBoxLayout;
    pNameRow->addSpacing(15);
    m_pNameLabel = new QLabel(tr("Name"), this);
    pNameRow->addWidget(m_pNameLabel);
    m_pName = new CustomEdit(this);
    m_pName->setObjectName(QStringLiteral("oViewName"));
    m_pName->setFixedWidth(200);
    m_pName->SetInputLimit(1, 64, 1);
    pNameRow->addWidget(m_pName);
    pNameRow->addStretch();
    pChoices->addLayout(pNameRow);
    pMain->addLayout(pChoices);
    pMain->addStretch();
    auto* pButtons = new QHBoxLayout;
    pButtons->addStretch();
    m_pBtnOk = new QPushButton(tr("OK"), this);
    m_pBtnOk->setObjectName(QStringLiteral("btnOK"));
    m_pBtnCancel = new QPushButton(tr("Cancel"), this);
    m_pBtnCancel->setObjectName(QStringLiteral("btnCancel"));
    pButtons->addWidget(m_pBtnOk);
    pButtons->addWidget(m_pBtnCancel);
    pMain->addLayout(pButtons);
    // Connects on_btnOK_clicked and on_btnCancel_clicked by object name, so the buttons must exist
    // and be named "btnOK" and "btnCancel" by now. The connection belongs to the object, not to
    // its name, so the renaming that follows does not break it.
    QMetaObject::connectSlotsByName(this);
    // The style sheet's name for the OK button.
    m_pBtnOk->setObjectName(QStringLiteral("btnOk"));

    m_pGroup = new QButtonGroup(this);
    m_pGroup->setExclusive(true);
    m_pGroup->addButton(m_pBtnSave);
    m_pGroup->addButton(m_pBtnSaveAs);
    TxtRc::SetDefaultButton(m_pBtnOk);
    // Connected before the first setChecked, so the name field follows each switch of the choice
    // from the start.
    connect(m_pBtnSaveAs, &QRadioButton::toggled, m_pName, &QWidget::setEnabled);
    m_pBtnSaveAs->setChecked(true);
}

ViewSaveDlg::~ViewSaveDlg() = default;

void ViewSaveDlg::SetCurView(qint64 lId, QString strName)
{
    if (lId > 0) {
        m_pBtnSave->setEnabled(true);
        m_pBtnSave->setText(tr("Save (%1)").arg(strName));
        m_pBtnSave->setChecked(true);
        // Checking "Save" unchecks "Save As" through the exclusive group, which already disables
        // the field by its toggled signal. The explicit call also covers the case where the choice
        // does not change and no signal comes.
        m_pName->setEnabled(false);
    } else {
        m_pBtnSave->setEnabled(false);
        m_pBtnSaveAs->setChecked(true);
        m_pName->setEnabled(true);
    }
}

bool ViewSaveDlg::GetNewViewName(QString& strName)
{
    if (!m_pBtnSaveAs->isChecked())
        return false;
    strName = m_pName->text().trimmed();
    return true;
}

void ViewSaveDlg::on_btnOK_clicked()
{
    // A failed check leaves the dialog open for correction.
    if (!CustomEdit::CheckEntries(this))
        return;
    // A name of blanks is no name.
    if (m_pBtnSaveAs->isChecked() && m_pName->text().trimmed().isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, tr("The name cannot be empty.")));
        return;
    }
    accept();
}

void ViewSaveDlg::on_btnCancel_clicked()
{
    reject();
}
