/*
 * Shows one snapshot and manages the files behind it. The constructor makes the thumbnail and
 * writes a JPEG version beside the snapshot; SetPicFormat() then selects which of the two paths is
 * current. Saving and copying both work from that current path, after WriteMarks() has put the
 * remarks into the JPEG. Saving a picture into its own folder sets a keep flag, which
 * DeleteOriginalImage() consults when the gallery is closed.
 */
#include "manual_snapitem.h"
#include "svc/core/picturegate.h"

#include "ptz_notice.h"

#include "svc/servicemanager.h"
#include "svc/settings/beans_settings.h"
#include "widgets/dialogs/file_dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

ManualSnapItem::ManualSnapItem(const QString& strPath, QWidget* parent)
    : QWidget(parent)
{
    resize(342, 324);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 10, 10, 10);
    frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("FrameImageItem"));
    frame->setMinimumSize(174, 227);
    auto* fv = new QVBoxLayout(frame);
    fv->setContentsMargins(4, 4, 4, 4);
    auto* frameTop = new QFrame(frame);
    frameTop->setObjectName(QStringLiteral("frameTop"));
    auto* tv = new QVBoxLayout(frameTop);
    tv->setContentsMargins(0, 0, 0, 0);
    labelpic = new QLabel(frameTop);
    labelpic->setObjectName(QStringLiteral("labelpic"));
    labelpic->setAlignment(Qt::AlignCenter);
    label = new QLabel(frameTop);
    label->setObjectName(QStringLiteral("label"));
    QFont font(QStringLiteral("Microsoft YaHei"), 10);
    font.setBold(true);
    label->setFont(font);
    label->setMinimumHeight(30);
    label->setWordWrap(true);
    labelpicname = new QLabel(frameTop);
    labelpicname->setObjectName(QStringLiteral("labelpicname"));
    labelpicname->setMinimumHeight(30);
    tv->addWidget(labelpic);
    tv->addWidget(label);
    tv->addWidget(labelpicname);
    fv->addWidget(frameTop);
    auto* frameBottom = new QFrame(frame);
    frameBottom->setObjectName(QStringLiteral("frameBottom"));
    frameBottom->setMinimumHeight(35);
    frameBottom->setMaximumHeight(50);
    auto* bh = new QHBoxLayout(frameBottom);
    bh->addStretch();
    btnsave = new QPushButton(tr("Save"), frameBottom);
    btnsave->setObjectName(QStringLiteral("btnsave"));
    btnsave->setToolTip(tr("Save"));
    btncopy = new QPushButton(tr("Copy"), frameBottom);
    btncopy->setObjectName(QStringLiteral("btncopy"));
    btncopy->setToolTip(tr("Copy"));
    bh->addWidget(btnsave);
    bh->addWidget(btncopy);
    fv->addWidget(frameBottom);
    outer->addWidget(frame);
    // The click slots are matched by the names btnsave and btncopy, so the buttons may be renamed
    // only after this call.
    QMetaObject::connectSlotsByName(this);
    btnsave->setObjectName(QStringLiteral("SnapSave"));
    btncopy->setObjectName(QStringLiteral("SnapCopy"));

    // The check box is in no layout; it is placed by hand and raised so that it lies over the
    // frame instead of behind it.
    m_pCheck = new QCheckBox(this);
    m_pCheck->move(30, 30);
    m_pCheck->setStyleSheet(QStringLiteral("QCheckBox::indicator{subcontrol-position: left top}"));
    m_pCheck->raise();
    connect(m_pCheck, &QCheckBox::stateChanged, this, &ManualSnapItem::CheckedChanged);

    // The final scaling ignores the proportions, so every thumbnail fills exactly 152 by 120.
    labelpic->setPixmap(QPixmap::fromImage(CPictureGate::DecodeFile(strPath, QSize(152, 120), CPictureGate::LargestWall()))
                            .scaled(152, 120, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    m_strSnapPath = strPath;
    m_strCurPath = QDir::toNativeSeparators(strPath);
    const int nDot = m_strCurPath.lastIndexOf(QLatin1Char('.'));
    // Replaces the extension: in "shot.bmp" the dot is at 4, so the first 5 characters stay and
    // "jpg" follows. A path without a dot gets ".jpg" appended. A snapshot that already ends in
    // ".jpg" yields its own path, a case DeleteOriginalImage() allows for.
    m_strJpegPath = (nDot >= 0 ? m_strCurPath.left(nDot + 1) : m_strCurPath + QLatin1Char('.')) + QStringLiteral("jpg");
    const QImage image = CPictureGate::DecodeFile(strPath, QSize(), CPictureGate::LargestWall());
    // True only when the snapshot could be decoded and the JPEG was written; it later decides
    // whether the JPEG may be deleted as this item's own.
    m_bJpegMade = !image.isNull() && image.save(QDir::fromNativeSeparators(m_strJpegPath), "JPG", 100);
    const QString strFile = m_strCurPath.mid(m_strCurPath.lastIndexOf(QDir::separator()) + 1);
    // Drops the last four characters, so "shot.bmp" is shown as "shot". The lower limit of 0
    // matters because left() returns the whole string for a negative count.
    labelpicname->setText(strFile.left(std::max(0, int(strFile.size()) - 4)));
    label->setText(m_strCurPath);
}

bool ManualSnapItem::IsChecked() const
{
    return m_pCheck->isChecked();
}

void ManualSnapItem::SetChecked(bool bChecked)
{
    m_pCheck->setChecked(bChecked);
}

// Format 1 selects the JPEG, any other value the snapshot. Saving, copying and remarks all follow
// the path set here.
void ManualSnapItem::SetPicFormat(int nFormat)
{
    m_nFormat = nFormat;
    m_strCurPath = nFormat == 1 ? m_strJpegPath : QDir::toNativeSeparators(m_strSnapPath);
}

void ManualSnapItem::SetPicMarks(QString strMarks)
{
    m_strMarks = strMarks;
}

// Writes into the JPEG file itself and leaves the snapshot untouched. An empty text changes
// nothing in the file.
void ManualSnapItem::WriteMarks()
{
    if (!m_strMarks.isEmpty() && m_nFormat == 1) {
        CServiceManager::GetInstance()->SetImageMarks(m_strMarks, QDir::fromNativeSeparators(m_strCurPath));
        CServiceManager::GetInstance()->SetImageMarks(m_strMarks, QDir::fromNativeSeparators(m_strCurPath));
    }
}

bool ManualSnapItem::SavePic(QString strFolder)
{
    const QFileInfo folder(strFolder);
    // A missing folder, or a path that is not a folder, is logged without a notice to the
    // operator.
    if (!folder.exists() || !folder.isDir()) {
        PtzLog("manual_snapitem", 4, __LINE__, QStringLiteral("File [%1] not exist").arg(strFolder));
        return false;
    }
    // Has to come before the copy, so that the saved file carries the remarks.
    WriteMarks();
    const QString strSource = QDir::fromNativeSeparators(m_strCurPath);
    const QString strTarget =
        QDir(strFolder).filePath(QFileInfo(strSource).fileName());
    // Saved into its own folder: the picture is kept when the gallery closes.
    if (QFileInfo(strTarget).absoluteFilePath() == QFileInfo(strSource).absoluteFilePath()) {
        (m_nFormat == 1 ? m_bKeepJpeg : m_bKeepSnap) = true;
        return true;
    }
    // QFile::copy() does not overwrite, so a file of the same name in the folder ends in the
    // notice. It would also refuse to copy a picture onto itself, which is why that case is
    // settled above.
    if (!QFile::copy(strSource, strTarget)) {
        PtzWarnNotice(tr("The picture could not be saved as %1.").arg(QDir::toNativeSeparators(strTarget)));
        return false;
    }
    return true;
}

QString ManualSnapItem::AskSaveFolder(QWidget* parent)
{
    CSnapshotParam oParam;
    CServiceManager::GetInstance()->GetSysConfig(SYSCFG_SNAPSHOT, oParam);
    return FileDialogs::ExistingFolder(parent, tr("Save"), oParam.strSavePath, FileDialogs::Snapshots);
}

void ManualSnapItem::on_btnsave_clicked()
{
    const QString strFolder = AskSaveFolder(this);
    if (strFolder.isEmpty())
        return;
    SavePic(strFolder);
}

void ManualSnapItem::on_btncopy_clicked()
{
    WriteMarks();
    // The clipboard receives decoded pixels and not a file reference, so the picture can still be
    // pasted after its file is deleted.
    QApplication::clipboard()->setImage(CPictureGate::DecodeFile(QDir::fromNativeSeparators(m_strCurPath), QSize(), CPictureGate::LargestWall()));
}

// The two paths are one file when the snapshot was already a JPEG. If "shot.jpg" was saved in
// place as JPEG, bSame and m_bKeepJpeg make bKeep true and the file stays. If "shot.bmp" was saved
// in place as BMP, it stays while "shot.jpg" is removed.
void ManualSnapItem::DeleteOriginalImage()
{
    const QString strJpeg = QDir::fromNativeSeparators(m_strJpegPath);
    const QString strSnap = QDir::fromNativeSeparators(m_strSnapPath);
    const bool bSame = QFileInfo(strJpeg).absoluteFilePath() == QFileInfo(strSnap).absoluteFilePath();
    const bool bKeep = m_bKeepSnap || (bSame && m_bKeepJpeg);
    // A JPEG this item did not manage to write is left alone, and a shared file is left to the
    // test below.
    if (m_bJpegMade && !m_bKeepJpeg && !bSame && QFile::exists(strJpeg))
        QFile::remove(strJpeg);
    if (!bKeep && QFile::exists(strSnap))
        QFile::remove(strSnap);
}

// Runs for the operator's clicks and for SetChecked() alike, but only when the state really
// changes.
void ManualSnapItem::CheckedChanged(int state)
{
    if (state == Qt::Checked)
        frame->setStyleSheet(QStringLiteral("QFrame#FrameImageItem{border: 1px solid #FF9933;}"));
    else
        frame->setStyleSheet(QStringLiteral(
            "QFrame#FrameImage{border: 1px solid #CCCCCC;}QFrame#FrameImage::hover{border: 1px solid #FF9933;}"));
    // Passes the state on to the gallery, which clears its Select All box when an item is
    // unticked.
    emit Checked_Changed(state);
}
