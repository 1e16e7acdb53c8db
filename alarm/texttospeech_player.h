#pragma once
// Speaks alarm texts on a thread of its own (move it there): rate -1 and
// volume 100, one text at a time, synchronously. sigPlayFinished follows
// every request, also when nothing could be spoken, so that the sounder
// always goes on. After a failure later requests are refused (and still
// answered).

#include <QObject>
#include <QString>

class ISpeechEngine;

class TextToSpeechPlayer : public QObject
{
    Q_OBJECT
public:
    explicit TextToSpeechPlayer(QObject* parent = nullptr);
    ~TextToSpeechPlayer() override;

    int LastResult() const { return m_nLastResult; }

signals:
    void sigPlayFinished();

public slots:
    void slotPlayText(QString str);

private:
    // Made on first use, on the thread that speaks.
    ISpeechEngine* m_pEngine = nullptr;
    bool m_bTried = false;
    int m_nLastResult = 0;
};
