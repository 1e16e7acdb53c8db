/*
 * Builds the alarm sound page and moves its values between the widgets and the kept record. The
 * constructor creates all widgets first and calls LoadConfig last; SaveConfig starts from the kept
 * copy, overlays the widget values and lets the record decide whether to call the service. Each
 * sound field has a browse button, which goes through SoundFolder and CopySound, and a test
 * button, which goes through one shared player. The ids in the two button groups are the stored
 * values themselves, so no mapping is needed in either direction.
 */
#include "sysconfig_alarm.h"

#include "page_form.h"
#include "platform/alarm_sound.h"
#include "svc/commonutil.h"
#include "widgets/buttons/customcheck.h"
#include "widgets/inputs/customedit.h"
#include "widgets/dialogs/file_dialogs.h"

#include <QButtonGroup>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Streams the file through SHA-256 instead of loading it whole. An empty result means the file
// could not be opened or read; a real digest has 32 bytes, even for an empty file.
QByteArray digestOf(const QString& strPath)
{
    QFile oFile(strPath);
    if (!oFile.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash oHash(QCryptographicHash::Sha256);
    if (!oHash.addData(&oFile))
        return QByteArray();
    return oHash.result();
}

bool sameContent(const QString& a, const QString& b)
{
    // Files of different size cannot match, so the costly hashing runs only for equal sizes.
    if (QFileInfo(a).size() != QFileInfo(b).size())
        return false;
    const QByteArray da = digestOf(a);
    // A failed digest counts as "different". Without the empty check, two unreadable files would
    // compare equal.
    return !da.isEmpty() && da == digestOf(b);
}

QPushButton* testButton(QWidget* pParent)
{
    auto* pBtn = new QPushButton(pParent);
    pBtn->setFixedSize(28, 28);
    pBtn->setIcon(QIcon(QStringLiteral(":/pic/button/play_normal.png")));
    pBtn->setIconSize(QSize(16, 16));
    pBtn->setToolTip(SysConfigAlarm::tr("Test"));
    pBtn->setObjectName(QStringLiteral("btnTest"));
    return pBtn;
}

} // namespace

