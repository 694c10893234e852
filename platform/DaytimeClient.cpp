/*
 * Fetches a server's time text over one TCP connection: resolve the host, try its addresses in
 * turn, then read until the server closes. Sockets are non-blocking and each wait goes through
 * poll, which is how the timeouts are kept.
 */
#include "platform/DaytimeClient.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

namespace {

// Closes the connection on every way out of Query.
struct Socket {
  int fd = -1;
  ~Socket() {
    if (fd >= 0) ::close(fd);
  }
};

bool WaitFor(int fd, short events, std::chrono::milliseconds timeout) {
  pollfd p{fd, events, 0};
  int r = ::poll(&p, 1, static_cast<int>(timeout.count()));
  // A timeout (0) and a poll error (-1) both count as not ready. A positive result may also mean
  // an error on the socket, so callers still ask for the real outcome.
  return r > 0;
}

}  // namespace

DaytimeReply DaytimeClient::Query(const std::string& hostAndPort, std::chrono::milliseconds timeout,
                                  const std::function<void()>& onConnected) {
  DaytimeReply reply;
  std::string host = hostAndPort;
  std::string port = "13";
  // "host:1313" is split into host and port; a text with several colons, as an IPv6 address has,
  // stays whole and keeps port 13.
  if (size_t colon = hostAndPort.rfind(':'); colon != std::string::npos && hostAndPort.find(':') == colon) {
    host = hostAndPort.substr(0, colon);
    port = hostAndPort.substr(colon + 1);
  }
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (int rc = ::getaddrinfo(host.c_str(), port.c_str(), &hints, &found); rc != 0) {
    reply.error = std::string("lookup failed: ") + ::gai_strerror(rc);
    return reply;
  }
  Socket sock;
  for (addrinfo* a = found; a && sock.fd < 0; a = a->ai_next) {
    int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
    if (fd < 0) continue;
    int rc = ::connect(fd, a->ai_addr, a->ai_addrlen);
    // Writable only means that the attempt has ended; SO_ERROR tells whether it succeeded. Each
    // address gets the full timeout of its own.
    if (rc != 0 && errno == EINPROGRESS && WaitFor(fd, POLLOUT, timeout)) {
      int err = 0;
      socklen_t len = sizeof err;
      ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len);
      rc = err == 0 ? 0 : -1;
    }
    if (rc == 0) {
      sock.fd = fd;
    } else {
      ::close(fd);
    }
  }
  ::freeaddrinfo(found);
  if (sock.fd < 0) {
    reply.error = "no connection";
    return reply;
  }
  reply.connected = true;
  if (onConnected) onConnected();
  char buf[256];
  // One deadline covers all reads, so a server sending a byte at a time cannot stretch the wait.
  auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0 || !WaitFor(sock.fd, POLLIN, left)) {
      reply.error = "read timed out";
      return reply;
    }
    ssize_t n = ::recv(sock.fd, buf, sizeof buf, 0);
    if (n == 0) break;  // the server closes when it has said its line
    if (n < 0) {
      if (errno == EAGAIN || errno == EINTR) continue;
      reply.error = std::string("read failed: ") + std::strerror(errno);
      return reply;
    }
    reply.text.append(buf, static_cast<size_t>(n));
    // Tested after the append, so the text can reach 4096 + 256 = 4352 bytes before the read
    // stops; ok stays false.
    if (reply.text.size() > 4096) {
      reply.error = "reply too long";
      return reply;
    }
  }
  reply.ok = true;
  return reply;
}

}  // namespace platform
