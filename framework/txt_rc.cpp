#include "framework/txt_rc.h"

#include "svc/device/beans_device.h"
#include "svc/commonutil.h"
#include "svc/servicemanager.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPushButton>
#include <QThread>
#include <QWidget>

#include <iterator>

namespace {

const QString kTreeNodeDir = QStringLiteral(":/pic/tree_node/");
const QString kTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");

// Channel types with an icon of their own.
enum
{
    kChnVideo = 0,
    kChnDecoderOutput = 1,
    kChnAlarmIn = 2,
    kChnAlarmOut = 3,
    kChnAudio = 4,
    kChnAlarmPoint = 6,
    kChnDoor = 7,
    kChnRing = 9,
    kChnLocalInput = 10
};

// Device kinds that choose the login and switcher icons.
enum
{
    kDevKindEncoder = 16,
    kDevKindGh = 132,
    kDevKindKvm = 136
};

QString Quoted(const QString& strText)
{
    QString strOut = strText;
    strOut.replace(QLatin1Char('\''), QLatin1String("''"));
    return strOut;
}

void AppendSeparator(QString& strWhere)
{
    if (!strWhere.isEmpty())
        strWhere += QLatin1String("AND ");
}

QString TreeIcon(const char* pszFile)
{
    return kTreeNodeDir + QLatin1String(pszFile);
}

QString OnOff(bool bOnline, const char* pszOnline, const char* pszOffline)
{
    return TreeIcon(bOnline ? pszOnline : pszOffline);
}

// Icon of a local input by its interface type and state.
QString LocalInputIcon(const CChannelBean& channel)
{
    struct InputIcons
    {
        const char* pszOnline;
        const char* pszNotConnected;
        const char* pszNoSignal;
        const char* pszOffline;
    };
    static const InputIcons s_icons[] = {
        {"BNC.png", "BNC_offline.png", "BNC_offline.png", "BNC_offline.png"},
        {"VGA.png", "VGA_notconnected.png", "VGA_nosignal.png", "VGA_offline.png"},
        {"HDMI.png", "HDMI_notconnected.png", "HDMI_nosignal.png", "HDMI_offline.png"},
        {"DVI_D.png", "DVI_D_ notconnected.png", "DVI_D_ nosignal.png", "DVI_D_offline.png"},
        {"DVI_I.png", "DVI_I_notconnected.png", "DVI_I_nosignal.png", "DVI_I_offline.png"},
        {"DP.png", "DP_offline.png", "DP_offline.png", "DP_offline.png"},
        {"SDI.png", "SDI_offline.png", "SDI_offline.png", "SDI_offline.png"},
        {"RJ45.png", "RJ45_offline.png", "RJ45_offline.png", "RJ45_offline.png"},
    };
    const int nDviD = 3;
    int nIndex = channel.nInterfaceType;
    if (nIndex < 0 || nIndex >= static_cast<int>(std::size(s_icons)))
        nIndex = nDviD;
    const InputIcons& icons = s_icons[nIndex];
    if (channel.nStatus != 0)
        return TreeIcon(icons.pszOnline);
    switch (channel.nSignalState) {
    case 1:
        return TreeIcon(icons.pszNotConnected);
    case 2:
        return TreeIcon(icons.pszNoSignal);
    default:
        return TreeIcon(icons.pszOffline);
    }
}

} // namespace

void TxtRc::AppendIntCondition(bool bEqual, const QString& strColumn, int nValue, QString& strWhere)
{
    AppendSeparator(strWhere);
    strWhere += QStringLiteral("%1%2 %3 ")
                    .arg(strColumn, bEqual ? QStringLiteral("=") : QStringLiteral("!="))
                    .arg(nValue);
}

void TxtRc::AppendIntEqual(const QString& strColumn, int nValue, QString& strWhere)
{
    AppendIntCondition(true, strColumn, nValue, strWhere);
}

QString TxtRc::EscapeLikeKeyword(const QString& strKeyword)
{
    QString strOut;
    strOut.reserve(strKeyword.size() + 8);
    for (const QChar c : strKeyword) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            strOut += QLatin1Char('\\');
        strOut += c;
    }
    return Quoted(strOut);
}