SysConfigAlarm::SysConfigAlarm(QWidget* parent)
    : QWidget(parent)
{
    PageForm::Frame oFrame = PageForm::Build(this, tr("Default"));
    btnDefault = oFrame.pDefault;

    EnableSound = new CustomCheck(this);
    EnableSound->setText(tr("Enable Alarm Sound"));
    oFrame.pRows->addRow(EnableSound);

    rbtnTTS = new QRadioButton(tr("TTS"), this);
    rbtnLocalSound = new QRadioButton(tr("Local Sound"), this);
    audioFileName = new QLineEdit(this);
    // Typing is off here and in the fields below; their paths come from LoadConfig or BrowseInto.
    audioFileName->setEnabled(false);
    btnGetWav = new QPushButton(tr("Browse..."), this);
    btnGetWav->setMinimumSize(80, 23);
    btnGetWav->setObjectName(QStringLiteral("btnPublic"));
    btnTest = testButton(this);
    auto* pSound = new QGridLayout;
    pSound->addWidget(rbtnTTS, 0, 0);
    pSound->addWidget(rbtnLocalSound, 1, 0);
    pSound->addWidget(audioFileName, 2, 0);
    pSound->addWidget(btnGetWav, 2, 1);
    pSound->addWidget(btnTest, 2, 2);
    oFrame.pRows->addRow(tr("Alarm Sound"), pSound);

    auto* pAfterTip = new QLabel(QStringLiteral("[0-86400]"), this);
    auto* pBeforeTip = new QLabel(QStringLiteral("[0-86400]"), this);
    oAlarmDnT = new CustomEdit(this);
    oAlarmUpT = new CustomEdit(this);
    oAlarmDnT->SetNumRange(86400, 0, pAfterTip);
    oAlarmUpT->SetNumRange(86400, 0, pBeforeTip);
    auto* pAfter = new QHBoxLayout;
    pAfter->addWidget(oAlarmDnT);
    pAfter->addWidget(pAfterTip);
    oFrame.pRows->addRow(tr("Stop Playback After(s)"), pAfter);
    auto* pBefore = new QHBoxLayout;
    pBefore->addWidget(oAlarmUpT);
    pBefore->addWidget(pBeforeTip);
    oFrame.pRows->addRow(tr("Start Playback Before(s)"), pBefore);

    struct Kind
    {
        QString strLabel;
        QLineEdit** ppField;
        QPushButton** ppBrowse;
        QPushButton** ppTest;
    };
    // Each entry holds the addresses of three member pointers, so the loop can create a row's
    // widgets and store them in the members. A further alarm kind needs an entry here plus its
    // lines in LoadConfig and SaveConfig.
    const Kind arrKinds[] = {
        {tr("Motion Detection"), &audioMotionDecFileName, &btnGetMotionDecWav, &MotionDecbtnTest},
        {tr("Tampering Alarm"), &audioMaskDecFileName, &btnGetMaskDecWav, &MaskDecbtnTest},
        {tr("Alarm Input"), &audioAlarmInputFileName, &btnGetAlarmInputWav, &AlarmInputbtnTest},
        {tr("Device Offline"), &audioDeviceOffFileName, &btnGetDeviceOffWav, &DeviceOffbtnTest},
        {tr("Other Alarm"), &audioOtherAlarmFileName, &btnGetOtherAlarmWav, &OtherAlarmbtnTest},
    };
    for (const Kind& k : arrKinds) {
        *k.ppField = new QLineEdit(this);
        (*k.ppField)->setEnabled(false);
        (*k.ppField)->setObjectName(QStringLiteral("editPublic"));
        *k.ppBrowse = new QPushButton(tr("Browse..."), this);
        (*k.ppBrowse)->setMinimumSize(80, 23);
        (*k.ppBrowse)->setObjectName(QStringLiteral("btnPublic"));
        *k.ppTest = testButton(this);
        auto* pRow = new QHBoxLayout;
        pRow->addWidget(*k.ppField, 1);
        pRow->addWidget(*k.ppBrowse);
        pRow->addWidget(*k.ppTest);
        oFrame.pRows->addRow(k.strLabel, pRow);
        // The lambdas capture this pointer by value, because k refers to a local table that is
        // gone when the constructor returns.
        QLineEdit* pField = *k.ppField;
        connect(*k.ppBrowse, &QPushButton::clicked, this, [this, pField] { BrowseInto(pField); });
        connect(*k.ppTest, &QPushButton::clicked, this, [this, pField] { TestSound(pField); });
    }
    connect(btnGetWav, &QPushButton::clicked, this, [this] { BrowseInto(audioFileName); });
    connect(btnTest, &QPushButton::clicked, this, [this] { TestSound(audioFileName); });

    rbtnTimes_1 = new QRadioButton(QStringLiteral("1"), this);
    rbtnTimes_3 = new QRadioButton(QStringLiteral("3"), this);
    rbtntTimes_5 = new QRadioButton(QStringLiteral("5"), this);
    rbtnTimes_10 = new QRadioButton(QStringLiteral("10"), this);
    auto* pRepeat = new QHBoxLayout;
    // All radio buttons on the page share one parent, which makes them exclusive among themselves
    // by default. The separate groups let a repeat count and a sound mode be checked at the same
    // time.
    m_pRepeatGroup = new QButtonGroup(this);
    const std::pair<QRadioButton*, int> arrTimes[] = {
        {rbtnTimes_1, 1}, {rbtnTimes_3, 3}, {rbtntTimes_5, 5}, {rbtnTimes_10, 10}};
    for (const auto& t : arrTimes) {
        // The second argument is the id, equal to the stored repeat count: checking "5" makes
        // checkedId() return 5.
        m_pRepeatGroup->addButton(t.first, t.second);
        pRepeat->addWidget(t.first);
    }
    pRepeat->addStretch(1);
    oFrame.pRows->addRow(tr("Repeat Times"), pRepeat);
    m_pModeGroup = new QButtonGroup(this);
    // Spoken text is stored as 1 and a local file as 0, so these ids must stay in step with
    // nSoundMode.
    m_pModeGroup->addButton(rbtnTTS, 1);
    m_pModeGroup->addButton(rbtnLocalSound, 0);

    connect(btnDefault, &QPushButton::clicked, this, &SysConfigAlarm::on_btnDefault_clicked);
    // Must come after the widgets and both groups exist, since it looks buttons up by id.
    LoadConfig();
}

