#pragma once
// Bind mounts for a test, in a mount namespace of its own, so the machine's
// mounts never see them and they go with the process that made them.
#include <errno.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

namespace vk::prova {

// The exit code of a child that may not mount here: its test is skipped.
inline constexpr int NonPuoMontare = 77;
inline constexpr const char* PercheNonMonta =
    "this process may not mount: it is not root and user namespaces are not allowed";

namespace dettaglio {
inline bool ScriviIn(const char* file, const std::string& testo) {
    const int fd = ::open(file, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::write(fd, testo.data(), testo.size()) == static_cast<ssize_t>(testo.size());
    ::close(fd);
    return ok;
}
}  // namespace dettaglio

// This thread into a mount namespace of its own (as root; else inside a user
// namespace of its own, which needs a process of one thread), its mounts
// private; false when it may not.
inline bool SpazioDiMontaggioProprio() {
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (::unshare(CLONE_NEWNS) != 0) {
        if (uid == 0 || ::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
        if (!dettaglio::ScriviIn("/proc/self/setgroups", "deny") ||
            !dettaglio::ScriviIn("/proc/self/uid_map", std::to_string(uid) + " " + std::to_string(uid) + " 1") ||
            !dettaglio::ScriviIn("/proc/self/gid_map", std::to_string(gid) + " " + std::to_string(gid) + " 1"))
            return false;
    }
    // Nothing mounted here reaches the namespace it came from.
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// `da` shown at `a` as well, as `mount --bind da a` does.
inline bool MontaInPiu(const std::filesystem::path& da, const std::filesystem::path& a) {
    return ::mount(da.c_str(), a.c_str(), nullptr, MS_BIND, nullptr) == 0;
}

// `corpo` in a child of this process (of one thread) in a mount namespace
// of its own: its 0..255 result, NonPuoMontare when it may not mount there,
// -1 when it did not end normally.
inline int InUnoSpazioDiMontaggio(const std::function<int()>& corpo) {
    const pid_t figlio = ::fork();
    if (figlio == 0) ::_exit(SpazioDiMontaggioProprio() ? corpo() : NonPuoMontare);
    int stato = 0;
    if (figlio < 0 || ::waitpid(figlio, &stato, 0) != figlio || !WIFEXITED(stato)) return -1;
    return WEXITSTATUS(stato);
}

}  // namespace vk::prova
