#pragma once
// How long nobody has touched keyboard or mouse. Uses the X screen-saver
// extension when the program runs on X11 and it is available; otherwise
// the time since the last input event the application itself received
// (keys, mouse, wheel, touch). Tests replace the source.

#include <QtGlobal>
#include <functional>

class QObject;

class IdleTime
{
public:
    // A tick count and the tick of the last input, both in milliseconds
    // modulo 2^32; the idle time is their unsigned difference, so a wrap of
    // the counter does not matter.
    struct Sample
    {
        quint32 nTick = 0;
        quint32 nLastInput = 0;
    };

    static Sample Current();
    static quint32 IdleMs(const Sample& sample) { return sample.nTick - sample.nLastInput; }
    static quint32 IdleMs() { return IdleMs(Current()); }

    // Replaces the source (null: the platform's).
    static void SetSource(std::function<Sample()> fnSource);
    // Installs the application-wide input filter used without X11; cheap to
    // call again. Needs a QCoreApplication.
    static void InstallInputFilter();
    // Whether the X screen-saver extension answers.
    static bool HasX11Idle();
};