void SysConfigAlarm::LoadConfig()
{
    if (!m_oRecord.Load(this))
        return;
    const CAlarmParam& r = m_oRecord.Kept();
    EnableSound->setChecked(r.bEnableSound == 1);
    // A stored mode without a button changes no selection. On the first load both stay unchecked,
    // and SaveConfig then keeps the stored mode.
    if (QAbstractButton* pBtn = m_pModeGroup->button(r.nSoundMode))
        pBtn->setChecked(true);
    // A count other than 1, 3, 5 or 10 has no button and falls back to 1, so a stored 4 is shown
    // as 1.
    QAbstractButton* pTimes = m_pRepeatGroup->button(r.nRepeatTimes);
    (pTimes ? pTimes : rbtnTimes_1)->setChecked(true);
    audioFileName->setText(QString::fromStdString(r.strSoundFile));
    oAlarmUpT->setText(QString::number(r.nPlaybackBeforeSec));
    oAlarmDnT->setText(QString::number(r.nPlaybackAfterSec));
    audioMotionDecFileName->setText(QString::fromStdString(r.strMotionDetectSound));
    audioMaskDecFileName->setText(QString::fromStdString(r.strTamperingSound));
    audioAlarmInputFileName->setText(QString::fromStdString(r.strAlarmInputSound));
    audioDeviceOffFileName->setText(QString::fromStdString(r.strDeviceOfflineSound));
    audioOtherAlarmFileName->setText(QString::fromStdString(r.strOtherAlarmSound));
}

// Returns 0 when the page never loaded, when nothing changed or when the record was stored, else
// the service's code.
int SysConfigAlarm::SaveConfig()
{
    if (!m_oRecord.IsLoaded())
        return 0;
    // Starting from the kept copy carries over record members that have no widget here, and lets
    // Store see an untouched page as equal.
    CAlarmParam r = m_oRecord.Kept();
    r.bEnableSound = EnableSound->isChecked() ? 1 : 0;
    r.strSoundFile = audioFileName->text().toStdString();
    r.strMotionDetectSound = audioMotionDecFileName->text().toStdString();
    r.strTamperingSound = audioMaskDecFileName->text().toStdString();
    r.strAlarmInputSound = audioAlarmInputFileName->text().toStdString();
    r.strDeviceOfflineSound = audioDeviceOffFileName->text().toStdString();
    r.strOtherAlarmSound = audioOtherAlarmFileName->text().toStdString();
    // An empty playback field keeps its stored value.
    if (!oAlarmDnT->text().isEmpty())
        r.nPlaybackAfterSec = oAlarmDnT->text().toInt();
    if (!oAlarmUpT->text().isEmpty())
        r.nPlaybackBeforeSec = oAlarmUpT->text().toInt();
    // The kept value is passed as the fallback, so a group with nothing checked leaves it alone.
    r.nSoundMode = PageUi::CheckedOr(m_pModeGroup, r.nSoundMode);
    r.nRepeatTimes = PageUi::CheckedOr(m_pRepeatGroup, r.nRepeatTimes);
    return m_oRecord.Store(r);
}

