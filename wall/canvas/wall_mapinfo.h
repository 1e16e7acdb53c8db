#pragma once
// "Add Background Image" / "Edit Background Image": the modal editor of one
// background picture of a wall. In add mode the operator picks a JPEG or BMP
// file, which is checked against the decoders' picture capability (format,
// width and height bounds, at most 32 MiB) before anything of it is taken;
// the accepted file's bytes and a quarter-size thumbnail made in memory go
// into the record, and its path into the path box. In edit mode only the
// name changes. OK stores the record itself (add for id -1, else edit) and
// accepts only when the service agreed.

#include "framework/dialogex.h"
#include "svc/wall/beans_wall.h"

#include <QStringList>

#include <functional>

class CustomEdit;
class QFrame;
class QLabel;
class QPushButton;

class WallMapInfo : public DialogEx
{
    Q_OBJECT
public:
    // nMode: 0 add, any other value edit.
    WallMapInfo(CVideoWallBaseMapStatus oBaseMap, int nMode, QWidget* parent = nullptr);
    ~WallMapInfo() override;

    // Add: keeps the wall id. In edit mode also fills the form from the
    // record's file (the preview loaded from strPath).
    void InitDialog(const qint64& lWallId);
    // Rename: keeps the wall id and fills the form from the record, the
    // preview from its thumbnail bytes.
    void SetWallForEdit(const qint64& lWallId);
    void GetBaseMap(CVideoWallBaseMapStatus& oBaseMap) const { oBaseMap = m_oBaseMap; }

    // Checks and takes the chosen files in order; the first refused one ends
    // the run (the files after it are not looked at). True when the last
    // file looked at was taken.
    bool LoadPictures(const QStringList& lstPath);
    // The quarter-size thumbnail of a picture file's bytes, encoded in the
    // picture's own format; empty when they do not decode.
    static QByteArray MakeThumbnail(const QByteArray& oImageData);

    // Replaces the file choice (tests); an empty function restores it.
    typedef std::function<QStringList(QWidget* pParent, const QString& strCaption, const QString& strFilter)>
        FileChooser;
    static void SetFileChooser(const FileChooser& fnChoose);

    CustomEdit* NameEdit() const { return m_pNameEdt; }
    CustomEdit* PathEdit() const { return m_pPathEdt; }
    QPushButton* BrowseButton() const { return m_pBtnBrowse; }
    QPushButton* OkButton() const { return m_pBtnOK; }
    QLabel* PreviewLabel() const { return m_pLblBaseMap; }

signals:
    void sigBaseMapChanged(CVideoWallBaseMapStatus oBaseMap);

private slots:
    void on_btnBrowse_clicked();
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    void SetupForm();
    void SetEditForm();
    void ShowPreview(const QImage& oImage);
    // One file: 0 taken, otherwise the refusal was shown.
    bool LoadPicture(const QString& strFile);

    CVideoWallBaseMapStatus m_oBaseMap;
    int m_bEdit = 0;
    qint64 m_lWallId = 0;
    CRXCCapability m_oCapability;

    CustomEdit* m_pNameEdt = nullptr;
    CustomEdit* m_pPathEdt = nullptr;
    QPushButton* m_pBtnBrowse = nullptr;
    QPushButton* m_pBtnOK = nullptr;
    QPushButton* m_pBtnCancel = nullptr;
    QLabel* m_pLblBaseMap = nullptr;
};
