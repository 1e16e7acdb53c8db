#include "framework/shown_movie.h"

#include <QEvent>
#include <QLabel>
#include <QMovie>
#include <QPointer>

namespace {

// Child of the label: follows the label's show and hide events.
class MovieVisibilityFilter : public QObject
{
public:
    MovieVisibilityFilter(QLabel* pLabel, QMovie* pMovie)
        : QObject(pLabel)
        , m_pLabel(pLabel)
        , m_pMovie(pMovie)
    {
        pLabel->installEventFilter(this);
        Follow();
    }

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        if (pWatched == m_pLabel && (pEvent->type() == QEvent::Show || pEvent->type() == QEvent::Hide))
            Follow();
        return QObject::eventFilter(pWatched, pEvent);
    }

private:
    void Follow()
    {
        if (!m_pMovie)
            return;
        if (m_pLabel->isVisible()) {
            if (m_pMovie->state() != QMovie::Running)
                m_pMovie->start();
        } else if (m_pMovie->state() != QMovie::NotRunning) {
            m_pMovie->stop();
        }
    }

    QLabel* m_pLabel;
    QPointer<QMovie> m_pMovie;
};

} // namespace

namespace ShownMovie {

void Bind(QLabel* pLabel, QMovie* pMovie)
{
    if (!pLabel || !pMovie)
        return;
    for (QObject* pChild : pLabel->children()) {
        if (auto* pOld = dynamic_cast<MovieVisibilityFilter*>(pChild))
            delete pOld;
    }
    pLabel->setMovie(pMovie);
    new MovieVisibilityFilter(pLabel, pMovie);
}

} // namespace ShownMovie
