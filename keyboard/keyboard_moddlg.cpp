#include "keyboard/keyboard_moddlg.h"

#include "keyboard/keyboard_buttonrow.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "widgets/inputs/customedit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

KeyboardModDlg::KeyboardModDlg(QWidget* parent, int nMax, bool bStream, const QString& strNameLabel)
    : DialogEx(parent), m_nMax(nMax)
{
    SetTitle(tr("Edit Item"));
    SetCanMaximize(false);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setObjectName(QStringLiteral("verticalLayout"));
    pLayout->addItem(new QSpacerItem(40, 30, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* pGrid = new QGridLayout();
    pGrid->setObjectName(QStringLiteral("gridLayout"));
    auto* pLabel = new QLabel(tr("Keyboard No."), this);
    pLabel->setObjectName(QStringLiteral("label"));
    m_pNumber = new CustomEdit(this);
    m_pNumber->setObjectName(QStringLiteral("keyboardCode"));
    m_pNumber->SetNumRange(quint64(nMax), 1, nullptr);
    auto* pLabel2 = new QLabel(strNameLabel, this);
    pLabel2->setObjectName(QStringLiteral("label_2"));
    m_pName = new QLineEdit(this);
    m_pName->setEnabled(false);
    pGrid->addWidget(pLabel, 0, 0);
    pGrid->addWidget(m_pNumber, 0, 1);
    pGrid->addWidget(pLabel2, 1, 0);
    pGrid->addWidget(m_pName, 1, 1);
    if (bStream) {
        auto* pLabel3 = new QLabel(tr("Stream Type"), this);
        pLabel3->setObjectName(QStringLiteral("label_3"));
        m_pStream = new QComboBox(this);
        m_pStream->setObjectName(QStringLiteral("cbxStreamType"));
        m_pStream->setView(new QListView(this));
        pGrid->addWidget(pLabel3, 2, 0);
        pGrid->addWidget(m_pStream, 2, 1);
    }
    pLayout->addLayout(pGrid, 1);
    KeyboardButtonRow::Add(this, pLayout, m_pBtnOk, m_pBtnCancel);
    connect(m_pBtnOk, &QPushButton::clicked, this, &KeyboardModDlg::on_btnOK_clicked);
    connect(m_pBtnCancel, &QPushButton::clicked, this, &KeyboardModDlg::on_btnCancel_clicked);
    // The style sheet's name of the read-only box.
    m_pName->setObjectName(QStringLiteral("editPublic"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

void KeyboardModDlg::Fill(int nNumber, const QString& strName, const QList<int>& lstNumbers)
{
    m_pNumber->setText(QString::number(nNumber));
    m_pName->setText(strName);
    m_lstNumbers = lstNumbers;
}

void KeyboardModDlg::on_btnOK_clicked()
{
    const QString strText = m_pNumber->text().trimmed();
    if (strText.isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Info, EmptyText()));
        return;
    }
    const int nNumber = static_cast<int>(CustomEdit::ClampNumber(strText, 1, quint64(m_nMax)));
    m_pNumber->setText(QString::number(nNumber));
    if (Taken(nNumber)) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Info, tr("The keyboard number already exists. Please try again.")));
        return;
    }
    HandOver(nNumber);
    accept();
}

void KeyboardModDlg::on_btnCancel_clicked()
{
    reject();
}
