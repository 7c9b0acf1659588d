// Only wide calls, so that a path reaches the disk whatever characters it holds;
// the C runtime's narrow calls would pass it through the ANSI code page.
#define NOMINMAX
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <algorithm>

#include "disk_calls.h"
#include "filekit/native_path.h"

namespace filekit::disk {
namespace {

HANDLE Native(Handle file) { return reinterpret_cast<HANDLE>(file); }

std::wstring Wide(const std::string& path) { return NativePath(path).native(); }

// The system's words for its last error, as UTF-8 without the closing line break.
void Fail(SystemError& error) {
  const DWORD code = GetLastError();
  switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: error.kind = FileErrorKind::Missing; break;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: error.kind = FileErrorKind::Exists; break;
    case ERROR_LOCK_VIOLATION: error.kind = FileErrorKind::Busy; break;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT: error.kind = FileErrorKind::NotWritable; break;
    default: error.kind = FileErrorKind::Io; break;
  }
  wchar_t* words = nullptr;
  const DWORD length =
      FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, code, 0, reinterpret_cast<wchar_t*>(&words), 0, nullptr);
  std::wstring text = length > 0 ? std::wstring(words, length) : L"Windows error " + std::to_wstring(code);
  LocalFree(words);
  while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L'.')) text.pop_back();
  error.text = PathText(std::filesystem::path(text));  // UTF-16 to UTF-8
}

// ReadFile and WriteFile at a 64-bit position, whatever the handle's own position.
OVERLAPPED At(std::int64_t offset) {
  OVERLAPPED at{};
  at.Offset = static_cast<DWORD>(static_cast<std::uint64_t>(offset) & 0xFFFFFFFFu);
  at.OffsetHigh = static_cast<DWORD>(static_cast<std::uint64_t>(offset) >> 32);
  return at;
}

// One call moves at most this much, well inside a DWORD.
DWORD Portion(std::size_t size) { return static_cast<DWORD>(std::min<std::size_t>(size, std::size_t{1} << 30)); }

}  // namespace

std::optional<Handle> OpenFile(const std::string& path, OpenMode mode, SystemError& error) {
  DWORD access = GENERIC_READ;
  DWORD disposition = OPEN_EXISTING;
  if (mode != OpenMode::Read) access |= GENERIC_WRITE;
  DWORD flags = FILE_ATTRIBUTE_NORMAL;
  if (mode == OpenMode::CreateTruncate) disposition = CREATE_ALWAYS;
  if (mode == OpenMode::CreateNew) {
    // Fails on anything there; a link there is the link itself, not followed.
    disposition = CREATE_NEW;
    flags |= FILE_FLAG_OPEN_REPARSE_POINT;
  }
  // Others may go on reading, writing, renaming and deleting it, as on Linux.
  const HANDLE file = CreateFileW(Wide(path).c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, disposition, flags, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    Fail(error);
    return std::nullopt;
  }
  return reinterpret_cast<Handle>(file);
}

void CloseFile(Handle file) { CloseHandle(Native(file)); }

bool IsRegularFile(Handle file) { return GetFileType(Native(file)) == FILE_TYPE_DISK; }

std::optional<std::int64_t> FileLength(Handle file, SystemError& error) {
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(Native(file), &size)) {
    Fail(error);
    return std::nullopt;
  }
  return static_cast<std::int64_t>(size.QuadPart);
}

std::optional<std::size_t> ReadSome(Handle file, std::int64_t offset, std::span<Byte> bytes, SystemError& error) {
  OVERLAPPED at = At(offset);
  DWORD got = 0;
  if (ReadFile(Native(file), bytes.data(), Portion(bytes.size()), &got, &at)) return got;
  if (GetLastError() == ERROR_HANDLE_EOF) return 0;
  Fail(error);
  return std::nullopt;
}

std::optional<std::size_t> WriteSome(Handle file, std::int64_t offset, std::span<const Byte> bytes,
                                     SystemError& error) {
  OVERLAPPED at = At(offset);
  DWORD put = 0;
  if (WriteFile(Native(file), bytes.data(), Portion(bytes.size()), &put, &at)) return put;
  Fail(error);
  return std::nullopt;
}

bool FlushFile(Handle file, SystemError& error) {
  if (FlushFileBuffers(Native(file))) return true;
  Fail(error);
  return false;
}

bool RenameOver(const std::string& from, const std::string& to, SystemError& error) {
  // Write-through: the call returns once the move is on the disk. A virus
  // scanner or a sync client that opened the new file for a moment refuses the
  // move for that moment, so it is tried again for a short while.
  for (int attempt = 0;; ++attempt) {
    if (MoveFileExW(Wide(from).c_str(), Wide(to).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
      return true;
    }
    const DWORD code = GetLastError();
    if (attempt == 20 || (code != ERROR_ACCESS_DENIED && code != ERROR_SHARING_VIOLATION)) break;
    Sleep(25);
  }
  Fail(error);
  return false;
}

bool RemoveFile(const std::string& path, SystemError& error) {
  if (DeleteFileW(Wide(path).c_str())) return true;
  Fail(error);
  return false;
}

bool IsFolder(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(Wide(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// FindFirstFileExW rather than the C runtime's directory calls, whose look at
// each entry stops at MAX_PATH characters.
std::optional<std::vector<std::string>> ListFiles(const std::string& folder, SystemError& error) {
  WIN32_FIND_DATAW entry{};
  const HANDLE search = FindFirstFileExW((Wide(folder) + L"\\*").c_str(), FindExInfoBasic, &entry,
                                         FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
  if (search == INVALID_HANDLE_VALUE) {
    Fail(error);
    return std::nullopt;
  }
  std::vector<std::string> names;
  do {
    if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
      names.push_back(PathText(std::filesystem::path(entry.cFileName)));
    }
  } while (FindNextFileW(search, &entry));
  const bool whole = GetLastError() == ERROR_NO_MORE_FILES;
  if (!whole) Fail(error);
  FindClose(search);
  if (!whole) return std::nullopt;
  return names;
}

bool SyncFolder(const std::string&, SystemError&) {
  // NTFS journals its names and MoveFileEx writes through, so there is nothing to sync.
  return true;
}

namespace {

// The first byte stands for the whole file; the lock belongs to this handle,
// so a second handle in the same program is refused too.
std::optional<Handle> LockWhole(HANDLE file, DWORD flags, SystemError& error) {
  if (file == INVALID_HANDLE_VALUE) {
    Fail(error);
    return std::nullopt;
  }
  OVERLAPPED at = At(0);
  if (!LockFileEx(file, flags | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) {
    Fail(error);
    CloseHandle(file);
    return std::nullopt;
  }
  return reinterpret_cast<Handle>(file);
}

}  // namespace

std::optional<Handle> LockFile(const std::string& path, SystemError& error) {
  return LockWhole(CreateFileW(Wide(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                               FILE_ATTRIBUTE_NORMAL, nullptr),
                   LOCKFILE_EXCLUSIVE_LOCK, error);
}

std::optional<Handle> ShareLock(const std::string& path, SystemError& error) {
  return LockWhole(CreateFileW(Wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                               nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr),
                   0, error);
}

void UnlockFile(Handle file) {
  OVERLAPPED at = At(0);
  UnlockFileEx(Native(file), 0, 1, 0, &at);
  CloseHandle(Native(file));
}

}  // namespace filekit::disk
