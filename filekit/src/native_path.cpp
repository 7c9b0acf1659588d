/*
 * Converts between std::string path text, read as UTF-8, and std::filesystem::path, going through
 * char8_t so that non-ASCII names keep their meaning.
 */
#include "filekit/native_path.h"

namespace filekit {

std::filesystem::path NativePath(std::string_view path) {
  return std::filesystem::path(std::u8string_view(reinterpret_cast<const char8_t*>(path.data()), path.size()));
}

std::string PathText(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(reinterpret_cast<const char*>(text.data()), text.size());
}

std::string FolderOf(std::string_view path) {
  const std::filesystem::path folder = NativePath(path).parent_path();
  // A bare name has an empty parent, so "." stands for the current folder.
  return folder.empty() ? "." : PathText(folder);
}

}  // namespace filekit
