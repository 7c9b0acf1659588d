#pragma once
// Writes a file anew without ever leaving it half written.

#include <functional>
#include <string>

#include "filekit/file_system.h"

namespace filekit {

// The new file is written beside `path` under the name "<path>.partial",
// pushed to the disk, and only then renamed over `path`. When `write`, the
// flush or the rename fails, the partial file is removed and whatever stood at
// `path` stays as it was.
Status ReplaceFile(FileSystem& fs, const std::string& path, const std::function<Status(RandomAccessFile& file)>& write);

}  // namespace filekit
