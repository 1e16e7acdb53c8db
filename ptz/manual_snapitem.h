#pragma once
// One picture of the snapshot gallery: a thumbnail with its check box, name
// and path, the JPEG copy written beside the snapshot, remarks, and save and
// copy buttons.

#include <QString>
#include <QWidget>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

class ManualSnapItem : public QWidget
{
    Q_OBJECT
public:
    explicit ManualSnapItem(const QString& strPath, QWidget* parent = nullptr);

    // The folder the operator picks to save pictures in, starting at the
    // configured snapshot folder; empty when cancelled.
    static QString AskSaveFolder(QWidget* parent);

    bool IsChecked() const;
    void SetChecked(bool bChecked);
    QString CurrentPath() const { return m_strCurPath; }
    QString SnapPath() const { return m_strSnapPath; }
    QString JpegPath() const { return m_strJpegPath; }
    int Format() const { return m_nFormat; }

    QCheckBox* m_pCheck = nullptr;
    QFrame* frame = nullptr;
    QLabel* labelpic = nullptr;
    QLabel* label = nullptr;
    QLabel* labelpicname = nullptr;
    QPushButton* btnsave = nullptr;
    QPushButton* btncopy = nullptr;

signals:
    void Checked_Changed(int state);

public slots:
    // Copies the current picture into the folder; false (and a notice) when
    // it could not be copied. A copy onto the picture itself keeps it.
    bool SavePic(QString strFolder);
    void SetPicFormat(int nFormat);
    void SetPicMarks(QString strMarks);
    // Deletes the files the gallery made, keeping a picture saved in place.
    void DeleteOriginalImage();
    void on_btnsave_clicked();
    void on_btncopy_clicked();
    void CheckedChanged(int state);

private:
    void WriteMarks();

    QString m_strSnapPath;
    QString m_strJpegPath;
    QString m_strCurPath;
    int m_nFormat = 0;
    QString m_strMarks;
    bool m_bJpegMade = false;
    bool m_bKeepSnap = false;
    bool m_bKeepJpeg = false;
};
