#pragma once
// Paths between the window and the logic: the logic takes them as the file
// system's own bytes, the window shows them as text.

#include <QString>
#include <string>

namespace windowkit {

std::string FileSystemName(const QString& name);
QString FromFileSystemName(const std::string& name);

}  // namespace windowkit
