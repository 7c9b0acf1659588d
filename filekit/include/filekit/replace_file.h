#pragma once
// Writes a file anew without ever leaving it half written.

#include <functional>
#include <string>

#include "filekit/file_system.h"

namespace filekit {

// The new file is made new beside `path` under the name "<path>.partial" (what
// stood there is removed first, never written through), pushed to the disk,
// renamed over `path`, and the folder synced. When `write`, the flush or the
// rename fails, the partial file is removed and whatever stood at `path` stays
// as it was.
Status ReplaceFile(FileSystem& fs, const std::string& path, const std::function<Status(RandomAccessFile& file)>& write);

}  // namespace filekit
