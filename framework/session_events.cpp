#include "session_events.h"

SessionEvents* SessionEvents::GetInstance()
{
    static SessionEvents oEvents;
    return &oEvents;
}
