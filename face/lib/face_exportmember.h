#pragma once
// The member CSV export: the members a library page found (its own
// conditions), page by page, one line each with the template's columns and
// the custom attributes, their pictures in an "Image" folder beside the
// file. File names only, made unique; the folder 0700, files 0600.

#include "framework/superexportthread.h"
#include "svc/face/beans_face.h"

#include <QSet>
#include <QStringList>

#include <list>

class ExportFaceInfoThread : public SuperExportThread
{
    Q_OBJECT
public:
    enum { kPageSize = 32 };

    // Before start(): the library and the page's conditions (its start and
    // count are replaced page by page).
    void SetQuery(qint64 lLibId, const CAlarmQueryCond& cond);

    // The header: columns 0 to 8, then one per custom attribute.
    static QStringList HeaderFields(const std::list<CCustomProperty>& lstProperty);
    // One member's line; strPicture the relative picture path or empty.
    static QStringList MemberFields(const CFaceInfo& face, const QString& strPicture,
                                    const std::list<CCustomProperty>& lstProperty);
    // The picture's file name in the folder: the name's file part, with
    // "_<id>" before its extension when lstUsed already has it; empty for
    // an empty name. The name returned joins lstUsed.
    static QString UniquePictureName(const CFaceInfo& face, QSet<QString>& lstUsed);

protected:
    void DoExport() override;
    // One page of members and the number of all matches (FaceQueryLib).
    virtual int QueryPage(const CAlarmQueryCond& cond, int& nTotal, std::list<CFaceInfo>& lstFace);
    virtual int QueryProperties(std::list<CCustomProperty>& lstProperty);

private:
    // Writes the picture into the folder; its relative path, or empty.
    QString WritePicture(const CFaceInfo& face, const QString& strFolder, QSet<QString>& lstUsed);

    qint64 m_lLibId = -1;
    CAlarmQueryCond m_cond;
};
