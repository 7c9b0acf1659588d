#pragma once
// What a file list shows: the files (not folders) of one folder whose names
// match its pattern ("*.rsp"; '*' any run of characters, '?' any one) without
// regard to case, in name order (case ignored, ties by exact characters), the
// same on every system and in every language.

#include <string>
#include <string_view>
#include <vector>

#include "filekit/file_system.h"

namespace formkit {

bool MatchesPattern(std::string_view name, std::string_view pattern);

// Empty when the folder cannot be listed (gone, say): the list shows nothing.
std::vector<std::string> ListedFiles(filekit::FileSystem& files, const std::string& folder, std::string_view pattern);

}  // namespace formkit
