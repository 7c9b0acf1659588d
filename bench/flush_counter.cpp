/*
 * Wraps each file opened through FlushCounter in a CountedFile. Reads, writes, length and path
 * pass straight to the inner file. Every Flush is added to the counter's tally and, in CountOnly
 * mode, skips the real flush.
 */
#include "flush_counter.h"

namespace bench {
namespace {

class CountedFile final : public filekit::RandomAccessFile {
 public:
  CountedFile(std::unique_ptr<filekit::RandomAccessFile> inner, FlushMode mode, int& flushes)
      : inner_(std::move(inner)), mode_(mode), flushes_(flushes) {}

  const std::string& Path() const override { return inner_->Path(); }
  filekit::Result<std::int64_t> Length() override { return inner_->Length(); }
  filekit::Status ReadAt(std::int64_t offset, std::span<filekit::Byte> out) override {
    return inner_->ReadAt(offset, out);
  }
  filekit::Status WriteAt(std::int64_t offset, std::span<const filekit::Byte> data) override {
    return inner_->WriteAt(offset, data);
  }
  filekit::Status Flush() override {
    ++flushes_;
    return mode_ == FlushMode::Wait ? inner_->Flush() : filekit::Ok();
  }

 private:
  std::unique_ptr<filekit::RandomAccessFile> inner_;
  FlushMode mode_;
  // This refers to the counter's own count, so the file must not outlive the FlushCounter that
  // opened it.
  int& flushes_;
};

}  // namespace

filekit::Result<std::unique_ptr<filekit::RandomAccessFile>> FlushCounter::Open(const std::string& path,
                                                                               filekit::OpenMode mode) {
  auto file = inner_.Open(path, mode);
  // A failed open returns its error unwrapped, with nothing counted.
  if (!file) return file.error();
  return std::unique_ptr<filekit::RandomAccessFile>(std::make_unique<CountedFile>(std::move(*file), mode_, flushes_));
}

}  // namespace bench
