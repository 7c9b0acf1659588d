#pragma once
// Paths between the window and the logic: the logic takes them as UTF-8 text
// (the file layer hands them to the system in its own form, wide on Windows),
// the window shows them as text.

#include <QString>
#include <string>

namespace qtkit {

std::string FileSystemName(const QString& name);
QString FromFileSystemName(const std::string& name);

}  // namespace qtkit
