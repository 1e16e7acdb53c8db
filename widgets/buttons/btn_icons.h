#pragma once
// The three whole icons of a picture button (normal, active, disabled) and
// the style ids they came from. Pictures are registered for one picture
// size: the normal picture as mode Normal, the active one as Active and the
// disabled one as Disabled, all in state Off.

#include <QIcon>
#include <QSize>
#include <QString>

class CBtnIcons
{
public:
    enum Which
    {
        Normal,
        Active,
        Disabled
    };
    // A style id without picture: an active or disabled id given as this
    // takes the normal id.
    static constexpr int kNoStyleId = 658;

    // Adds the files to the icons held; an empty active or disabled name
    // adds the normal file in its place.
    void AddFiles(const QString& strNormal, const QString& strActive, const QString& strDisabled);
    // Stores the ids (kNoStyleId -> the normal id) and replaces the icons by
    // those of the StyleTable pictures of the ids.
    void SetStyleIds(int nNormal, int nActive, int nDisabled);
    void LoadStyleIcons();

    const QIcon& Icon(Which which) const;
    int StyleId(Which which) const;
    QSize PictureSize() const { return m_szPicture; }

private:
    QSize m_szPicture{24, 24};
    QIcon m_icoNormal;
    QIcon m_icoActive;
    QIcon m_icoDisabled;
    int m_nNormalId = kNoStyleId;
    int m_nActiveId = kNoStyleId;
    int m_nDisabledId = kNoStyleId;
};
