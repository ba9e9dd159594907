/*
 * Wraps POSIX and std::filesystem calls so that failures of reads, writes and changes reach the
 * caller as exceptions built by Fail, while Exists just answers false on an error. The writing,
 * moving and copying calls first create the target's folder through EnsureParent. Text and bytes
 * share one path: the byte versions convert and call the text versions. WriteAtomic has the
 * strictest order of steps: write, flush, close, rename, then flush the folder.
 */
#include "engine/io/File.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "engine/core/Log.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(const std::string& what, const fs::path& path, const std::string& reason) {
    throw IOException(what + " '" + path.string() + "': " + reason);
}

void EnsureParent(const fs::path& path) {
    fs::path parent = path.parent_path();
    // A bare file name has no parent and lands in the current folder, so there is nothing to
    // create.
    if (parent.empty()) return;
    std::error_code ec;
    fs::create_directories(parent, ec);
    if (ec) Fail("Cannot create the folder of", path, ec.message());
}

void WriteFd(int fd, const char* data, std::size_t size, const fs::path& path) {
    while (size > 0) {
        // A write may accept fewer bytes than asked. If 4 of 10 go through, the next round starts
        // 4 bytes further on with 6 left.
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            // Interrupted by a signal before anything was written, so the same range is tried
            // again.
            if (errno == EINTR) continue;
            // Copied before close, which may change errno.
            std::string reason = std::strerror(errno);
            ::close(fd);
            Fail("Cannot write", path, reason);
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
}

}  // namespace

int (*File::FolderSync)(int folderFd) = &::fsync;

bool File::Exists(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

std::string File::ReadAllText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) Fail("Cannot open", path, std::strerror(errno));
    // Reads to the end without asking for the size first, and binary mode keeps line endings and
    // zero bytes as they are.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) Fail("Cannot read", path, "read error");
    return text;
}

std::vector<std::uint8_t> File::ReadAllBytes(const fs::path& path) {
    std::string text = ReadAllText(path);
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

void File::WriteAllText(const fs::path& path, std::string_view text) {
    EnsureParent(path);
    // O_TRUNC empties an existing file before the first byte is written, so a failure midway
    // leaves it short. Use WriteAtomic where the old contents must survive that.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) Fail("Cannot open", path, std::strerror(errno));
    WriteFd(fd, text.data(), text.size(), path);
    if (::close(fd) != 0) Fail("Cannot close", path, std::strerror(errno));
}

void File::WriteAllBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    WriteAllText(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void File::WriteAtomic(const fs::path& path, std::string_view bytes) {
    EnsureParent(path);
    fs::path temp = path;
    // The temporary file sits in the target's own folder because rename cannot replace a file
    // across file systems. The name is fixed, so two writers of the same path would share it.
    temp += ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) Fail("Cannot open", temp, std::strerror(errno));
    // A failed write leaves no temporary file behind (the previous file stays as it was).
    try {
        WriteFd(fd, bytes.data(), bytes.size(), temp);
        // The data must reach the disk before the rename; otherwise a power cut could leave the
        // new name pointing at missing contents.
        if (::fsync(fd) != 0) Fail("Cannot flush", temp, std::strerror(errno));
    } catch (...) {
        ::close(fd);
        std::remove(temp.c_str());
        throw;
    }
    if (::close(fd) != 0) {
        // The reason is taken before the cleanup, as remove may overwrite errno.
        std::string reason = std::strerror(errno);
        std::remove(temp.c_str());
        Fail("Cannot close", temp, reason);
    }
    // Rename swaps the name in one step, so a reader opening the path gets the whole old file or
    // the whole new one.
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        std::string reason = std::strerror(errno);
        std::remove(temp.c_str());
        Fail("Cannot replace", path, reason);
    }
    // Make the rename itself durable. The new file is in place either way; a failure here only
    // means a power cut could still bring back the old one, so it is told, not thrown.
    fs::path dir = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) {
        Log::Error("Cannot flush the folder " + dir.string() + ": " + std::strerror(errno));
        return;
    }
    if (FolderSync(dirFd) != 0)
        Log::Error("Cannot flush the folder " + dir.string() + ": " + std::strerror(errno));
    ::close(dirFd);
}

void File::Delete(const fs::path& path) {
    std::error_code ec;
    // A missing file makes remove return false without setting the error code, so it does not
    // throw.
    fs::remove(path, ec);
    if (ec) Fail("Cannot delete", path, ec.message());
}

void File::Move(const fs::path& from, const fs::path& to) {
    EnsureParent(to);
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) Fail("Cannot move", from, ec.message());
}

void File::Copy(const fs::path& from, const fs::path& to) {
    EnsureParent(to);
    std::error_code ec;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    if (ec) Fail("Cannot copy", from, ec.message());
}

void File::CreateDirectories(const fs::path& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec) Fail("Cannot create", path, ec.message());
}

}  // namespace eng
