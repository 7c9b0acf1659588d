#include "filekit/replace_file.h"

namespace filekit {

Status ReplaceFile(FileSystem& fs, const std::string& path,
                   const std::function<Status(RandomAccessFile& file)>& write) {
  const std::string partial = path + ".partial";
  // The partial file is closed before it is renamed.
  auto written = [&]() -> Status {
    auto file = fs.Open(partial, OpenMode::CreateTruncate);
    if (!file) return file.error();
    if (auto s = write(**file); !s) return s;
    return (*file)->Flush();
  }();
  if (written) written = fs.Rename(partial, path);
  if (!written) (void)fs.Remove(partial);  // whatever was begun goes; the old file stays
  return written;
}

}  // namespace filekit
