#pragma once
// Picture paths of the member CSV files that the library pages export and
// import: where a picture cell of an import may point, and the file names
// an export gives the pictures it writes.

#include <QSet>
#include <QString>

namespace MemberFiles {

// A relative picture cell that leads out of the CSV's folder.
constexpr int kPictureOutside = -3;

// The picture a cell names. A relative cell (either separator) is taken
// below strCsvDir and must stay inside it once links and ".." are
// resolved; an absolute cell is used as given. 0 with strPath set,
// kPictureOutside when it leads out of the folder, or 2145 ("Image not
// exist.") when it names no file.
int ResolvePicture(const QString& strCell, const QString& strCsvDir, QString& strPath);
// The reason shown for kPictureOutside.
QString OutsideText();

// The file name an exported picture gets: the name's last component only;
// "_<lId>" before the extension when lstUsed already holds it (further
// "_<n>" while that is taken too); empty for "", "." and "..". A name
// returned joins lstUsed.
QString UniqueName(const QString& strName, qint64 lId, QSet<QString>& lstUsed);

} // namespace MemberFiles
