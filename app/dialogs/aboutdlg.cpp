/*
 * Fills the About dialog once, in its constructor, from an AboutInfo that a replaceable reader
 * supplies, so a new reader affects only dialogs constructed after it is set. Optional parts
 * follow from the data: an empty notice text or a zero nMobileApp keeps its widgets out of view.
 * Links do not open by themselves; their clicks go to openUrl or ShowSourceNotices. An event
 * filter on the two version labels waits for the double click that reveals the build line.
 */
#include "aboutdlg.h"

#include "app/dialogs/sourcenoticesdlg.h"
#include "app/frame/frametitle.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_rc.h"
#include "svc/servicemanager.h"
#include "svc/settings/beans_settings.h"
#include "ui_aboutdlg.h"

#include <QEvent>
#include <QUrl>

namespace {

// The client's internal version code, shown in the build line.
const char kInternalVersion[] = "WC-" WC_VERSION;

// Sets only name and version; the notice stays empty and nMobileApp 0, so with this reader the
// dialog hides the notice icon and the QR code.
AboutInfo ReadInfoFromService()
{
    AboutInfo oInfo;
    CCustomizedInfo oRec;
    CServiceManager::GetInstance()->GetSysConfig(SYSCFG_CUSTOMIZED, oRec);
    oInfo.strProductName = QString::fromStdString(oRec.strSoftwareName);
    oInfo.strVersion = QStringLiteral(WC_VERSION);
    return oInfo;
}

// Returns a reference to the one shared reader, which lets SetInfoReader replace it; it starts as
// the service reader.
std::function<AboutInfo()>& InfoReader()
{
    static std::function<AboutInfo()> s_fn = &ReadInfoFromService;
    return s_fn;
}

} // namespace

AboutDlg::AboutDlg(QWidget* parent)
    : DialogEx(parent)
    , m_pUi(new Ui::AboutDlg)
{
    // 1, 2.
    m_pUi->setupUi(this);
    m_pUi->btnNotice->setObjectName(QStringLiteral("AboutNoticeIcon"));
    m_pUi->pushButton->setStyleSheet(
        QStringLiteral("QPushButton{border-image: url(res/custom/logo.png); min-width:48px; max-width:48px; "
                       "min-height:48px; max-height:48px; border:none;}"));
    m_pUi->okBtn->setObjectName(QStringLiteral("btnOk"));
    TxtRc::SetDefaultButton(m_pUi->okBtn);

    // 3.
    const AboutInfo oInfo = ReadInfo();

    // 4. The legal notice: plain text, or a link; its text is data, never
    // markup.
    if (oInfo.strNoticeText.isEmpty()) {
        m_pUi->btnNotice->hide();
    } else {
        m_pNotice = new QLabel(this);
        m_pNotice->setObjectName(QStringLiteral("lblNotice"));
        if (oInfo.strNoticeLink.isEmpty()) {
            m_pNotice->setTextFormat(Qt::PlainText);
            m_pNotice->setText(oInfo.strNoticeText);
        } else {
            m_pNotice->setTextFormat(Qt::RichText);
            // Escaping keeps quotes and angle brackets of the data out of the markup, and arg()
            // with two strings fills both places in one pass, so a %2 inside the link stays as it
            // is.
            m_pNotice->setText(QStringLiteral("<a href = \"%1\"> %2</a>")
                                   .arg(oInfo.strNoticeLink.toHtmlEscaped(), oInfo.strNoticeText.toHtmlEscaped()));
            m_pNotice->setOpenExternalLinks(false);
            connect(m_pNotice, &QLabel::linkActivated, this, &AboutDlg::openUrl);
        }
        m_pUi->leftBottomLayout->insertWidget(1, m_pNotice);
    }

    // The open-source notices: a link right of the legal notice.
    m_pSourceNotices = new QLabel(this);
    m_pSourceNotices->setObjectName(QStringLiteral("lblSourceNotices"));
    m_pSourceNotices->setTextFormat(Qt::RichText);
    // The target #notices only makes the text clickable; the slot takes no argument and ignores
    // it.
    m_pSourceNotices->setText(QStringLiteral("<a href = \"#notices\">%1</a>").arg(tr("Open-source notices").toHtmlEscaped()));
    m_pSourceNotices->setOpenExternalLinks(false);
    connect(m_pSourceNotices, &QLabel::linkActivated, this, &AboutDlg::ShowSourceNotices);
    // The legal notice, when there is one, has index 1 already, so this label goes to 2 and stays
    // right of it.
    m_pUi->leftBottomLayout->insertWidget(m_pNotice ? 2 : 1, m_pSourceNotices);

    // 5.
    if (oInfo.nMobileApp == 0) {
        m_pUi->lblApp->hide();
        m_pUi->QRCode->hide();
    }

    // 6 to 9.
    m_pUi->lblAppName->setTextFormat(Qt::PlainText);
    m_pUi->lblAppName->setText(oInfo.strProductName);
    const QString strTitle = tr("About %1").arg(oInfo.strProductName);
    setWindowTitle(strTitle);
    SetTitle(strTitle);
    connect(m_pUi->okBtn, &QPushButton::clicked, this, &QDialog::close);
    m_pUi->lblOutVer->setTextFormat(Qt::PlainText);
    m_pUi->lblOutVer->setText(oInfo.strVersion);
    // Date and time are those of this file's compilation, so they stand still while only other
    // files are rebuilt.
    m_pUi->lblBuildTime->setText(
        tr("%1 Built on %2 %3").arg(QLatin1String(kInternalVersion), QLatin1String(__DATE__), QLatin1String(__TIME__)));
    // Hidden before adjustSize(), so the dialog first gets its size without this line.
    m_pUi->lblBuildTime->hide();

    // 10, 11.
    m_pUi->lblVersion->installEventFilter(this);
    m_pUi->lblOutVer->installEventFilter(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    adjustSize();
}

AboutDlg::~AboutDlg()
{
    delete m_pUi;
}

void AboutDlg::SetInfoReader(std::function<AboutInfo()> fnReader)
{
    // An empty function restores the service reader; storing it as it is would make ReadInfo
    // throw.
    InfoReader() = fnReader ? std::move(fnReader) : std::function<AboutInfo()>(&ReadInfoFromService);
}

AboutInfo AboutDlg::ReadInfo()
{
    return InfoReader()();
}

QWidget* AboutDlg::Form(const char* pszName) const
{
    return findChild<QWidget*>(QString::fromLatin1(pszName));
}

void AboutDlg::openUrl(QString strUrl)
{
    if (!FrameTitle::OpenUrl(QUrl(strUrl)))
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, tr("Failed to open the file."), QString(), -1, QString()));
}

void AboutDlg::ShowSourceNotices()
{
    SourceNoticesDlg oDlg(this);
    oDlg.exec();
}

bool AboutDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick
        && (watched == m_pUi->lblVersion || watched == m_pUi->lblOutVer)) {
        m_pUi->lblBuildTime->show();
        adjustSize();
    }
    // The double click is only observed: it still goes on to the base class.
    return DialogEx::eventFilter(watched, event);
}
