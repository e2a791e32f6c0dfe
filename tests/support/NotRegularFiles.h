// Names that stand for something other than a regular file, for the tests of the
// readers and writers that must refuse them at once: a named pipe, a device, a
// socket; and a deadline that ends a test which waits on one instead.
//
// The device is a node of the test's own (the numbers of /dev/null) where the user
// may make one: a writer that replaced it would replace no more than the test's
// node. Other users get a symbolic link to /dev/null, which they cannot replace.
#pragma once

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace not_regular
{

// A named pipe no one reads or writes: opening it without O_NONBLOCK waits for good.
inline bool MakeFifo(const std::string &path)
{
    return ::mkfifo(path.c_str(), 0600) == 0;
}

inline bool MakeDevice(const std::string &path)
{
    if (::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0)
        return true;
    return ::symlink("/dev/null", path.c_str()) == 0;
}

// A Unix socket bound to the name while the object lives (the name stays); opening
// it fails with "No such device or address".
class Socket
{
  public:
    explicit Socket(const std::string &path)
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (path.size() >= sizeof address.sun_path)
            return;
        std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
        descriptor_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (descriptor_ >= 0 &&
            ::bind(descriptor_, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
            ::close(descriptor_);
            descriptor_ = -1;
        }
    }
    ~Socket()
    {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }
    Socket(const Socket &) = delete;
    Socket &operator=(const Socket &) = delete;

    bool bound() const { return descriptor_ >= 0; }

  private:
    int descriptor_ = -1;
};

// A socket's name, which stays one after the socket is closed.
inline bool MakeSocket(const std::string &path)
{
    return Socket(path).bound();
}

// While it lives, the process ends with a message (and exit status 1) when the calls
// in its scope take longer than the seconds given: a read or write that waits on a
// named pipe would otherwise hold the test run until CTest's own timeout.
class Deadline
{
  public:
    explicit Deadline(unsigned seconds)
    {
        struct sigaction action {
        };
        action.sa_handler = [](int) {
            static const char message[] = "\nA call waited past its deadline (on a named pipe?)\n";
            [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, message, sizeof message - 1);
            ::_exit(1);
        };
        ::sigaction(SIGALRM, &action, &previous_);
        ::alarm(seconds);
    }
    ~Deadline()
    {
        ::alarm(0);
        ::sigaction(SIGALRM, &previous_, nullptr);
    }
    Deadline(const Deadline &) = delete;
    Deadline &operator=(const Deadline &) = delete;

  private:
    struct sigaction previous_ {
    };
};

} // namespace not_regular