QString SysConfigAlarm::SoundFolder(const QString& strFieldPath)
{
    // An empty field leads to the default sounds folder. The name is appended without a separator,
    // so the data path has to end in one.
    if (strFieldPath.isEmpty())
        return CCommonUtil::GetDefaultDataPath() + QStringLiteral("sounds");
    // For "D:/snd/a.wav" this gives "D:/snd".
    return QFileInfo(strFieldPath).absolutePath();
}

QString SysConfigAlarm::CopySound(const QString& strChosen, const QString& strFolder)
{
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(strFolder))
        return QString();
    const QFileInfo oChosen(strChosen);
    QString strTarget = QDir(strFolder).filePath(oChosen.fileName());
    // Canonical paths resolve links and relative parts, so a file picked from the target folder
    // itself is recognised and neither hashed nor copied. A target that does not exist yet has an
    // empty canonical path and goes on to the copy.
    if (QFileInfo(strTarget).canonicalFilePath() == oChosen.canonicalFilePath())
        return strTarget;
    if (QFileInfo::exists(strTarget)) {
        if (sameContent(strTarget, strChosen))
            return strTarget;
        const QString strBase = oChosen.completeBaseName();
        // Splits at the last dot only: "door.v2.wav" gives the base "door.v2" and the suffix
        // ".wav", so a numbered copy becomes "door.v2 (2).wav". A name without a suffix gets no
        // dot.
        const QString strSuffix = oChosen.suffix().isEmpty() ? QString() : QLatin1Char('.') + oChosen.suffix();
        // Tries numbers from 2 until a name is free or holds the same sound. With "alarm.wav" and
        // "alarm (2).wav" taken by other sounds, the result is "alarm (3).wav"; browsing that same
        // sound again finds it there and adds no further copy.
        for (int n = 2;; ++n) {
            strTarget = QDir(strFolder).filePath(QStringLiteral("%1 (%2)%3").arg(strBase).arg(n).arg(strSuffix));
            if (!QFileInfo::exists(strTarget))
                break;
            if (sameContent(strTarget, strChosen))
                return strTarget;
        }
    }
    // QFile::copy never overwrites, so it relies on strTarget being a free name at this point.
    return QFile::copy(strChosen, strTarget) ? strTarget : QString();
}

bool SysConfigAlarm::BrowseInto(QLineEdit* pField)
{
    // One folder serves as both the dialog's start and the copy's destination, so a replacement
    // lands beside the sound it replaces.
    const QString strFolder = SoundFolder(pField->text());
    const QString strChosen = FileDialogs::OpenFile(this, tr("Select Audio File"), strFolder, FileDialogs::Documents,
                                                    tr("Audio Files(*.wav)"));
    if (strChosen.isEmpty())
        return false;
    // The file is copied right away, while the record changes only when SaveConfig runs. A
    // cancelled dialog or a failed copy leaves the field as it was.
    const QString strTarget = CopySound(strChosen, strFolder);
    if (strTarget.isEmpty())
        return false;
    QString strShown;
    CCommonUtil::ConvertFolderPath(strTarget, strShown);
    pField->setText(strShown);
    return true;
}

void SysConfigAlarm::TestSound(const QLineEdit* pField)
{
    // The player is created on the first test and then shared by all test buttons, so stopping it
    // ends whichever sound was being tested. With an empty field the button just stops playback.
    if (!m_pPlayer)
        m_pPlayer = AlarmSound::NewSoundPlayer(this);
    m_pPlayer->Stop();
    if (!pField->text().isEmpty())
        m_pPlayer->Play(pField->text());
}

void SysConfigAlarm::on_btnDefault_clicked()
{
    // LoadConfig runs only after a confirmed and successful reset, and reads the new defaults back
    // into the widgets.
    m_oRecord.RunDefault([this] { LoadConfig(); });
}
