#pragma once
// Files from outside opened for reading only when they are regular files:
// a fifo's open waits for a writer, a device or a socket never ends. The one
// opener of the local recordings and of the local video files.

#include <QString>

#include <functional>

class QFile;

namespace SvcRegularFile {

enum class Opened {
    Yes,
    Missing,        // no such path
    NotRegular,     // a folder, a fifo, a device, a socket (also through a link)
    Unreadable      // a regular file that cannot be opened
};

// Opens the path (links followed) into file, read only: looked at by its
// name, opened without waiting and looked at again through the opened file,
// should the path have changed between the two looks. The file is open
// only on Yes.
Opened Open(const QString& path, QFile& file);

} // namespace SvcRegularFile
