#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/IOException.h"

namespace eng {

/// File helpers. Failures throw IOException with the path and the reason.
class File {
public:
    /// True when a regular file exists at `path`.
    static bool Exists(const std::filesystem::path& path);
    /// The whole file.
    static std::vector<std::uint8_t> ReadAllBytes(const std::filesystem::path& path);
    /// The whole file as text (bytes unchanged).
    static std::string ReadAllText(const std::filesystem::path& path);
    /// Replaces the file's contents (created with its folders when missing).
    static void WriteAllBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
    /// Replaces the file's contents with `text`.
    static void WriteAllText(const std::filesystem::path& path, std::string_view text);
    /// Replaces the file so that a crash leaves either the old or the new contents: writes a temporary file
    /// beside it, flushes it to disk, then renames it over the target.
    static void WriteAtomic(const std::filesystem::path& path, std::string_view bytes);
    /// The flush of a folder's entries after WriteAtomic's rename (fsync of the folder's descriptor:
    /// 0, or -1 with errno set). A failure is logged, not thrown. Tests replace it to make it fail.
    static int (*FolderSync)(int folderFd);
    /// Deletes the file; no-op when it does not exist.
    static void Delete(const std::filesystem::path& path);
    /// Moves (renames) a file; an existing target is replaced.
    static void Move(const std::filesystem::path& from, const std::filesystem::path& to);
    /// Copies a file; an existing target is replaced.
    static void Copy(const std::filesystem::path& from, const std::filesystem::path& to);
    /// Creates a folder and its parents; no-op when it exists.
    static void CreateDirectories(const std::filesystem::path& path);
};

}  // namespace eng