void TxtRc::AppendLike(const QString& strColumn, const QString& strKeyword, QString& strWhere)
{
    AppendSeparator(strWhere);
    strWhere += strColumn + QLatin1String(" LIKE '%") + EscapeLikeKeyword(strKeyword)
                + QLatin1String("%' ESCAPE '\\'");
}

void TxtRc::AppendTextCondition(bool bEqual, const QString& strColumn, const QString& strValue,
                                QString& strWhere)
{
    AppendSeparator(strWhere);
    strWhere += strColumn + (bEqual ? QLatin1String(" = '") : QLatin1String(" != '")) + Quoted(strValue)
                + QLatin1String("' ");
}

void TxtRc::AppendTimeRange(const QString& strColumn, const QDateTime& dtStart, const QDateTime& dtEnd,
                            QString& strWhere)
{
    const QString strStart = CCommonUtil::AscLocalTime2SysTime(dtStart.toString(kTimeFormat));
    const QString strEnd = CCommonUtil::AscLocalTime2SysTime(dtEnd.toString(kTimeFormat));
    AppendSeparator(strWhere);
    strWhere += QStringLiteral("%1 BETWEEN '%2' AND '%3' ").arg(strColumn, Quoted(strStart), Quoted(strEnd));
}

QString TxtRc::RecordTypeText(int nType)
{
    switch (nType) {
    case 0:
        return tr("Normal");
    case 1:
        return tr("Event");
    case 10:
        return tr("VCA");
    case 20:
        return tr("All");
    default:
        return QString();
    }
}

QString TxtRc::StorageSourceText(int nSource)
{
    switch (nSource) {
    case 1:
        return QObject::tr("Center");
    case 2:
        return QObject::tr("Device");
    case 4:
        return QObject::tr("Backup");
    default:
        return QString();
    }
}

QString TxtRc::PlaySpeedText(int nSpeed)
{
    static const char* const s_forward[] = {"1/4", "1/2", "1", "2", "4", "8", "16"};
    static const char* const s_fast[] = {"2", "4", "8", "16", "32", "64", "128", "256"};
    const auto pick = [](const char* const* pTable, int nCount, int nIndex, bool bBackward) {
        if (nIndex < 0 || nIndex >= nCount)
            return QString();
        const QString strText = QLatin1String(pTable[nIndex]);
        return bBackward ? QLatin1Char('-') + strText : strText;
    };
    const int nForward = static_cast<int>(std::size(s_forward));
    const int nFast = static_cast<int>(std::size(s_fast));
    if (nSpeed >= 1 && nSpeed <= 7)
        return pick(s_forward, nForward, nSpeed - 1, false);
    if (nSpeed >= 101 && nSpeed <= 107)
        return pick(s_forward, nForward, nSpeed - 101, true);
    if (nSpeed >= 201 && nSpeed <= 208)
        return pick(s_fast, nFast, nSpeed - 201, false);
    if (nSpeed >= 301 && nSpeed <= 308)
        return pick(s_fast, nFast, nSpeed - 301, true);
    return QString();
}

QString TxtRc::IdTypeText(int nType)
{
    switch (nType) {
    case 0:
        return tr("ID Card");
    case 2:
        return tr("Passport");
    case 3:
        return tr("Driver's License");
    case 99:
        return tr("Other");
    default:
        CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 3, "txt_rc",
                                __LINE__, QStringLiteral("Invalid ID type [%1]").arg(nType));
        return tr("Other");
    }
}

QString TxtRc::SignalSourceName(const COrgBean& org)
{
    if (org.lOrgId == 1)
        return tr("Signal Source");
    if (org.lOrgId == 2)
        return tr("IPC");
    return QString::fromStdString(org.strName);
}

QString TxtRc::FillManufacturers(CCustomProtocolInfo& entry)
{
    static const char* const s_builtIn[] = {
        QT_TR_NOOP("TP-LINK"), QT_TR_NOOP("TOPSEE"), QT_TR_NOOP("JOVISION"), QT_TR_NOOP("XM"),
        QT_TR_NOOP("TIANDY"),  QT_TR_NOOP("TVT"),    QT_TR_NOOP("HIKVISION"), QT_TR_NOOP("JCO"),
        QT_TR_NOOP("RUISION"), QT_TR_NOOP("DAHUA"),  QT_TR_NOOP("HUAWEI"),   QT_TR_NOOP("HIKVISION_NEW"),
    };
    for (const char* pszName : s_builtIn) {
        if (entry.strName == pszName) {
            entry.bNameEditable = 0;
            return tr(pszName);
        }
    }
    for (int i = 1; i <= 32; ++i) {
        const std::string strCustom = "Custom" + std::to_string(i);
        if (entry.strName == strCustom)
            return tr(strCustom.c_str());
    }
    return QString::fromStdString(entry.strName);
}

