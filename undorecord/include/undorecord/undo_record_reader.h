#pragma once
// Reads an undo record's bytes back.

#include <span>
#include <string>

#include "filekit/file_system.h"
#include "undorecord/undo_record.h"

namespace undorecord {

// An error (of kind Damaged) says, for a user, why the record is damaged (cut
// short, wrong checksum, not an undo record at all). A block after the first
// that is cut short or fails its checksum is one a crash interrupted: it and
// anything behind it count as not written.
filekit::Result<UndoRecord> DecodeUndoRecord(const std::string& path, std::span<const Byte> bytes);

filekit::Result<UndoRecord> ReadUndoRecord(filekit::FileSystem& files, const std::string& path);

}  // namespace undorecord
