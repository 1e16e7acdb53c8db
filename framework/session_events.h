#pragma once
// What the login tells the pages about the session, as typed signals: the
// login dialog emits them here and the pages connect to them.

#include <QObject>

class SessionEvents : public QObject
{
    Q_OBJECT
public:
    static SessionEvents* GetInstance();

signals:
    // After a login, whether the user has a favourites root: the pages show
    // or hide their favourites panel.
    void hide_collect(bool bHide);
    // The same answer for the favourite star of the channel trees.
    void hide_chn_col_btn(bool bHide);

private:
    SessionEvents() = default;
};