QString TxtRc::ResourceIconPath(const CChannelBean& channel)
{
    if (channel.nChnType == kChnLocalInput)
        return LocalInputIcon(channel);

    const bool bOnline = channel.nStatus == 1;
    switch (channel.nChnType) {
    case kChnVideo: {
        if (channel.bPtz)
            return OnOff(bOnline, "chn_video_ptz.png", "chn_video_ptz_offline.png");
        if (channel.bFishEye)
            return OnOff(bOnline, "chn_video_fishEye.png", "chn_video_fishEye_offline.png");
        if (channel.bMultiLens)
            return OnOff(bOnline, "chn_video_moreEye.png", "chn_video_moreEye_offline.png");
        // Only this case depends on the device, so only it asks the service.
        CDeviceBean dev;
        CServiceManager::GetInstance()->DevGetElement(channel.nDevId, dev);
        if (dev.nDevType == kDevKindEncoder && !dev.bDecoder) {
            if (bOnline)
                return TreeIcon("HDMI.png");
            if (channel.nSignalState == 1)
                return TreeIcon("HDMI_notconnected.png");
            if (channel.nSignalState == 2)
                return TreeIcon("HDMI_nosignal.png");
            return TreeIcon("HDMI_offline.png");
        }
        return OnOff(bOnline, "chn_video.png", "chn_video_offline.png");
    }
    case kChnDecoderOutput:
        return OnOff(bOnline, "chn_dc.png", "chn_dc_offline.png");
    case kChnAlarmIn:
    case kChnAlarmOut:
        return OnOff(bOnline, "chn_switch.png", "chn_switch_offline.png");
    case kChnAudio:
        if (channel.bCameraAudio)
            return OnOff(bOnline, "chn_audio_cam.png", "chn_audio_cam_offline.png");
        return OnOff(bOnline, "chn_audio_nvr.png", "chn_audio_nvr_offline.png");
    case kChnAlarmPoint:
        return OnOff(bOnline, "chn_da_point.png", "chn_da_point_offline.png");
    case kChnDoor:
        return OnOff(bOnline, "chn_da_door.png", "chn_da_door_offline.png");
    case kChnRing:
        return OnOff(bOnline, "chn_ring.png", "chn_ring_offline.png");
    default:
        return QString();
    }
}

QString TxtRc::LoginDevIcon(int nKind, bool bOnline)
{
    switch (nKind) {
    case kDevKindGh:
        return OnOff(bOnline, "dev_gh_online.png", "dev_gh_offline.png");
    case kDevKindKvm:
        return OnOff(bOnline, "dev_KVM_online.png", "dev_KVM_offline.png");
    default:
        return OnOff(bOnline, "dev_dc_online.png", "dev_dc_offline1.png");
    }
}

QString TxtRc::DevIcon(int nKind)
{
    switch (nKind) {
    case kDevKindGh:
        return TreeIcon("dev_gh.png");
    case kDevKindKvm:
        return TreeIcon("dev_KVM.png");
    default:
        return TreeIcon("fulllogindev_dc.png");
    }
}

void TxtRc::SetRightsEnabled(QWidget* pWidget, bool bHasRight)
{
    if (!pWidget)
        return;
    pWidget->setEnabled(bHasRight);
    pWidget->setToolTip(bHasRight ? QString() : tr("No Rights"));
}

void TxtRc::SetDefaultButton(QPushButton* pButton)
{
    if (!pButton)
        return;
    pButton->setFocus();
    pButton->setDefault(true);
}

QString TxtRc::StartupFailedMessage(const QString& strReason)
{
    return tr("The program cannot start.") + QLatin1String("\n\n") + strReason;
}

QString TxtRc::CrashMessage(const QString& strPath)
{
    return tr("The program ran into an error during its last run. Error info has been collected and saved.")
           + QLatin1Char(' ') + tr("Please click OK to continue.") + QLatin1String("\n\n") + tr("File path:")
           + QLatin1Char('\n') + strPath;
}
