/*
 * Converts paths between Qt text and the file system's byte encoding, as QFile defines it.
 */
#include "windowkit/file_names.h"

#include <QFile>

namespace windowkit {

std::string FileSystemName(const QString& name) { return QFile::encodeName(name).toStdString(); }

QString FromFileSystemName(const std::string& name) { return QFile::decodeName(QByteArray::fromStdString(name)); }

}  // namespace windowkit
