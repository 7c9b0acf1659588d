#include "filekit/replace_file.h"

#include "filekit/native_path.h"

namespace filekit {

Status ReplaceFile(FileSystem& fs, const std::string& path,
                   const std::function<Status(RandomAccessFile& file)>& write) {
  const std::string partial = path + ".partial";
  // What an earlier crash (or anyone else) left at the partial name goes
  // first; removing a link removes the link, never the file it points to.
  (void)fs.Remove(partial);
  bool created = false;
  // The partial file is closed before it is renamed.
  auto written = [&]() -> Status {
    auto file = fs.Open(partial, OpenMode::CreateNew);
    if (!file) return file.error();
    created = true;
    if (auto s = write(**file); !s) return s;
    return (*file)->Flush();
  }();
  if (written) written = fs.Rename(partial, path);
  // Until its folder is synced, a power cut may take the new name back.
  if (written) written = fs.SyncFolder(FolderOf(path));
  if (!written && created) (void)fs.Remove(partial);  // whatever was begun goes; the old file stays
  return written;
}

}  // namespace filekit
