#pragma once
// Reading and writing document files. A file is read once, in pieces, straight into its consumer;
// it is written to a temporary file beside the target, flushed to disk and then renamed over the
// target, so that a failure or a crash leaves either the old file or the new one, never a torn one.
#include <QString>

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string_view>

// Calls sink for each piece of the file in order; sizeHint gets the expected size first (for
// reserving). False with reason set when the file cannot be read; reason is a sentence fragment
// such as "No such file or directory".
bool ReadFileChunks(const QString& path, const std::function<void(qint64 size)>& sizeHint,
                    const std::function<void(const char* data, std::size_t size)>& sink, QString& reason);

// Replaces the file at path with the given pieces of bytes, one after the other, keeping the old
// file's permissions. False with reason set when it failed; the old file is then untouched.
bool WriteFileAtomic(const QString& path, std::initializer_list<std::string_view> pieces, QString& reason);

// Largest file a document takes: the edit control counts positions in an int.
constexpr qint64 kMaxDocumentSize = 0x7fffffff - 1;
