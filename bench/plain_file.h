#pragma once
// The file work that any save and load of some bytes pays, as a floor for the benchmarks that
// go through files: a plain write of the bytes, flushed to the disk as every save of ours is,
// and a read of the whole file back.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace rw::bench {

namespace plain_file_detail {

[[noreturn]] inline void fail(const std::string& path, const char* what) {
    throw std::runtime_error(path + ": " + what + ": " + std::strerror(errno));
}

}  // namespace plain_file_detail

// Writes `bytes` to `path` (replacing it), flushes and closes it, then reads the file whole into
// `back`. Throws std::runtime_error naming the path when the file system fails.
inline void write_and_read_plain(const std::string& path, const std::vector<uint8_t>& bytes,
                                 std::vector<uint8_t>& back) {
    using plain_file_detail::fail;
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) fail(path, "cannot create");
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) fail(path, "cannot write");
        done += static_cast<size_t>(put);
    }
    if (::fsync(fd) != 0) fail(path, "cannot flush");
    if (::close(fd) != 0) fail(path, "cannot close");

    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) fail(path, "cannot open");
    struct stat st {};
    if (::fstat(fd, &st) != 0) fail(path, "cannot read its length");
    back.resize(static_cast<size_t>(st.st_size));
    for (size_t done = 0; done < back.size();) {
        const ssize_t got = ::read(fd, back.data() + done, back.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) fail(path, "cannot read");
        done += static_cast<size_t>(got);
    }
    ::close(fd);
}

}  // namespace rw::bench
