#pragma once
// Failures of file work travel as values: the library never throws across its edge.

#include <string>
#include <utility>
#include <variant>

namespace filekit {

// What kind of failure it was, for callers that act on it: never read the
// words of `problem` for that.
enum class FileErrorKind {
  Other,        // none of the below: a folder where a file was to be, a name no file may have
  Missing,      // the file, or the folder it was to be made in, is not there
  Exists,       // a file that was to be made new is there already
  Busy,         // another holder has the lock
  NotWritable,  // the system refuses the change: a read-only file, folder or disk, or no permission
  Damaged,      // the file is there but its bytes are not what it should hold: cut short, garbled
  Io,           // the system failed to read, write or save it (a disk error, a full disk)
};

struct FileError {
  std::string path;     // the file (or folder) concerned
  std::string problem;  // what went wrong, in words a user can act on
  FileErrorKind kind = FileErrorKind::Other;

  std::string Describe() const { return path + ": " + problem; }
};

template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::move(value)) {}
  Result(FileError error) : state_(std::move(error)) {}

  bool ok() const { return std::holds_alternative<T>(state_); }
  explicit operator bool() const { return ok(); }

  T& value() { return std::get<T>(state_); }
  const T& value() const { return std::get<T>(state_); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }
  T& operator*() { return value(); }
  const T& operator*() const { return value(); }

  const FileError& error() const { return std::get<FileError>(state_); }

 private:
  std::variant<T, FileError> state_;
};

struct Done {};
using Status = Result<Done>;

inline Status Ok() { return Done{}; }

}  // namespace filekit
