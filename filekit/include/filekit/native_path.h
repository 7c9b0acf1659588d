#pragma once
// Paths travel through the logic as UTF-8 text. Anything that hands one to the
// system (std::filesystem, a stream) takes it through NativePath: on Linux the
// bytes stay as they are; on Windows they become the UTF-16 that the wide calls
// take, where std::filesystem::path's own conversion from a narrow string would
// go through the ANSI code page and lose every character outside it.

#include <filesystem>
#include <string>
#include <string_view>

namespace filekit {

std::filesystem::path NativePath(std::string_view path);
std::string PathText(const std::filesystem::path& path);
// The folder a file lies in, "." for a bare name.
std::string FolderOf(std::string_view path);

}  // namespace filekit
