#pragma once
// Picture label: a QLabel with a hidden strip ("AddFaceToLibWdt") holding
// the "Add To Face Lib" button ("PicAddSnapToLibBtn"). The show type decides
// where the strip shows on hover (2 to 6) and what the button does (6 hands
// the snapshot on through sigBtnAddFaceToLibClick, 2 to 5 run the add
// dialog). Without picture bytes (a face still being cut from its scene)
// the button refuses with a message. Forms that only show a text use it
// through setText.

#include "svc/core/beans_core.h"

#include <QLabel>

#include <functional>

class QPushButton;
class QWidget;

class CustomLabel : public QLabel
{
    Q_OBJECT
public:
    // Runs the add-to-library dialog modally for a snapshot; the face module
    // installs it (widgets/ cannot reach face/).
    using AddDialogRunner = std::function<void(const CPicFile& snapshot, QWidget* parent)>;
    static void SetAddDialogRunner(AddDialogRunner fnRunner);
    static const AddDialogRunner& AddDialogRunnerFn();
    // Whether the user may add to a library now (the face module installs
    // its right check); none installed allows it. The service checks too.
    using AddAllowedFn = std::function<bool()>;
    static void SetAddAllowed(AddAllowedFn fnAllowed);

    explicit CustomLabel(QWidget* parent = nullptr);
    ~CustomLabel() override;

    void SetPicFile(const CPicFile& picFile) { m_picFile = picFile; }
    const CPicFile& PicFile() const { return m_picFile; }
    // A type without a strip also hides one left showing.
    void SetShowType(int nType);
    int ShowType() const { return m_nShowType; }
    void SetLabelSize(int width, int height);

    // Where the strip goes for this show type; false when the type has none.
    bool StripPosition(QPoint& pos) const;

    // The strip and its button, made on first use (most labels never
    // show them).
    QWidget* AddFaceStrip();
    QPushButton* AddFaceButton();

public slots:
    void slotAddFaceToLib();

signals:
    void sigBtnAddFaceToLibClick(CPicFile& picFile);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    static bool HasStrip(int nType) { return nType >= 2 && nType <= 6; }
    void MakeStrip();

    CPicFile m_picFile;
    QPushButton* m_pBtnAddFace = nullptr;
    QWidget* m_pStrip = nullptr;
    int m_nShowType = -1;
    int m_nLabelWidth = 0;
    int m_nLabelHeight = 0;
};
