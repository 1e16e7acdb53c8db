/*
 * Fills a combo box with "No output" and the wall's channels and returns the id behind the chosen
 * entry. SetAudioInfo comes first, before the dialog is shown; GetSelAudioChn reads the selection
 * from the box itself, so no separate copy is kept.
 */
#include "wall_audioinfo.h"

#include "framework/txt_rc.h"

#include "ui_wall_audioinfo.h"

#include <QIcon>
#include <QListView>

WallAudioInfo::WallAudioInfo(QWidget* parent)
    : DialogEx(parent), ui(new Ui::WallAudioInfo)
{
    ui->setupUi(this);
    SetCanMaximize(false);
    // Names the style sheet knows; the slots were connected under the form's names.
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    ui->AudioOutframe->setObjectName(QStringLiteral("AudioOutframe"));
    ui->audioComBox->setView(new QListView(ui->audioComBox));
    adjustSize();
    TxtRc::SetDefaultButton(ui->btnOK);
}

WallAudioInfo::~WallAudioInfo()
{
    delete ui;
}

// Adds entries without clearing the box, so it is meant to be called once per dialog. With a null
// map "No output" remains the only entry added.
void WallAudioInfo::SetAudioInfo(qint64 lCurChn, std::map<qint64, WallAudioChannel>* pMap)
{
    QComboBox* pBox = ui->audioComBox;
    pBox->insertItem(0, tr("No output"), QVariant());
    if (!pMap)
        return;

    const QIcon oInUse(QStringLiteral(":/pic/status/wall_unitedaudio.png"));
    const QIcon oFree(QStringLiteral(":/pic/status/wall_ununitedaudio.png"));
    int nCur = -1;
    for (const auto& oEntry : *pMap) {
        pBox->addItem(oEntry.second.bInUse ? oInUse : oFree, oEntry.second.strName,
                      QVariant::fromValue<qint64>(oEntry.first));
        // The entry was just appended, so its index is the count less one; "No output" shifts the
        // channels by one against the map.
        if (nCur < 0 && oEntry.first == lCurChn)
            nCur = pBox->count() - 1;
    }
    // Selected by its name: of equal names the first wins.
    if (nCur >= 0)
        pBox->setCurrentText(pBox->itemText(nCur));
}

qint64 WallAudioInfo::GetSelAudioChn()
{
    // "No output" carries an invalid QVariant, which converts to 0.
    return ui->audioComBox->currentData().toLongLong();
}

void WallAudioInfo::on_btnOK_clicked()
{
    accept();
}

void WallAudioInfo::on_btnCancel_clicked()
{
    reject();
}
