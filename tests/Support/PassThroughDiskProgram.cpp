// passthrough_disk FOLDER MOUNT [FUSE OPTION...]: a disk in user space that passes every call through to FOLDER. Its
// files open without a flush at their close, as on a network folder whose close gives way to SIGKILL: a process
// waiting on this disk can then always be killed, however long the disk holds it up. Stopped with SIGSTOP, it stops
// answering, as such a folder does when its server goes away.
#define FUSE_USE_VERSION 31
#include <dirent.h>
#include <fcntl.h>
#include <fuse3/fuse.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

int folder = -1;

/// The path below the folder: FUSE hands over absolute ones.
const char* Below(const char* path) {
    return path[1] ? path + 1 : ".";
}

int Result(int result) {
    return result < 0 ? -errno : result;
}

int GetAttributes(const char* path, struct stat* status, fuse_file_info* file) {
    return Result(file ? fstat(static_cast<int>(file->fh), status)
                       : fstatat(folder, Below(path), status, AT_SYMLINK_NOFOLLOW));
}

int ReadFolder(const char* path, void* buffer, fuse_fill_dir_t fill, off_t, fuse_file_info*, fuse_readdir_flags) {
    const int descriptor = openat(folder, Below(path), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* listing = descriptor < 0 ? nullptr : fdopendir(descriptor);
    if (!listing) {
        const int error = errno;
        if (descriptor >= 0)
            close(descriptor);
        return -error;
    }
    while (const dirent* entry = readdir(listing))
        fill(buffer, entry->d_name, nullptr, 0, static_cast<fuse_fill_dir_flags>(0));
    closedir(listing);
    return 0;
}

int MakeFolder(const char* path, mode_t mode) {
    return Result(mkdirat(folder, Below(path), mode));
}

int Unlink(const char* path) {
    return Result(unlinkat(folder, Below(path), 0));
}

int RemoveFolder(const char* path) {
    return Result(unlinkat(folder, Below(path), AT_REMOVEDIR));
}

int Rename(const char* from, const char* to, unsigned int flags) {
    return Result(renameat2(folder, Below(from), folder, Below(to), flags));
}

int ChangeMode(const char* path, mode_t mode, fuse_file_info* file) {
    return Result(file ? fchmod(static_cast<int>(file->fh), mode) : fchmodat(folder, Below(path), mode, 0));
}

int Truncate(const char* path, off_t size, fuse_file_info* file) {
    if (file)
        return Result(ftruncate(static_cast<int>(file->fh), size));
    const int descriptor = openat(folder, Below(path), O_WRONLY | O_CLOEXEC);
    if (descriptor < 0)
        return -errno;
    const int result = Result(ftruncate(descriptor, size));
    close(descriptor);
    return result;
}

int SetTimes(const char* path, const timespec times[2], fuse_file_info* file) {
    return Result(file ? futimens(static_cast<int>(file->fh), times)
                       : utimensat(folder, Below(path), times, AT_SYMLINK_NOFOLLOW));
}

int Opened(int descriptor, fuse_file_info* file) {
    if (descriptor < 0)
        return -errno;
    file->fh = static_cast<std::uint64_t>(descriptor);
    // The kernel's flush at a close waits for the answer even for a killed process, so there is none.
    file->noflush = 1;
    return 0;
}

int Open(const char* path, fuse_file_info* file) {
    return Opened(openat(folder, Below(path), file->flags | O_CLOEXEC), file);
}

int Create(const char* path, mode_t mode, fuse_file_info* file) {
    return Opened(openat(folder, Below(path), file->flags | O_CREAT | O_CLOEXEC, mode), file);
}

int Count(ssize_t count) {
    return count < 0 ? -errno : static_cast<int>(count);
}

int Read(const char*, char* buffer, size_t size, off_t offset, fuse_file_info* file) {
    return Count(pread(static_cast<int>(file->fh), buffer, size, offset));
}

int Write(const char*, const char* buffer, size_t size, off_t offset, fuse_file_info* file) {
    return Count(pwrite(static_cast<int>(file->fh), buffer, size, offset));
}

int Synchronise(const char*, int isDataOnly, fuse_file_info* file) {
    const int descriptor = static_cast<int>(file->fh);
    return Result(isDataOnly ? fdatasync(descriptor) : fsync(descriptor));
}

int Release(const char*, fuse_file_info* file) {
    close(static_cast<int>(file->fh));
    return 0;
}

int Space(const char*, struct statvfs* space) {
    return Result(fstatvfs(folder, space));
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s FOLDER MOUNT [FUSE OPTION...]\n", argv[0]);
        return 2;
    }
    folder = open(argv[1], O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        std::perror(argv[1]);
        return 1;
    }
    const fuse_operations operations{.getattr = GetAttributes,
                                     .mkdir = MakeFolder,
                                     .unlink = Unlink,
                                     .rmdir = RemoveFolder,
                                     .rename = Rename,
                                     .chmod = ChangeMode,
                                     .truncate = Truncate,
                                     .open = Open,
                                     .read = Read,
                                     .write = Write,
                                     .statfs = Space,
                                     .release = Release,
                                     .fsync = Synchronise,
                                     .readdir = ReadFolder,
                                     .create = Create,
                                     .utimens = SetTimes};

    // In the foreground, so that the one who started it can stop it; the rest are FUSE's own options.
    std::vector<char*> arguments{argv[0], argv[2], const_cast<char*>("-f")};
    arguments.insert(arguments.end(), argv + 3, argv + argc);
    return fuse_main(static_cast<int>(arguments.size()), arguments.data(), &operations, nullptr);
}
