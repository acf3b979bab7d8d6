#pragma once

#include <algorithm>
#include <csignal>
#include <sys/resource.h>

namespace testing
{

// While it lives, no file of the process can grow beyond `bytes`: a full disk. A limit above
// the process's hard limit is the hard limit; active() is then false unless `bytes` is
// RLIM_INFINITY (no limit beyond the hard one).
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limit = saved_;
        limit.rlim_cur = std::min(bytes, saved_.rlim_max);
        active_ = setrlimit(RLIMIT_FSIZE, &limit) == 0
            && (limit.rlim_cur == bytes || bytes == RLIM_INFINITY);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool active() const { return active_; }

private:
    rlimit saved_ {};
    bool active_ = false;
};

} // namespace testing
