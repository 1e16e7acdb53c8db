#pragma once
// Plays a label's animation only while the label is shown. A label that is
// hidden, or sits in a hidden window or a page that is not current, decodes
// no frames: its movie stops at the hide and starts again at the show.

class QLabel;
class QMovie;

namespace ShownMovie {

// Puts pMovie on pLabel and from then on runs it exactly while the label is
// visible. The movie's owner stays as it was; either may be deleted first.
void Bind(QLabel* pLabel, QMovie* pMovie);

} // namespace ShownMovie
