#pragma once
// What both download dialogs share: the tally of a round of started
// downloads and its notice, the free space of the download folder's disk,
// and the download speed kept in the recording settings.

#include <QString>

namespace DownloadCommon {

// The tally of one round of AvRecordStartDownload calls.
struct StartTally
{
    int nStarted = 0;
    int nFailed = 0;
    int nFirstError = 0;
    void Add(int nRet);
    int Tried() const { return nStarted + nFailed; }
};

// "Result: %1 succeeded, %2 failed." as an information notice, or as a
// failure notice followed by the first failure's text.
void ShowTally(const StartTally& oTally);

// The free space of the disk holding the folder (or its nearest existing
// parent), as "123.4GB"; "0.0GB" when no disk holds it.
QString FreeSpaceText(const QString& strFolder);

// Reads the recording settings again and stores the speed in them; a
// failure is shown as a notice and leaves the stored settings unchanged.
void SaveSpeed(int nSpeed);

} // namespace DownloadCommon
