#include "qtkit/file_names.h"

namespace qtkit {

// Not QFile::encodeName: on Windows that gives the ANSI code page, which holds
// only some of the characters a folder's name may have.
std::string FileSystemName(const QString& name) { return name.toStdString(); }

QString FromFileSystemName(const std::string& name) { return QString::fromStdString(name); }

}  // namespace qtkit
