/*
 * Loads the form, then fills its labels with contact data from an ini file, with translated titles
 * as fallback.
 */
#include "customerservicedlg.h"

#include "svc/commonutil.h"
#include "ui_customerservicedlg.h"

#include <QPixmap>
#include <QSettings>

CustomerServiceDlg::CustomerServiceDlg(QWidget* parent)
    : DialogEx(parent)
    , m_pUi(new Ui::CustomerServiceDlg)
{
    m_pUi->setupUi(this);
    SetTitle(tr("Customer Service"));

    // These five show installation data, so markup in it appears as typed. They also share one
    // object name afterwards, so Form() with that name returns the first match only.
    for (QLabel* pLine : {m_pUi->lblHotLineNum, m_pUi->lblQQLine, m_pUi->lblWeChat, m_pUi->lblSupportLine1,
                          m_pUi->lblSupportMail}) {
        pLine->setObjectName(QStringLiteral("CustomLable"));
        pLine->setTextFormat(Qt::PlainText);
    }
    m_pUi->ctdQQ->SetKind(1);
    m_pUi->ctdWeChat->SetKind(2);
    m_pUi->ctdHotLine->SetKind(3);
    m_pUi->ctdSupport->SetKind(4);
    m_pUi->lblQQrcode->setPixmap(QPixmap(QStringLiteral(":/pic/service/custom_qqrcode.png")));
    m_pUi->lblWechatrcode->setPixmap(QPixmap(QStringLiteral(":/pic/service/custom_wechatrcode.png")));

    // The contact data belong to the installation: "res/custom/service.ini"
    // beside the executable, group "Contact".
    QSettings oData(CCommonUtil::GetModulePath() + QStringLiteral("res/custom/service.ini"), QSettings::IniFormat);
    oData.beginGroup(QStringLiteral("Contact"));
    // Relies on the group opened above: Hotline is read as Contact/Hotline. The default applies to
    // an absent key; a key present with an empty value gives an empty text.
    auto text = [&oData](const char* pszKey, const QString& strDefault) {
        return oData.value(QLatin1String(pszKey), strDefault).toString();
    };
    m_pUi->lblHotLine->setText(text("HotlineTitle", tr("Service Hotline")));
    m_pUi->lblHotLineNum->setText(text("Hotline", QString()));
    m_pUi->label_3->setText(text("AccountTitle", tr("Service Account")));
    m_pUi->lblQQLine->setText(text("Account", QString()));
    m_pUi->label_6->setText(text("DealerTitle", tr("Dealer Account")));
    m_pUi->lblWeChat->setText(text("Dealer", QString()));
    // Unlike the other three titles, this one has no key in the file.
    m_pUi->label_9->setText(tr("Technical Support"));
    m_pUi->lblSupportLine1->setText(text("SupportPhone", QString()));
    m_pUi->lblSupportMail->setText(text("SupportMail", QString()));
    oData.endGroup();
}

CustomerServiceDlg::~CustomerServiceDlg()
{
    // Frees only the struct of pointers; the widgets are children of the dialog and go with it.
    delete m_pUi;
}

QWidget* CustomerServiceDlg::Form(const char* pszName) const
{
    return findChild<QWidget*>(QString::fromLatin1(pszName));
}
